#pragma once
// Background threads that should give way to the main thread: a worker that
// walks folders lowers its own scheduling priority a little, so the window
// stays responsive while every core is busy with the walk.

namespace miotelnik {

// Lowers the calling thread's priority by a few steps (Linux: the thread's
// own nice value). Failure changes nothing and is not reported.
void yieldToMainThread();

}  // namespace miotelnik
