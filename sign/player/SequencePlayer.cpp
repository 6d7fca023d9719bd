#include "sign/player/SequencePlayer.h"

#include "platform/Random15.h"
#include "sign/display/DisplayText.h"
#include "sign/player/EffectRunner.h"
#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"

#include <algorithm>
#include <optional>

namespace {

// The longest wait without the host processing its messages.
constexpr int32_t kDelaySlice = 100;

} // namespace

SequencePlayer::SequencePlayer(Sign& sign) : m_sign(sign), m_random(&Random15::Shared()) {}

// Every read of the flags, the loop count and the sequence happens after the call that may have
// changed them: event charts and the host's pumping run actions of this sign in between.
void SequencePlayer::PlayLoop()
{
    m_stop = false;
    m_restart = false;
    while (!m_stop) {
        PlayRound();
        // An Effect action replaced the sequence: its stop request only ended the old one.
        if (m_restart) {
            m_stop = false;
        }
        m_restart = false;
    }
}

void SequencePlayer::Stop()
{
    m_stop = true;
    m_restart = false;
}

void SequencePlayer::PlayRound()
{
    int64_t passes = m_loopCount == 0 ? 1 : m_loopCount;
    m_url.clear();
    while (passes > 0 && !m_stop) {
        m_sign.Display().SetAlignment(DisplayText::kLeft);
        RunSequenceText(m_sequence);
        m_sign.ExecuteEvent(Sign::kEventGroup);
        m_sign.PumpMessages(nullptr);
        if (m_loopCount != 0) {
            --passes;
        }
    }
    if (passes <= 0) {
        m_stop = true;
    }
    m_sign.ExecuteEvent(Sign::kEventSequence);
}

void SequencePlayer::RunSequenceText(std::string text)
{
    size_t position = 0;
    std::string pending;
    bool afterCommand = false;
    while (position < text.size() && !m_stop) {
        const char c = text[position++];
        if (c == '[' && position < text.size()) {
            const int taken = ParseCommand(std::string_view(text).substr(position), pending,
                                           !afterCommand);
            if (taken > 0) {
                position += static_cast<size_t>(taken);
                afterCommand = true;
                continue;
            }
        }
        // The first character of a new text run: what the commands before it showed is done.
        if (afterCommand) {
            pending.clear();
            m_url.clear();
            afterCommand = false;
        }
        pending += c;
    }
}

int SequencePlayer::ParseCommand(std::string_view rest, const std::string& pending, bool setText)
{
    const std::optional<EffectScript::Name> name = EffectScript::ParseName(rest);
    if (!name) {
        return 0;
    }
    std::vector<std::string> parameters;
    const int taken = ParseParameters(rest.substr(name->end), parameters);
    if (setText) {
        m_sign.SetDisplayText(pending);
    }
    RunEffect(name->id, parameters);
    return static_cast<int>(name->end) + taken;
}

int SequencePlayer::ParseParameters(std::string_view text, std::vector<std::string>& list)
{
    std::vector<std::string> pieces;
    const size_t taken = EffectScript::SplitParameters(text, pieces);
    for (const std::string& piece : pieces) {
        list.push_back(EffectScript::Trim(m_sign.ExpandVariables(piece)));
    }
    return static_cast<int>(taken);
}

void SequencePlayer::RunEffect(int32_t id, const std::vector<std::string>& parameters)
{
    EffectRunner(m_sign, parameters).Run(id);
    m_sign.ExecuteEvent(Sign::kEventEffect);
}

void SequencePlayer::EffectDelay(int32_t milliseconds)
{
    for (int32_t left = milliseconds; left > 0;) {
        const int32_t slice = std::min(left, kDelaySlice);
        m_sleeper->Sleep(slice);
        left -= slice;
        if (left > 0) {
            m_sign.PumpMessages(nullptr);
            if (m_stop) {
                return;
            }
        }
    }
    m_sign.PumpMessages(nullptr);
}

void SequencePlayer::ReplaceSequence(std::string sequence, int32_t loopCount)
{
    m_stop = true;
    m_restart = true;
    m_sequence = std::move(sequence);
    m_loopCount = loopCount;
}

void SequencePlayer::SetRandom(Random15* random)
{
    m_random = random ? random : &Random15::Shared();
}
