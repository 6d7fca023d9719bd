#pragma once

#include "sign/player/EffectRunner.h"
#include "sign/player/SignSleeper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Random15;
class Sign;

// The sign's sequence player: plays the effect script a number of times or until stopped, walks
// it command by command and runs each effect on the sign's display. Runs on the host's thread
// inside the Play export and gives the host control after every animation step and every pass;
// the host's pumping may call back into the sign (and this player) at those points, so every
// flag and field is read again after such a call. Part of one Sign, which must outlive it.
class SequencePlayer {
public:
    explicit SequencePlayer(Sign& sign);

    // The whole play: rounds of LoopCount passes over the sequence (one pass after another
    // until stopped when it is 0); a round that ends with a restart request starts the new
    // sequence, any other ends the play. Raises event 13 after every command, 14 after every
    // pass and 15 at the end of every round.
    void PlayLoop();
    // Requests the end of the play: the running effect ends at its next step and PlayLoop
    // returns after raising event 15. Returns at once.
    void Stop();
    // One pass over `text` (a copy: an Effect action may replace the sequence meanwhile). Text
    // in front of a command is shown by it; text at the end is never shown. Ends early when a
    // stop is requested.
    void RunSequenceText(std::string text);
    // `rest` is the script after a "[". When it starts a command: its parameters are expanded
    // and trimmed, `pending` becomes the display text when `setText` is true, the effect runs,
    // and the result is the characters taken after the "[". 0 when `rest` starts no command.
    int ParseCommand(std::string_view rest, const std::string& pending, bool setText);
    // Appends the parameters at the start of `text` (just after a command name) to `list`, each
    // passed through the host's variable expansion and trimmed; returns the characters taken.
    int ParseParameters(std::string_view text, std::vector<std::string>& list);
    // Runs command `id` (EffectScript ids; any other id does nothing) with its parameters on the
    // display, then raises event 13, also when a stop ended the effect early.
    void RunEffect(int32_t id, const std::vector<std::string>& parameters);
    // Waits `milliseconds` (0 or less: not at all), then lets the host process its messages. A
    // long wait is cut into slices with the host's messages processed between them, so that a
    // stop ends it early. The host may change anything of the sign during this call.
    void EffectDelay(int32_t milliseconds);

    // Hands a new sequence to the play loop, as an Effect action does while the host plays:
    // requests a stop and a restart, so that the running pass ends at its next step and the
    // next round plays `sequence` with `loopCount` passes (0: until stopped).
    void ReplaceSequence(std::string sequence, int32_t loopCount);
    [[nodiscard]] const std::string& Sequence() const { return m_sequence; }
    [[nodiscard]] int32_t LoopCount() const { return m_loopCount; }
    [[nodiscard]] bool StopRequested() const { return m_stop; }
    [[nodiscard]] bool RestartRequested() const { return m_restart; }
    // The address of the last URL command; emptied at every round and new text run.
    [[nodiscard]] const std::string& Url() const { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    // Borrowed; null restores the sleeper that suspends the thread.
    void SetSleeper(SignSleeper* sleeper) { m_sleeper = sleeper ? sleeper : &m_threadSleeper; }
    // The generator of the Rainbow and Dissolve effects; borrowed, null restores the library's
    // shared one.
    void SetRandom(Random15* random);
    [[nodiscard]] Random15& Random() const { return *m_random; }
    // Blink's and Invert's pictures, kept between their runs.
    [[nodiscard]] FlashPictures& Pictures() { return m_pictures; }

private:
    // One round of PlayLoop: the passes of the current loop count, then event 15.
    void PlayRound();

    Sign& m_sign;
    int32_t m_loopCount = 0;
    std::string m_sequence;
    std::string m_url;
    bool m_stop = false;
    bool m_restart = false;
    SignSleeper m_threadSleeper;
    SignSleeper* m_sleeper = &m_threadSleeper;
    Random15* m_random;
    FlashPictures m_pictures;
};
