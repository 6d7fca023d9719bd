#include "platform/Random15.h"

int Random15::Next()
{
    // The linear congruential step of the C standard's sample rand(); its low bits are poor,
    // so the result is taken from bits 16 to 30.
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<int>((m_state >> 16) & kMax);
}

Random15& Random15::Shared()
{
    static Random15 generator;
    return generator;
}
