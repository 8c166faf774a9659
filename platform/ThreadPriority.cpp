#include "platform/ThreadPriority.h"

#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>

namespace miotelnik {

namespace {

constexpr int niceSteps = 5;

}  // namespace

void yieldToMainThread()
{
    // On Linux a thread has its own nice value, addressed by its thread id.
    const id_t thread = id_t(gettid());
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, thread);
    if (current == -1 && errno != 0)
        return;
    setpriority(PRIO_PROCESS, thread, current + niceSteps);
}

}  // namespace miotelnik
