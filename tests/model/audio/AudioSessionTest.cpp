/*
 * Checks how AudioSession shares one mixer session among its users and clips. AudioSessionStart
 * opens it for the first user and AudioSessionEnd closes it with the last, together with the wave
 * file made for that opening. In between, clips take and give back eight channels. The fake
 * mixer's log proves the order of calls; TakeLog empties it, so each check covers only what
 * happened since the previous one. The last tests cover a missing sound device and the start-up
 * check that runs in the background.
 */
#include "model/audio/AudioSession.h"

#include "AuFiles.h"
#include "model/audio/AudioClip.h"
#include "model/audio/AudioSessionUser.h"
#include "support/FakeMainThreadPoster.h"
#include "support/FakeMessageService.h"
#include "support/FakeMixer.h"
#include "support/MixerListeners.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

bool Exists(const std::string& path)
{
    // The wave path is empty while the session is closed, which counts as no file.
    return !path.empty() && access(path.c_str(), F_OK) == 0;
}


// The user is not started here, so that a test can first take away the sound device or start other
// users.
class AudioSessionTest : public ::testing::Test {
protected:
    // Needs an open session, or the clips stay unloaded. They share one file, but each loads a
    // wave of its own, numbered from 1 in the log.
    std::vector<std::unique_ptr<AudioClip>> MakeClips(int count)
    {
        std::vector<std::unique_ptr<AudioClip>> clips;
        for (int i = 0; i < count; ++i) {
            clips.push_back(std::make_unique<AudioClip>(session, tone));
        }
        return clips;
    }

    AuFiles files;
    // Uses files in its initializer, so it has to be declared after it.
    std::string tone = files.Tone("tone.au", 0.01);
    FakeMixer mixer;
    AudioSession session{mixer};
    AudioSessionUser user{session};
};

TEST_F(AudioSessionTest, ClipsTakeTheLowestFreeChannelAndANinthStaysSilent)
{
    ASSERT_TRUE(AudioSessionStart(user));
    // One clip more than the eight channels the session asks the mixer for.
    auto clips = MakeClips(9);
    for (auto& clip : clips) {
        clip->Play(AudioRepeat::Once);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(clips[i]->GetChannel(), i);
        EXPECT_TRUE(mixer.IsPlaying(i));
    }
    EXPECT_EQ(clips[8]->GetChannel(), -1);
    // The ninth clip is turned away by the session itself; the mixer is never asked for a channel
    // 8.
    EXPECT_THAT(mixer.TakeLog(), ::testing::Not(::testing::Contains("open-channel 8")));

    // A clip keeps its channel after its sound has ended, until it is stopped.
    mixer.Finish(3);
    // Channel 3 is silent now but still belongs to clips[3], so there is still no room.
    clips[8]->Play(AudioRepeat::Once);
    EXPECT_EQ(clips[8]->GetChannel(), -1);

    clips[3]->Stop();
    EXPECT_EQ(clips[3]->GetChannel(), -1);
    EXPECT_EQ(session.GetChannelWave(3), MixerWave::None);
    clips[8]->Play(AudioRepeat::Forever);
    EXPECT_EQ(clips[8]->GetChannel(), 3);

    // Playing a playing clip restarts it on the lowest free channel.
    clips[2]->Stop();
    // The clip gives up channel 5 first and then takes the lowest free one, which is 2 since
    // clips[2] stopped.
    clips[5]->Play(AudioRepeat::Once);
    EXPECT_EQ(clips[5]->GetChannel(), 2);
    // clips[8] is wave 9 and clips[5] is wave 6. Forever shows as 65535 loops and Once as 0.
    EXPECT_THAT(mixer.TakeLog(),
                ElementsAre("close-channel 3", "open-channel 3",
                            "play 3 wave 9 loops 65535", "close-channel 2", "close-channel 5",
                            "open-channel 2", "play 2 wave 6 loops 0"));
}

TEST_F(AudioSessionTest, AChannelTheMixerRefusesPlaysNothing)
{
    ASSERT_TRUE(AudioSessionStart(user));
    mixer.FailChannel(0);
    AudioClip clip(session, tone);
    clip.Play(AudioRepeat::Once);
    EXPECT_EQ(clip.GetChannel(), -1);
    // The session must not go on listing a wave on a channel that never opened.
    EXPECT_EQ(session.GetChannelWave(0), MixerWave::None);
}

TEST_F(AudioSessionTest, EndClosesOnlyChannelsInUseAndRemovesTheWaveFile)
{
    ASSERT_TRUE(AudioSessionStart(user));
    const std::string wavePath = session.GetWaveFilePath();
    const std::string folder = std::filesystem::path(wavePath).parent_path().string();
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask drops the file type bits; what is left must give access to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_NE(folder, std::filesystem::current_path().string());
    EXPECT_THAT(std::filesystem::path(wavePath).filename().string(),
                ::testing::MatchesRegex("Qel.{6}\\.wav"));

    auto clips = MakeClips(3);
    for (auto& clip : clips) {
        clip->Play(AudioRepeat::Forever);
    }
    // Leaves channels 0 and 2 in use, so the closing below must skip channel 1.
    clips[1]->Stop();
    mixer.TakeLog();

    AudioSessionEnd(user);
    // The order counts: the session is deactivated first, then its channels are closed, and the
    // session itself goes last.
    EXPECT_THAT(mixer.TakeLog(), ElementsAre("activate 0", "close-channel 0", "close-channel 2",
                                             "close-session"));
    EXPECT_FALSE(Exists(wavePath));
    EXPECT_FALSE(Exists(folder));

    // The clips outlive the kit session: they hold nothing any more and call nothing.
    clips.clear();
    EXPECT_THAT(mixer.TakeLog(), IsEmpty());
}

TEST_F(AudioSessionTest, EachOpeningMakesANewWaveFileAndRemovesItWithoutClips)
{
    ASSERT_TRUE(AudioSessionStart(user));
    const std::string first = session.GetWaveFilePath();
    EXPECT_TRUE(Exists(first));
    AudioSessionEnd(user);
    EXPECT_FALSE(Exists(first));
    // The path is cleared on closing, so nobody can pick up the name of a removed file.
    EXPECT_EQ(session.GetWaveFilePath(), "");

    ASSERT_TRUE(AudioSessionStart(user));
    const std::string second = session.GetWaveFilePath();
    EXPECT_TRUE(Exists(second));
    // The first file is gone by now, so its name would be free; the new opening must still choose
    // another.
    EXPECT_NE(second, first);
}

TEST_F(AudioSessionTest, OneUsersEndNeverCutsAnothersSound)
{
    AudioSessionUser document(session);
    AudioSessionUser dialog(session);
    AudioSessionUser neverStarted(session);

    ASSERT_TRUE(AudioSessionStart(document));
    ASSERT_TRUE(AudioSessionStart(document)); // a second start holds nothing more
    ASSERT_TRUE(AudioSessionStart(dialog));
    // Two, not three: the repeated start is not counted, and neither the fixture's user nor
    // neverStarted holds the session.
    EXPECT_EQ(session.GetUserCount(), 2);
    AudioClip clip(session, tone);
    clip.Play(AudioRepeat::Forever);
    const std::string wavePath = session.GetWaveFilePath();
    mixer.TakeLog();

    // A play's clean slate ends a session it never started; then the document stops twice.
    AudioSessionEnd(neverStarted);
    AudioSessionEnd(document);
    // If this second end were counted, it would use up the dialog's hold and cut the sound.
    AudioSessionEnd(document);
    EXPECT_THAT(mixer.TakeLog(), IsEmpty());
    EXPECT_TRUE(mixer.IsPlaying(0));
    EXPECT_TRUE(Exists(wavePath));
    EXPECT_EQ(session.GetUserCount(), 1);

    // The dialog is the last holder, so only now do the channel and the session close.
    AudioSessionEnd(dialog);
    EXPECT_THAT(mixer.TakeLog(), ElementsAre("activate 0", "close-channel 0", "close-session"));
    EXPECT_FALSE(Exists(wavePath));

    // A clip from the closed opening plays nothing in the next one.
    ASSERT_TRUE(AudioSessionStart(dialog));
    // The clip's wave went with the opening that loaded it, so it must not reach for a channel
    // here.
    clip.Play(AudioRepeat::Once);
    EXPECT_EQ(clip.GetChannel(), -1);
}

TEST_F(AudioSessionTest, ASingleClipTellsItsListenerOfItsEnd)
{
    ASSERT_TRUE(AudioSessionStart(user));
    AudioClip clip(session, tone);
    DoneRecorder listener;
    clip.Play(AudioRepeat::Once, &listener);
    // True means that a listener was told; compare the false results in the next test.
    EXPECT_TRUE(mixer.Finish(0));
    EXPECT_THAT(listener.channels, ElementsAre(0));
    // The natural end does not free the channel; only a stop does.
    EXPECT_EQ(clip.GetChannel(), 0);
}

TEST_F(AudioSessionTest, AListenerGoneBeforeItsClipEndsIsNeverTold)
{
    ASSERT_TRUE(AudioSessionStart(user));
    AudioClip kept(session, tone);
    auto dropped = std::make_unique<AudioClip>(session, tone);
    {
        // Destroyed at the end of this block, before the mixer finishes the clip, so a notice sent
        // later would reach a dead object.
        ClosingListener window(mixer); // a dialog that closes while its clip plays on
        kept.Play(AudioRepeat::Once, &window);
    }
    DoneRecorder owner; // the clip goes first and takes its play with it
    dropped->Play(AudioRepeat::Once, &owner);
    dropped.reset();
    // Channel 0 lost its listener and channel 1 its clip, so neither end has anyone to tell.
    EXPECT_FALSE(mixer.Finish(0));
    EXPECT_FALSE(mixer.Finish(1));
    EXPECT_THAT(owner.channels, IsEmpty());
    EXPECT_EQ(kept.GetChannel(), 0);
}

TEST_F(AudioSessionTest, WithoutASoundDeviceTheProgramTellsOnceAndPlaysSilently)
{
    mixer.SetNoDevice();
    FakeMessageService messages;
    EXPECT_FALSE(session.StartUp(messages));
    EXPECT_FALSE(session.StartUp(messages));
    // Both start-ups fail, but the session remembers that it has told the user.
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].stringId, AudioSession::kNoSoundMessage);
    EXPECT_EQ(messages.Requests()[0].text,
              "No sound device was found. Projects will play without sound.");

    EXPECT_FALSE(AudioSessionStart(user));
    EXPECT_EQ(session.GetWaveFilePath(), "");
    AudioClip clip(session, tone);
    clip.Play(AudioRepeat::Forever);
    EXPECT_FALSE(clip.IsLoaded());
    EXPECT_EQ(clip.GetChannel(), -1);
    // The user's start failed, so this end has nothing to give back and adds no call to the log.
    AudioSessionEnd(user);
    // Only the attempt to open is logged: no activation, no channel, and no close for a session
    // that never opened.
    EXPECT_THAT(mixer.TakeLog(), ElementsAre("start-up", "start-up", "open-session 1 8"));
}

TEST_F(AudioSessionTest, AStartUpInTheBackgroundTellsOnTheUserInterfaceThreadOnce)
{
    mixer.SetNoDevice();
    FakeMessageService messages;
    FakeMainThreadPoster poster;
    session.StartUpInBackground(messages, poster);
    // The check runs on another thread, so the test waits for its posted task, at most ten
    // seconds.
    ASSERT_TRUE(poster.WaitForTask(std::chrono::seconds(10)));
    EXPECT_THAT(messages.Requests(), IsEmpty()); // not from the checking thread
    // Drain runs the posted task on this thread, and only that shows the message.
    EXPECT_EQ(poster.Drain(), 1);
    ASSERT_EQ(messages.Requests().size(), 1u);
    EXPECT_EQ(messages.Requests()[0].stringId, AudioSession::kNoSoundMessage);

    // The failure is remembered across both ways of starting up: a direct start-up fails again but
    // adds no second message.
    EXPECT_FALSE(session.StartUp(messages));
    EXPECT_EQ(messages.Requests().size(), 1u);
    EXPECT_FALSE(AudioSessionStart(user));
}

TEST(AudioSessionStartUp, ANoticeForASessionAlreadyGoneIsDropped)
{
    FakeMixer mixer;
    mixer.SetNoDevice();
    FakeMessageService messages;
    FakeMainThreadPoster poster;
    auto session = std::make_unique<AudioSession>(mixer);
    session->StartUpInBackground(messages, poster);
    // Once the check has finished, its posted task still sits in the poster and now outlives the
    // session it was made for.
    session.reset(); // waits for the check
    // The task does run, but it must notice that the session is gone and show nothing.
    EXPECT_EQ(poster.Drain(), 1);
    EXPECT_THAT(messages.Requests(), IsEmpty());
}

TEST(AudioSessionStartUp, ASessionStartedDuringTheCheckWaitsForIt)
{
    FakeMixer mixer;
    FakeMessageService messages;
    FakeMainThreadPoster poster;
    AudioSession session(mixer);
    AudioSessionUser user(session);
    session.StartUpInBackground(messages, poster);
    // The check may still be running here; the start has to wait for its result instead of failing
    // early.
    EXPECT_TRUE(AudioSessionStart(user));
    EXPECT_TRUE(session.IsOpen());
    // A check that finds sound posts its task too, but that task has nothing to tell.
    EXPECT_EQ(poster.Drain(), 1);
    EXPECT_THAT(messages.Requests(), IsEmpty());
}

} // namespace
