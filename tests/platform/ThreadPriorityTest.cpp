// A walker thread gives way to the main thread; the rest of the process
// keeps its priority.

#include "platform/ThreadPriority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

using namespace miotelnik;

TEST(ThreadPriority, OnlyTheCallingThreadIsLowered)
{
    const int before = getpriority(PRIO_PROCESS, id_t(gettid()));
    int inThread = 0;
    int threadBefore = 0;
    std::thread([&] {
        threadBefore = getpriority(PRIO_PROCESS, id_t(gettid()));
        yieldToMainThread();
        inThread = getpriority(PRIO_PROCESS, id_t(gettid()));
    }).join();
    EXPECT_EQ(inThread, std::min(threadBefore + 5, 19));
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(gettid())), before);
}
