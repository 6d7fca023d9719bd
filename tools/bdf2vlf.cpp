// bdf2vlf: converts a BDF bitmap font into the sign's .vlf font format.
//
//   bdf2vlf [--charset cp1252|latin1] [--spacing N] input.bdf output.vlf
//
// The sign's text is 8-bit Windows-1252. Bytes 32 to 126 and 160 to 255 take the BDF characters
// of the same number (ASCII and Latin-1 agree with Unicode there); with cp1252 (the default) the
// bytes 128 to 159 take the Unicode characters that Windows-1252 puts there, so the BDF font must
// then be an ISO10646 one. Bytes from 128 up are stored under 0xFF00 + byte, where the sign looks
// them up. Characters that the font lacks are left out (the sign shows a space for them).
//
// --spacing N (default 1) cuts the N blank columns of letter spacing that fixed fonts keep at the
// right of each glyph, since the sign adds one blank column after every glyph itself.

#include "tools/BdfFont.h"
#include "tools/VlfWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Unicode values of Windows-1252's bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr int kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

struct Options {
    bool cp1252 = true;
    int spacing = 1;
    std::string input;
    std::string output;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--charset" && i + 1 < argc) {
            std::string value = argv[++i];
            if (value != "cp1252" && value != "latin1")
                return false;
            options.cp1252 = value == "cp1252";
        } else if (arg == "--spacing" && i + 1 < argc) {
            options.spacing = std::atoi(argv[++i]);
        } else if (options.input.empty() && arg.rfind("--", 0) != 0) {
            options.input = arg;
        } else if (options.output.empty() && arg.rfind("--", 0) != 0) {
            options.output = arg;
        } else {
            return false;
        }
    }
    return !options.input.empty() && !options.output.empty() && options.spacing >= 0;
}

// The BDF encoding that supplies the 8-bit character `byte`, or -1 for none.
int EncodingOf(int byte, bool cp1252)
{
    if ((byte >= 32 && byte <= 126) || byte >= 160)
        return byte;
    if (cp1252 && byte >= 128 && byte < 160)
        return kCp1252High[byte - 128] != 0 ? kCp1252High[byte - 128] : -1;
    return -1;
}

uint16_t VlfCode(int byte)
{
    return static_cast<uint16_t>(byte < 128 ? byte : 0xFF00 + byte);
}

int Convert(const BdfFont& font, const Options& options)
{
    const BdfFont::Character* space = font.Find(32);
    int clipped = 0;
    const int spaceWidth =
        space ? font.Render(*space, clipped).WithoutSpacing(options.spacing).width : 0;
    if (font.Height() < 1 || font.Height() > 255 || spaceWidth > 255) {
        std::cerr << "bdf2vlf: " << options.input << ": the font's size does not fit a .vlf file\n";
        return 1;
    }
    VlfWriter writer(font.Height(), spaceWidth);
    int missing = 0;
    for (int byte = 32; byte < 256; ++byte) {
        int encoding = EncodingOf(byte, options.cp1252);
        const BdfFont::Character* character = encoding >= 0 ? font.Find(encoding) : nullptr;
        if (encoding >= 0 && character == nullptr)
            ++missing;
        if (character == nullptr)
            continue;
        GlyphCells cells = font.Render(*character, clipped).WithoutSpacing(options.spacing);
        if (!writer.Add(VlfCode(byte), cells))
            std::cerr << "bdf2vlf: character " << byte << " is too wide, left out\n";
    }
    if (!writer.WriteFile(options.output)) {
        std::cerr << "bdf2vlf: cannot write " << options.output << "\n";
        return 1;
    }
    std::cout << options.output << ": " << writer.GlyphCount() << " glyphs, height "
              << font.Height() << ", space width " << spaceWidth;
    if (missing != 0)
        std::cout << ", " << missing << " characters not in the font";
    if (clipped != 0)
        std::cout << ", " << clipped << " pixels outside the cells dropped";
    std::cout << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: bdf2vlf [--charset cp1252|latin1] [--spacing N] "
                     "input.bdf output.vlf\n";
        return 2;
    }
    std::ifstream in(options.input, std::ios::binary);
    if (!in.is_open()) {
        std::cerr << "bdf2vlf: cannot read " << options.input << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    BdfFont font;
    std::string error;
    if (!font.Parse(text.str(), error)) {
        std::cerr << "bdf2vlf: " << options.input << ": " << error << "\n";
        return 1;
    }
    return Convert(font, options);
}
