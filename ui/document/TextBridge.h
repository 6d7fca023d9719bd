#pragma once

#include <string>
#include <string_view>

#include <wx/string.h>

// The one crossing between the model's text (Windows-1252 bytes) and wx's (Unicode). Every
// byte has a character, so ToWx never fails; FromWx turns a character that Windows-1252 lacks
// into '?'.
[[nodiscard]] wxString ToWx(std::string_view text);
[[nodiscard]] std::string FromWx(const wxString& text);

// A path in the system's form (UTF-8 bytes, as ProgramDirectory gives it) for wx; bytes that are
// not UTF-8 are read as the model's text.
[[nodiscard]] wxString NativeToWx(std::string_view path);
