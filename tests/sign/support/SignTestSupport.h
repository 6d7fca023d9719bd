#pragma once

// Helpers shared by the sign's tests: fonts written from character art, a sign loaded with
// fonts as a play loads them, pictures of the text grid and of the offscreen picture, and
// golden pictures compared exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class DisplayText;
class Sign;
class Surface;

// A folder of its own under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] std::string File(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

// One glyph as rows of '#' (lit) and '.' (unlit), all of the font's height.
struct GlyphArt {
    uint16_t code;
    std::vector<std::string> rows;
};

// Writes a .vlf font of `height` rows; false when it cannot.
[[nodiscard]] bool WriteFont(const std::string& path, int height, int spaceWidth,
                             const std::vector<GlyphArt>& glyphs);
// Writes raw bytes to `path`.
[[nodiscard]] bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A committed default font: data/Fonts/<name>.
[[nodiscard]] std::string DefaultFont(const std::string& name);

// Registers `paths` as the Font actions of a play do, chooses font `select` and loads them.
void LoadFonts(Sign& sign, const std::vector<std::string>& paths, int select);

// Paints every cell of the grid with its text cell's colour into the offscreen picture, as the
// Show effect does.
void ShowText(Sign& sign);

// The text grid, one line per row: '.' unlit, otherwise the column's colour index.
[[nodiscard]] std::string GridPicture(const DisplayText& text);
[[nodiscard]] std::string Lines(std::initializer_list<std::string> rows);

// Compares `surface` pixel for pixel with tests/sign/golden/<name>.png. With LUMBRA_UPDATE_GOLDEN
// set in the environment it rewrites the file instead (and still passes). On a mismatch the
// picture drawn is left in the temporary folder for a look.
[[nodiscard]] testing::AssertionResult MatchesGolden(const Surface& surface,
                                                     const std::string& name);
