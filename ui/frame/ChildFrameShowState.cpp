/*
 * Holds one value in memory between a first read on demand and a guarded write back.
 */
#include "ui/frame/ChildFrameShowState.h"

#include "platform/Settings.h"

int ChildFrameShowState::s_state = ChildFrameShowState::kUnread;

int ChildFrameShowState::Get(const Settings& settings)
{
    if (s_state == kUnread) {
        s_state = settings.GetInt("Frame", "Size", kMaximized);
    }
    return s_state;
}

void ChildFrameShowState::Set(int state)
{
    // Anything else, kUnread included, is dropped and the last good state stays.
    if (state == kRestored || state == kMaximized) {
        s_state = state;
    }
}

void ChildFrameShowState::Save(Settings& settings)
{
    // Without an earlier Get or Set the stored value is left alone.
    if (s_state != kUnread) {
        settings.WriteInt("Frame", "Size", s_state);
    }
}

void ChildFrameShowState::Reset()
{
    s_state = kUnread;
}
