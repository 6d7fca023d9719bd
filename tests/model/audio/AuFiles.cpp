/*
 * Makes audio test files in a temporary folder that lives as long as its AuFiles object. Tone and
 * DecodeWithSox run their command lines through Sox, and ExpectedPcm cuts the decoded samples down
 * to 8 bits. The free functions at the end work on header bytes in memory and need no folder.
 */
#include "AuFiles.h"

#include "support/FileContent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

AuFiles::AuFiles()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "lumbra-au-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. On failure m_folder stays empty, which
    // keeps the destructor from removing anything.
    if (mkdtemp(pattern.data()) != nullptr) {
        m_folder = pattern;
    }
    EXPECT_FALSE(m_folder.empty()) << "no temporary folder";
}

AuFiles::~AuFiles()
{
    std::error_code ignored;
    if (!m_folder.empty()) {
        std::filesystem::remove_all(m_folder, ignored);
    }
}

std::string AuFiles::PathOf(std::string_view name) const
{
    return m_folder + "/" + std::string(name);
}

void AuFiles::Sox(const std::string& arguments) const
{
    std::string command = "sox " + arguments + " 2>&1";
    for (size_t at = command.find('@'); at != std::string::npos; at = command.find('@', at)) {
        command.replace(at, 1, m_folder);
        // Steps past the inserted folder, so an "@" in its own path is not replaced again without
        // end.
        at += m_folder.size();
    }
    // A failed ASSERT returns from this method only; the caller still runs on.
    ASSERT_EQ(std::system(command.c_str()), 0) << command << " (sox comes with scripts/deps.sh)";
}

std::string AuFiles::Tone(std::string_view name, double seconds, bool annotated) const
{
    const std::string comment = annotated ? "" : "--comment '' ";
    Sox("-n -r 8000 -c 1 -e mu-law " + comment + "-t au @/" + std::string(name) + " synth " +
        std::to_string(seconds) + " sine 440");
    return PathOf(name);
}

std::string AuFiles::Write(std::string_view name, const std::string& bytes) const
{
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<int16_t> AuFiles::DecodeWithSox(const std::string& path) const
{
    const std::string decoded = PathOf("decoded.s16");
    Sox("'" + path + "' -t raw -e signed -b 16 -L '" + decoded + "'");
    const std::string bytes = ReadFileContent(decoded);
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        // Going through uint8_t keeps a low byte above 127 from sign-extending over the high one.
        samples[i] = static_cast<int16_t>(low | (high << 8));
    }
    return samples;
}

std::string AuFiles::ExpectedPcm(const std::string& path) const
{
    std::string pcm;
    for (const int16_t sample : DecodeWithSox(path)) {
        // Flipping the top bit makes signed unsigned: sample 0 gives 128, sample -1 gives 127.
        pcm += static_cast<char>(((sample >> 8) & 255) ^ 128);
    }
    return pcm;
}


std::string WithHeaderWord(std::string bytes, int index, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        // Index 1 with value 24 sets bytes 4 to 7 to 0, 0, 0, 24; at() throws when the image is
        // too short.
        bytes.at(4 * index + i) = static_cast<char>(value >> (24 - 8 * i));
    }
    return bytes;
}

std::string WaveHeader(uint32_t samples)
{
    const auto le32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    };
    using namespace std::string_literals;
    // The RIFF size leaves out its own first 8 bytes: 400 samples give 436. The s suffix keeps the
    // zero bytes inside the literals.
    return "RIFF"s + le32(samples + 36) + "WAVEfmt " + le32(16) + "\x01\x00\x01\x00"s +
           le32(8000) + le32(8000) + "\x01\x00\x08\x00"s + "data" + le32(samples);
}
