#pragma once

#include <cstdint>

// A 15-bit pseudo-random generator (0 to 32767). It is never seeded: every run of the program
// draws the same sequence. Each library that links this file keeps its own copy of Shared()'s
// state, so the program and the plug-in draw independent sequences.
class Random15 {
public:
    static constexpr int kMax = 32767;

    // The next number, 0 to kMax.
    [[nodiscard]] int Next();

    // The generator of this library, in its start state until the first Next.
    [[nodiscard]] static Random15& Shared();

private:
    std::uint32_t m_state = 1;
};
