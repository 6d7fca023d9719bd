/*
 * Drives AudioPreview as a button would: one press plays a file, the next stops it, and a listener
 * hears when a play ends by itself. The session is started up in SetUp but not opened there; the
 * preview becomes its user. Results are read from the preview, the fake mixer's channel 0 and its
 * log.
 */
#include "model/audio/AudioPreview.h"

#include "model/audio/AudioSession.h"
#include "support/AuFolder.h"
#include "support/FakeMessageService.h"
#include "support/FakeMixer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Counts the calls, so a second notice for one play would show.
struct EndCounter final : AudioPreviewListener {
    void OnPreviewEnded() override { ++ends; }
    int ends = 0;
};

class AudioPreviewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.StartUp(messages)); }

    AuFolder folder;
    FakeMessageService messages;
    FakeMixer mixer;
    AudioSession session{mixer};
    EndCounter listener;
};

TEST_F(AudioPreviewTest, APressPlaysAnAcceptedFileAndTheNextOneStopsIt)
{
    const std::string clip = folder.Write("clip.au");
    AudioPreview preview(session, listener);
    // The preview counts as a session user from its construction, before anything plays.
    EXPECT_EQ(session.GetUserCount(), 1);

    EXPECT_EQ(preview.Press(clip, false), PreviewPress::Playing);
    EXPECT_TRUE(preview.IsPlaying());
    EXPECT_TRUE(mixer.IsPlaying(0));
    EXPECT_EQ(preview.Press(clip, false), PreviewPress::Stopped);
    EXPECT_FALSE(preview.IsPlaying());
    EXPECT_FALSE(mixer.IsPlaying(0));

    // Repeating plays loop until stopped; an empty name only stops.
    EXPECT_EQ(preview.Press(clip, true), PreviewPress::Playing);
    // back() skips the first play, still in the log. Wave 2 shows that the file was loaded anew,
    // and 65535 is the loop count for repeating.
    EXPECT_EQ(Plays(mixer.TakeLog()).back(), "play 0 wave 2 loops 65535");
    EXPECT_EQ(preview.Press("", false), PreviewPress::Stopped);
    EXPECT_EQ(preview.Press("", false), PreviewPress::Stopped);
    // The log was emptied by the check above, so it covers only the two empty presses.
    EXPECT_TRUE(Plays(mixer.TakeLog()).empty());
}

TEST_F(AudioPreviewTest, ARefusedFileOrAPlayThatNeverStartedIsNotPlaying)
{
    const std::string clip = folder.Write("clip.au");
    AudioPreview preview(session, listener);
    EXPECT_EQ(preview.Press(clip + ".missing", false), PreviewPress::Refused);
    EXPECT_FALSE(preview.IsPlaying());

    // The mixer has no channel to give: nothing sounds, so the button must not say it plays.
    mixer.FailChannel(0);
    EXPECT_EQ(preview.Press(clip, false), PreviewPress::Stopped);
    EXPECT_FALSE(preview.IsPlaying());
}

TEST_F(AudioPreviewTest, TheEndOfThePlayIsToldOnceAndNeverAfterThePreviewIsGone)
{
    const std::string clip = folder.Write("clip.au");
    // The optional lets the preview be destroyed while the mixer and listener live on.
    std::optional<AudioPreview> preview;
    preview.emplace(session, listener);
    ASSERT_EQ(preview->Press(clip, false), PreviewPress::Playing);
    EXPECT_TRUE(mixer.Finish(0));
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(preview->IsPlaying());
    // Idle again: the next press plays.
    EXPECT_EQ(preview->Press(clip, false), PreviewPress::Playing);

    preview.reset();
    // False means nobody was left to tell: the preview took its play with it.
    EXPECT_FALSE(mixer.Finish(0));
    EXPECT_EQ(listener.ends, 1);
    // The preview was the only user, so its end also closes the mixer session.
    EXPECT_EQ(session.GetUserCount(), 0);
    EXPECT_FALSE(mixer.IsSessionOpen());
}

TEST_F(AudioPreviewTest, WithoutSoundNothingPlays)
{
    // Needs its own mixer and session, as SetUp has already started the fixture's with sound.
    FakeMixer silent;
    silent.SetNoDevice();
    AudioSession none(silent);
    EXPECT_FALSE(none.StartUp(messages));
    AudioPreview preview(none, listener);
    // The file itself is good, so the answer is Stopped and not Refused.
    EXPECT_EQ(preview.Press(folder.Write("clip.au"), false), PreviewPress::Stopped);
    EXPECT_FALSE(preview.IsPlaying());
}

} // namespace
