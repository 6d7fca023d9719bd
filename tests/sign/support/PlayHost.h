#pragma once

// A host for a playing Sign: its callback table and sleeper write one log of what the sign asks
// of the host, in order ("pump", "redraw", "sleep 30", "event 13", "expand <text>" when
// expansions are logged). Hooks let a test act from inside the host's pumping, redraws, events
// and encoders, as charts and message boxes do.

#include "abi/QelAbi.h"
#include "sign/player/SignSleeper.h"

#include <functional>
#include <string>
#include <vector>

class PlayHost : public SignSleeper {
public:
    [[nodiscard]] const HostCallbacks* Table() const;
    [[nodiscard]] void* Context() { return this; }

    void Sleep(int32_t milliseconds) override;

    // The log since the last Take, which empties it.
    [[nodiscard]] std::vector<std::string> Take();
    // How often `entry` occurs in the log.
    [[nodiscard]] int Count(const std::string& entry) const;

    std::vector<std::string> log;
    std::vector<std::string> console;
    std::vector<std::string> status;
    bool running = true;
    bool logExpansions = false;
    int pumps = 0;
    int redraws = 0;
    int sleptMilliseconds = 0;

    // Called after the entry has been logged; `pumps` and `redraws` count from 1.
    std::function<void(int pump)> onPump;
    std::function<void(int redraw)> onRedraw;
    std::function<void(int event)> onEvent;
    // Called while the host encodes a text, as a message box of the encoder would pump.
    std::function<void()> onEncode;
    // Called at every pump from `pumpLimit` on: a play that should have ended by then has run
    // away.
    int pumpLimit = 100000;
    std::function<void()> onRunaway;
    // The host's variable expansion; the text unchanged when empty.
    std::function<std::string(const std::string&)> expand;

private:
    std::string m_scratch;
    friend struct PlayHostThunks;
};
