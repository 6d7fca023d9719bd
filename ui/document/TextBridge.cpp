/*
 * Both directions go byte by character through the Windows-1252 conversions, while paths try UTF-8
 * first.
 */
#include "ui/document/TextBridge.h"

#include "platform/Windows1252.h"

wxString ToWx(std::string_view text)
{
    wxString result;
    result.reserve(text.size());
    // Unsigned, so that bytes from 128 up do not turn negative.
    for (unsigned char byte : text) {
        result += wxUniChar(static_cast<wxUint32>(Windows1252ToUnicode(byte)));
    }
    return result;
}

std::string FromWx(const wxString& text)
{
    std::string result;
    result.reserve(text.length());
    for (wxUniChar c : text) {
        result += UnicodeToWindows1252(static_cast<char32_t>(c.GetValue()));
    }
    return result;
}

wxString NativeToWx(std::string_view path)
{
    const wxString text = wxString::FromUTF8(path.data(), path.size());
    // FromUTF8 gives an empty string for malformed bytes, so empty from a non-empty path means it
    // was not UTF-8.
    return text.empty() && !path.empty() ? ToWx(path) : text;
}
