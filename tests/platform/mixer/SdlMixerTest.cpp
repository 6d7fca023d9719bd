/*
 * Runs the SDL sound output through real playback, with an environment variable choosing a driver
 * for each test. SDL does its work away from the test's thread and end reports arrive as tasks in
 * the fake poster, so nothing is reported until a test pumps them. Each test picks its driver
 * first, then starts the session, plays clips or previews, and pumps either until a report arrives
 * or for a fixed time to show that none does. The disk driver makes the output itself readable,
 * and a driver name that does not exist stands in for a machine without sound.
 */
#include "platform/mixer/SdlMixer.h"

#include "AuFiles.h"
#include "support/FileContent.h"
#include "model/audio/AudioClip.h"
#include "model/audio/AudioPreview.h"
#include "model/audio/AudioSession.h"
#include "model/audio/AudioSessionUser.h"
#include "support/FakeMainThreadPoster.h"
#include "support/FakeMessageService.h"
#include "support/MixerListeners.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Clock = std::chrono::steady_clock;

// Slack added to a clip's own length while waiting for its end: a 100 ms tone may take up to 2100
// ms before the test fails.
constexpr auto kMargin = 2000ms;


// SDL's sound output on a driver chosen per test; the test's thread is the user interface
// thread and runs what the mixer posts.
class SdlMixerTest : public ::testing::Test {
protected:
    // The last argument replaces a value left by an earlier test. SDL looks the variable up as it
    // opens its audio, so this must come before the session starts.
    static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    // Runs posted tasks until `done` holds or `timeout` has passed; true when `done` held.
    bool PumpUntil(const std::function<bool()>& done, Clock::duration timeout)
    {
        // Fixed once, so tasks that keep arriving cannot extend the wait.
        const Clock::time_point deadline = Clock::now() + timeout;
        while (!done()) {
            // The cast cuts to whole milliseconds, so a rest of 0.9 ms counts as 0 and ends the
            // wait. `done` is tested first and therefore wins over an expired deadline.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms) {
                return false;
            }
            if (poster.WaitForTask(left)) {
                poster.Drain();
            }
        }
        return true;
    }

    // Takes the full time because its condition never holds. Tasks still run meanwhile, which lets
    // a test show that a report does not come.
    void PumpFor(Clock::duration time)
    {
        (void)PumpUntil([] { return false; }, time);
    }

    // Members are built from top to bottom and destroyed in reverse, so the poster outlives the
    // mixer and the mixer outlives the session that uses it.
    AuFiles files;
    FakeMainThreadPoster poster;
    SdlMixer mixer{poster};
    AudioSession session{mixer};
    AudioSessionUser user{session};
};

// Counts the reports, so that a second one for the same play would show up.
struct PreviewEnds final : AudioPreviewListener {
    void OnPreviewEnded() override { ++ends; }
    int ends = 0;
};

TEST_F(SdlMixerTest, APreviewPlaysOnTheDummyDriverUntilItEndsOrIsPressedAgain)
{
    UseDriver("dummy");
    const std::string tone = files.Tone("tone.au", 0.1);
    PreviewEnds listener;
    {
        AudioPreview preview(session, listener);
        ASSERT_EQ(preview.Press(tone, false), PreviewPress::Playing);
        EXPECT_TRUE(PumpUntil([&] { return listener.ends == 1; }, 100ms + kMargin));
        EXPECT_FALSE(preview.IsPlaying());

        ASSERT_EQ(preview.Press(tone, true), PreviewPress::Playing);
        // More than twice the 100 ms tone, so a preview still playing afterwards must be
        // repeating.
        PumpFor(250ms);
        EXPECT_TRUE(preview.IsPlaying());
        EXPECT_EQ(preview.Press(tone, true), PreviewPress::Stopped);
        // A single play still sounding as the dialog closes tells nobody afterwards.
        ASSERT_EQ(preview.Press(tone, false), PreviewPress::Playing);
    }
    // The preview is destroyed by now, and 300 ms outlasts its tone. The count stays at the 1 from
    // the first press.
    PumpFor(300ms);
    EXPECT_EQ(listener.ends, 1);
    EXPECT_EQ(session.GetUserCount(), 0);
}

TEST_F(SdlMixerTest, StartingTheSoundLeavesTheProgramsSignalsAlone)
{
    UseDriver("dummy");
    ASSERT_TRUE(AudioSessionStart(user));
    for (const int signal : {SIGINT, SIGTERM}) {
        // With a null new action, sigaction only reads the current handler and changes nothing.
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
    AudioSessionEnd(user);
}

TEST_F(SdlMixerTest, TheDiskDriverOutputsTheConvertedSamples)
{
    UseDriver("disk");
    const std::string output = files.PathOf("output.u8");
    // Names the file that SDL's disk driver writes; like the driver, it must be set before the
    // session starts.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const std::string tone = files.Tone("tone.au", 0.2);
    const std::string pcm = files.ExpectedPcm(tone);

    ASSERT_TRUE(AudioSessionStart(user));
    {
        AudioClip clip(session, tone);
        DoneRecorder listener;
        clip.Play(AudioRepeat::Once, &listener);
        ASSERT_TRUE(PumpUntil([&] { return !listener.channels.empty(); }, 200ms + kMargin));
    }
    AudioSessionEnd(user);

    const std::string written = ReadFileContent(output);
    // The samples must appear as one unbroken run; a gap or a changed byte makes the search fail.
    const size_t start = written.find(pcm);
    ASSERT_NE(start, std::string::npos) << "the samples are not in the output";
    // 0x80 is the midpoint of unsigned 8-bit sound, hence silence. Once the samples are cut out,
    // any other byte left over is noise.
    std::string silence = written;
    silence.erase(start, pcm.size());
    EXPECT_EQ(silence.find_first_not_of('\x80'), std::string::npos) << "only silence around them";
}

TEST_F(SdlMixerTest, ANaturalEndIsReportedOnceWithinTheClipsLength)
{
    UseDriver("dummy");
    const std::string tone = files.Tone("tone.au", 0.25);
    // Keeps just the first 28 bytes of the tone. Such a clip must still load, and its play must
    // still report an end.
    const std::string empty = files.Write("empty.au", ReadFileContent(tone).substr(0, 28));
    ASSERT_TRUE(AudioSessionStart(user));
    AudioClip clip(session, tone);
    AudioClip silent(session, empty);
    ASSERT_TRUE(silent.IsLoaded());
    DoneRecorder listener;
    DoneRecorder silentListener;

    clip.Play(AudioRepeat::Once, &listener);
    silent.Play(AudioRepeat::Once, &silentListener);
    EXPECT_TRUE(PumpUntil([&] { return !listener.channels.empty(); }, 250ms + kMargin));
    // Extra time in which a wrong second report would arrive; ElementsAre below accepts exactly
    // one.
    PumpFor(300ms);
    EXPECT_THAT(listener.channels, ElementsAre(0));
    EXPECT_THAT(silentListener.channels, ElementsAre(1));
}

TEST_F(SdlMixerTest, RepeatedStoppedOrReplacedPlaysReportNoEnd)
{
    UseDriver("dummy");
    const std::string tone = files.Tone("tone.au", 0.1);
    ASSERT_TRUE(AudioSessionStart(user));
    AudioClip repeated(session, tone);
    AudioClip stopped(session, tone);
    AudioClip forgotten(session, tone);
    AudioClip longer(session, files.Tone("long.au", 5));
    DoneRecorder repeatedListener;
    DoneRecorder stoppedListener;
    // Held by pointer so that it can be destroyed while its clip is still playing.
    auto forgottenListener = std::make_unique<ClosingListener>(mixer);

    repeated.Play(AudioRepeat::Forever, &repeatedListener);
    stopped.Play(AudioRepeat::Once, &stoppedListener);
    forgotten.Play(AudioRepeat::Once, forgottenListener.get());
    stopped.Stop();
    forgottenListener.reset(); // its window has closed

    // A wave replaced on its channel, then the channel closed, both long before the wave's end.
    const MixerSession handle = session.GetHandle();
    ASSERT_EQ(mixer.OpenChannel(handle, 7), 0);
    DoneRecorder first;
    DoneRecorder second;
    // Each wave lasts 5 s and the test pumps 700 ms in all after this, so an end reported here
    // could come only from the replacement or the closing.
    ASSERT_EQ(mixer.Play({handle, 7, longer.GetWave(), &first, 0}), 0);
    ASSERT_EQ(mixer.Play({handle, 7, longer.GetWave(), &second, 0}), 0);
    PumpFor(300ms);
    mixer.CloseChannel(handle, 7);

    PumpFor(400ms);
    EXPECT_THAT(repeatedListener.channels, IsEmpty());
    EXPECT_THAT(stoppedListener.channels, IsEmpty());
    EXPECT_THAT(first.channels, IsEmpty());
    EXPECT_THAT(second.channels, IsEmpty());
}

TEST_F(SdlMixerTest, WithoutASoundDeviceTheStartIsSilent)
{
    UseDriver("no-such-driver");
    FakeMessageService messages;
    EXPECT_FALSE(session.StartUp(messages));
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].stringId, AudioSession::kNoSoundMessage);

    EXPECT_FALSE(AudioSessionStart(user));
    AudioClip clip(session, files.Tone("tone.au", 0.01));
    clip.Play(AudioRepeat::Once);
    EXPECT_FALSE(clip.IsLoaded());
    EXPECT_EQ(clip.GetChannel(), -1);
    // Nothing was posted, so a play without a device does not report an end either.
    EXPECT_EQ(poster.Drain(), 0);
}

} // namespace
