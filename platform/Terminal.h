#pragma once
// Whether a standard stream of the process is a terminal: the command-line
// program shows its progress only to a person, never into a pipe or a file.

namespace miotelnik {

bool standardErrorIsTerminal();
bool standardOutputIsTerminal();

}  // namespace miotelnik
