/*
 * Both checks ask isatty about a fixed standard descriptor; an error result counts as not a
 * terminal.
 */
#include "platform/Terminal.h"

#include <unistd.h>

namespace miotelnik {

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

bool standardOutputIsTerminal()
{
    return ::isatty(STDOUT_FILENO) == 1;
}

}  // namespace miotelnik
