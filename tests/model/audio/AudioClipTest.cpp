/*
 * Checks which .au files AudioClip accepts and what wave it makes of them. Files come from sox or
 * are patched by hand, and the bytes the fake mixer received are compared with a wave header plus
 * sox's own decoding. The fixture opens the session before each test, because a clip loads through
 * it. Refused files must leave the clip unloaded and silent.
 */
#include "model/audio/AudioClip.h"

#include "AuFiles.h"
#include "support/FileContent.h"
#include "model/audio/AudioSession.h"
#include "model/audio/AudioSessionUser.h"
#include "support/FakeMixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

// unique_ptr skips its deleter for a null pointer, so fclose never gets the null of a failed open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// A clip loaded through an open session on the fake mixer.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AudioSessionStart(user)); }

    // The bytes the mixer was handed for `path`, or "" when the clip did not load.
    std::string WaveOf(const std::string& path)
    {
        // The clip lives only for this call, so its wave bytes are fetched before it is destroyed.
        AudioClip clip(session, path);
        return clip.IsLoaded() ? mixer.GetWaveBytes(clip.GetWave()) : std::string();
    }

    // Order matters: the session is built on the mixer and the user on the session, and they are
    // destroyed in reverse.
    AuFiles files;
    FakeMixer mixer;
    AudioSession session{mixer};
    AudioSessionUser user{session};
};

TEST_F(AudioClipTest, AClipAboveTheLimitIsRefusedWithoutConversion)
{
    const std::string tone = files.Tone("big.au", 0.01);
    ASSERT_TRUE(AudioClip::CheckFile(tone));
    // The header stays the one just accepted, so only the size can cause the refusal.
    std::filesystem::resize_file(tone, AudioClip::kMaxFileBytes + 1); // sparse
    EXPECT_FALSE(AudioClip::CheckFile(tone));
    AudioClip clip(session, tone);
    EXPECT_FALSE(clip.IsLoaded());
    EXPECT_EQ(clip.GetLoadResult(), ClipLoad::TooLarge);
    // A device that never runs out of bytes has to be refused as well.
    EXPECT_FALSE(AudioClip::CheckFile("/dev/zero"));
}

TEST_F(AudioClipTest, EveryMulawCodeExpandsAsSoxDecodesIt)
{
    std::string codes;
    // Byte n holds code n, so an index into the decoded samples or the converted bytes is also the
    // mu-law code.
    for (int byte = 0; byte < 256; ++byte) {
        codes += static_cast<char>(byte);
    }
    // The .ul suffix makes sox read the bytes as headerless mu-law, one sample per byte.
    const std::string raw = files.Write("codes.ul", codes);
    const std::vector<int16_t> sox = files.DecodeWithSox(raw);
    ASSERT_EQ(sox.size(), 256u);
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(MulawToLinear(static_cast<uint8_t>(byte)), sox[byte]) << "code " << byte;
    }

    const FilePtr input(std::fopen(raw.c_str(), "rb"));
    const FilePtr output(std::tmpfile());
    ASSERT_TRUE(input && output);
    // The input ends long before 1000, and the result counts the 256 samples really converted.
    EXPECT_EQ(AudioClip::ConvertSamples(*input, *output, 1000), 256u);
    // A stream just written to must be repositioned before it is read.
    std::rewind(output.get());
    std::string pcm(256, '\0');
    ASSERT_EQ(std::fread(pcm.data(), 1, pcm.size(), output.get()), pcm.size());
    EXPECT_EQ(pcm, files.ExpectedPcm(raw));
    // Silence, the loudest negative and the loudest positive code.
    EXPECT_EQ(static_cast<uint8_t>(pcm[255]), 128);
    // Code 0 decodes to -32124, or 0x8284; its high byte 0x82 with the top bit flipped is 2. Code
    // 128 gives 32124, or 0x7D7C, and so 253.
    EXPECT_EQ(static_cast<uint8_t>(pcm[0]), 2);
    EXPECT_EQ(static_cast<uint8_t>(pcm[128]), 253);
}

TEST_F(AudioClipTest, ConvertsFromTheHeaderOffsetWithoutTheAnnotation)
{
    const std::string tone28 = files.Tone("tone28.au", 0.05);
    const std::string tone44 = files.Tone("tone44.au", 0.05, true);
    std::string bytes24 = ReadFileContent(tone28);
    // Cuts out the four annotation bytes, so the samples follow the six header words directly. The
    // offset word must then drop from 28 to 24, or the first four samples would be skipped.
    bytes24.erase(24, 4);
    const std::string tone24 = files.Write("tone24.au", WithHeaderWord(bytes24, 1, 24));

    struct Case {
        const char* name;
        std::string path;
        size_t headerSize;
    };
    const Case cases[] = {{"24", tone24, 24}, {"28", tone28, 28}, {"44", tone44, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pcm = files.ExpectedPcm(c.path);
        // 0.05 seconds at 8000 Hz are 400 samples.
        ASSERT_EQ(pcm.size(), 400u);
        // Pins the header length sox wrote, such as 28 + 400 = 428 bytes; with another length the
        // case would not test what its name says.
        ASSERT_EQ(ReadFileContent(c.path).size(), c.headerSize + pcm.size());
        EXPECT_TRUE(AudioClip::CheckFile(c.path));
        EXPECT_EQ(WaveOf(c.path), WaveHeader(400) + pcm);
    }
}

TEST_F(AudioClipTest, TheSizeWordIsIgnoredAndAnEmptyFileGivesAnEmptyWave)
{
    const std::string tone = ReadFileContent(files.Tone("tone.au", 0.01));
    const std::string pcm = files.ExpectedPcm(files.PathOf("tone.au"));

    // The size word now claims 1 byte, yet the 80 samples of 0.01 seconds must still come through.
    const std::string understated = files.Write("understated.au", WithHeaderWord(tone, 2, 1));
    EXPECT_EQ(WaveOf(understated), WaveHeader(80) + pcm);

    // The offset word still says 28, which is now exactly the file's length: an offset at the end
    // is accepted, one past it is not.
    const std::string headerOnly = files.Write("empty.au", tone.substr(0, 28));
    EXPECT_TRUE(AudioClip::CheckFile(headerOnly));
    EXPECT_EQ(WaveOf(headerOnly), WaveHeader(0));
}

TEST_F(AudioClipTest, RefusesFilesItCannotPlayAndStaysSilent)
{
    const std::string tone = ReadFileContent(files.Tone("tone.au", 0.01));
    // These four are whole files from sox, each differing from the accepted tone in one property:
    // byte order, channels, rate or encoding.
    files.Sox("-n -r 8000 -c 1 -e mu-law -L -t au @/little.au synth 0.01 sine 440");
    files.Sox("-n -r 8000 -c 2 -e mu-law -t au @/stereo.au synth 0.01 sine 440");
    files.Sox("-n -r 11025 -c 1 -e mu-law -t au @/rate.au synth 0.01 sine 440");
    files.Sox("-n -r 8000 -c 1 -e signed -b 16 -t au @/linear.au synth 0.01 sine 440");
    const uint32_t pastTheEnd = static_cast<uint32_t>(tone.size()) + 1;

    struct Case {
        const char* name;
        std::string path;
    };
    // The patched headers sit just outside the limits: 23 bytes is one short of six words, and the
    // offset past the end is 109 for a file of 28 + 80 = 108 bytes.
    const Case cases[] = {
        {"little-endian", files.PathOf("little.au")},
        {"stereo", files.PathOf("stereo.au")},
        {"11025 Hz", files.PathOf("rate.au")},
        {"16-bit linear", files.PathOf("linear.au")},
        {"truncated header", files.Write("short.au", tone.substr(0, 23))},
        {"offset past the end", files.Write("past.au", WithHeaderWord(tone, 1, pastTheEnd))},
        {"offset below 24", files.Write("low.au", WithHeaderWord(tone, 1, 20))},
        {"huge offset", files.Write("huge.au", WithHeaderWord(tone, 1, 0xFFFFFFFF))},
        {"empty file", files.Write("nothing.au", "")},
        {"missing file", files.PathOf("missing.au")},
        {"a folder", files.GetFolder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AudioClip::CheckFile(c.path));
        AudioClip clip(session, c.path);
        EXPECT_FALSE(clip.IsLoaded());
        // Playing an unloaded clip must do nothing, and the log below confirms it.
        clip.Play(AudioRepeat::Once);
        EXPECT_EQ(clip.GetChannel(), -1);
    }
    // Both entries come from SetUp; none of the refused clips opened a channel or played.
    EXPECT_THAT(mixer.TakeLog(), ::testing::ElementsAre("open-session 1 8", "activate 1"));
}

} // namespace
