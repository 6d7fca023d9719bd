/*
 * Blocks the calling thread; zero and negative times return without sleeping.
 */
#include "model/services/ThreadSleeper.h"

#include <chrono>
#include <thread>

void ThreadSleeper::Sleep(int milliseconds)
{
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}
