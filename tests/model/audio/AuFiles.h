#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Test files in a private folder of their own, removed with it. Audio is made with sox, so the
// expected samples never come from the code under test.
class AuFiles {
public:
    AuFiles();
    ~AuFiles();

    AuFiles(const AuFiles&) = delete;
    AuFiles& operator=(const AuFiles&) = delete;

    [[nodiscard]] const std::string& GetFolder() const { return m_folder; }
    [[nodiscard]] std::string PathOf(std::string_view name) const;

    // Runs sox with `arguments`, in which "@" stands for the folder; fails the test when sox
    // fails or is missing.
    void Sox(const std::string& arguments) const;
    // A 440 Hz tone of `seconds` as a mu-law .au file whose header sox makes 28 bytes long
    // (empty annotation), or 44 (sox's own annotation) when `annotated`.
    [[nodiscard]] std::string Tone(std::string_view name, double seconds,
                                   bool annotated = false) const;

    [[nodiscard]] std::string Write(std::string_view name, const std::string& bytes) const;

    // What sox's decoder makes of the mu-law samples of `path` (any format sox reads): signed
    // 16-bit samples, and the wave bytes they give (high byte, turned unsigned).
    [[nodiscard]] std::vector<int16_t> DecodeWithSox(const std::string& path) const;
    [[nodiscard]] std::string ExpectedPcm(const std::string& path) const;

private:
    std::string m_folder;
};

// Replaces the big-endian header word `index` (0 magic, 1 offset, 2 size ...) of an .au image.
[[nodiscard]] std::string WithHeaderWord(std::string bytes, int index, uint32_t value);
// The 44-byte RIFF WAVE header of `samples` bytes of 8-bit mono 8000 Hz PCM, spelled out.
[[nodiscard]] std::string WaveHeader(uint32_t samples);
