#pragma once

#include <string>

// The text of a read-me file for its box: every LF becomes CR LF (a CR already before it stays
// single), and a zero byte ends the text. A file that cannot be opened gives "".
[[nodiscard]] std::string ReadMeText(const std::string& path);
