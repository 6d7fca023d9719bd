#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The token strings of expression texts compiled lately, in places picked by a hash of the
// exact text (a newer text takes the place of an older one). A compile looks up only function
// and variable names, so its token string stays right for as long as no name changes: each
// token string is kept with the names version it was compiled under (see ExpressionEngine)
// and serves only that version. Only texts that compiled are kept, so an error is met again
// by compiling again.
class ExpressionCompileCache {
public:
    struct Place {
        std::string text;
        std::string tokens;
        std::uint64_t namesVersion = 0;
        bool kept = false;
    };

    // The place where the token string of `text` is kept, whether or not it is there.
    [[nodiscard]] Place& PlaceFor(std::string_view text);
    // The kept token string of `place` when it was compiled from `text` under `namesVersion`.
    [[nodiscard]] static const std::string* TokensIn(const Place& place, std::string_view text,
                                                     std::uint64_t namesVersion);
    void Clear();

private:
    static constexpr size_t kPlaces = 64;
    std::array<Place, kPlaces> m_places;
};

// Inline: every compile takes it, and it is the whole of a compile that hits.
[[gnu::always_inline]] inline ExpressionCompileCache::Place&
ExpressionCompileCache::PlaceFor(std::string_view text)
{
    // Eight bytes at a time, the last eight overlapping the ones before: texts are short.
    const char* data = text.data();
    const size_t n = text.size();
    std::uint64_t hash = n * 0x9E3779B97F4A7C15u;
    std::uint64_t chunk = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(&chunk, data + i, 8);
        hash = (hash ^ chunk) * 0xC2B2AE3D27D4EB4Fu;
    }
    if (i < n) {
        chunk = 0;
        if (n >= 8) {
            std::memcpy(&chunk, data + n - 8, 8);
        } else {
            std::memcpy(&chunk, data, n);
        }
        hash = (hash ^ chunk) * 0xC2B2AE3D27D4EB4Fu;
    }
    return m_places[(hash ^ (hash >> 31)) % kPlaces];
}

[[gnu::always_inline]] inline const std::string*
ExpressionCompileCache::TokensIn(const Place& place, std::string_view text,
                                 std::uint64_t namesVersion)
{
    return place.kept && place.namesVersion == namesVersion && place.text == text ? &place.tokens
                                                                                   : nullptr;
}
