#pragma once

class Settings;

// The one show state that every document frame shares ("Frame"/"Size"): restored (1) or
// maximised (3). Read from the settings when the first document frame is made, written back
// whenever one goes; a later frame takes the current value, not the stored one. Document frames
// are tabs of the main window, so the state is kept and passed on rather than applied.
class ChildFrameShowState {
public:
    static constexpr int kUnread = -1;
    static constexpr int kRestored = 1;
    static constexpr int kMaximized = 3;

    // The state, read from `settings` first when it has not been read yet.
    static int Get(const Settings& settings);
    static void Set(int state);
    static void Save(Settings& settings);
    // Back to unread (tests).
    static void Reset();

private:
    static int s_state;
};
