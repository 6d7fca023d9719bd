/*
 * Converts text between Windows-1252 and Unicode one character at a time. Both readers of UTF-8
 * take a character from NextCharacter and pass it to UnicodeToWindows1252; they differ only in
 * what they write for a character the code page lacks. The opposite direction looks each byte up
 * and encodes the result as UTF-8.
 */
#include "platform/Windows1252.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// Characters of bytes 0x80 to 0x9F; every other byte is the Latin-1 character of its value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes by the size of `c`: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // The code page's characters all lie below 0x10000.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The character whose UTF-8 form starts at text[i], advancing i past it; U+FFFD for a sequence
// that is not UTF-8 (one byte is skipped then).
char32_t NextCharacter(std::string_view text, size_t& i)
{
    // The caller must ensure that i is below text.size(). Moving on at once guarantees progress
    // even when the sequence is refused.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs this many bytes; a longer form than necessary is refused, as
    // C0 80 decodes to 0, below 0x80.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return 0xFFFD;
    }
    // A separate index keeps `i` just past the lead byte on failure, so the bytes after it are
    // read afresh: E2 41 gives U+FFFD and then 'A'.
    size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0xFFFD;
    }
    i = j;
    return c;
}

} // namespace

char32_t Windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

char UnicodeToWindows1252(char32_t c)
{
    // 0x80 to 0x9F are left to the table, where most of those bytes stand for other characters.
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        return static_cast<char>(c);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char byte : text) {
        AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        out += UnicodeToWindows1252(NextCharacter(text, i));
    }
    return out;
}

std::string Utf8ToWindows1252Html(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        const char byte = UnicodeToWindows1252(c);
        // '?' is also the answer for a real question mark and for U+FFFD, which marks unreadable
        // bytes, so both are ruled out before a reference is written.
        if (byte == '?' && c != U'?' && c != 0xFFFD) {
            out += "&#" + std::to_string(static_cast<uint32_t>(c)) + ';';
        } else {
            out += byte;
        }
    }
    return out;
}
