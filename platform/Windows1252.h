#pragma once

#include <string>
#include <string_view>

// The Windows-1252 code page, in which the model, the project files and the plug-in keep their
// text, and its crossings to Unicode. The five bytes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as Windows maps them,
// so every byte has a character.
[[nodiscard]] char32_t Windows1252ToUnicode(unsigned char byte);
// '?' for a character the code page lacks.
[[nodiscard]] char UnicodeToWindows1252(char32_t c);

// Text as the system's file names and environment hold it (UTF-8), and back. Bytes that are not
// UTF-8 and characters the code page lacks become '?'.
[[nodiscard]] std::string Windows1252ToUtf8(std::string_view text);
[[nodiscard]] std::string Utf8ToWindows1252(std::string_view text);
// UTF-8 text for an HTML page kept in the code page: a character the code page lacks becomes a
// numeric character reference ("&#1044;"), which a browser decodes back; bytes that are not
// UTF-8 become '?'.
[[nodiscard]] std::string Utf8ToWindows1252Html(std::string_view text);
