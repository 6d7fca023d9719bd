#include "ui/TextBridge.h"

#include <array>

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined stand for the
// control characters of the same number, as Windows maps them; every other byte is the Latin-1
// character of its value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t FromByte(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

char ToByte(char32_t c)
{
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

} // namespace

wxString ToWx(std::string_view text)
{
    wxString result;
    result.reserve(text.size());
    for (unsigned char byte : text) {
        result += wxUniChar(static_cast<wxUint32>(FromByte(byte)));
    }
    return result;
}

std::string FromWx(const wxString& text)
{
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        result += ToByte(static_cast<char32_t>(c.GetValue()));
    }
    return result;
}
