/*
 * The default wait; sleep_for may last longer than asked, never less.
 */
#include "sign/player/SignSleeper.h"

#include <chrono>
#include <thread>

void SignSleeper::Sleep(int32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
