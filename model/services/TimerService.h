#pragma once

class QelInstance;

// One-shot timers of the objects that play, by object and id. When a timer elapses the window
// system calls QelInstance::OnTimer(id) of the object that armed it, once, on the user interface
// thread and from its event loop (never from inside Start or Stop). Timers of different objects
// never meet, whichever document is active.
class TimerService {
public:
    // Arms timer `id` of `owner` to elapse once after `milliseconds` (0 or more); a timer of the
    // same owner and id that is still armed is replaced. `owner` is borrowed: it stops its timers
    // before it goes.
    virtual void Start(QelInstance& owner, int id, int milliseconds) = 0;
    // Disarms timer `id` of `owner`; nothing when it is not armed. It will not elapse afterwards,
    // even when its time had already come.
    virtual void Stop(QelInstance& owner, int id) = 0;

protected:
    ~TimerService() = default;
};
