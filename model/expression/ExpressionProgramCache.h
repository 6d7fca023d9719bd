#pragma once

#include "model/expression/ExpressionProgram.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

// Token strings already evaluated, as programs, in places picked by a hash of the token string's
// ends (a newer one takes the place of an older one). Programs address variables by slot, so
// they never go stale. The lookups are inline: every evaluation of a kept program takes them,
// and calls would cost as much as they do.
class ExpressionProgramCache {
public:
    // The first and last eight bytes of a token string, overlapping in short strings (below four
    // bytes: the first, middle and last byte). With the length they are the whole string of up
    // to 16 bytes, which most token strings are; they are read with a few loads and no loop.
    struct Ends {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
    };
    struct Place {
        Ends ends;
        std::unique_ptr<ExpressionProgram> program;
    };

    [[nodiscard]] static Ends EndsOf(std::string_view tokens);
    // The place where the program of `tokens` is kept, whether or not it is there.
    [[nodiscard]] Place& PlaceFor(std::string_view tokens, const Ends& ends);
    // The program of `place` when it was made from `tokens`.
    [[nodiscard]] static const ExpressionProgram* ProgramIn(const Place& place,
                                                            std::string_view tokens,
                                                            const Ends& ends);
    void Clear();

private:
    static constexpr size_t kPlaces = 256;
    std::array<Place, kPlaces> m_places;
};

[[gnu::always_inline]] inline ExpressionProgramCache::Ends
ExpressionProgramCache::EndsOf(std::string_view tokens)
{
    const size_t n = tokens.size();
    const char* data = tokens.data();
    Ends ends;
    if (n >= 8) {
        std::memcpy(&ends.head, data, 8); // fixed-size copies: single loads
        std::memcpy(&ends.tail, data + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, data, 4);
        std::memcpy(&tail, data + n - 4, 4);
        ends = {head, tail};
    } else if (n > 0) {
        const auto byte = [data](size_t i) {
            return std::uint64_t{static_cast<unsigned char>(data[i])};
        };
        ends.head = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
        ends.tail = ends.head;
    }
    return ends;
}

[[gnu::always_inline]] inline ExpressionProgramCache::Place&
ExpressionProgramCache::PlaceFor(std::string_view tokens, const Ends& ends)
{
    const std::uint64_t mixed = (ends.head * 0x9E3779B97F4A7C15u) ^
                                (ends.tail * 0xC2B2AE3D27D4EB4Fu) ^ tokens.size();
    return m_places[(mixed ^ (mixed >> 29)) % kPlaces];
}

[[gnu::always_inline]] inline const ExpressionProgram*
ExpressionProgramCache::ProgramIn(const Place& place, std::string_view tokens, const Ends& ends)
{
    const ExpressionProgram* program = place.program.get();
    if (!program || place.ends.head != ends.head || place.ends.tail != ends.tail) {
        return nullptr;
    }
    const std::string_view kept = program->Tokens();
    if (kept.size() != tokens.size()) {
        return nullptr;
    }
    const bool middleToo = kept.size() > 16;
    return !middleToo || kept.substr(8, kept.size() - 16) == tokens.substr(8, kept.size() - 16)
               ? program
               : nullptr;
}
