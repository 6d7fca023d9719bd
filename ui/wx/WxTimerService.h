#pragma once

#include "model/services/TimerService.h"

#include <wx/event.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

class wxTimer;

// The objects' one-shot timers as wx timers, one per object and id. An elapsed timer does not
// run the object's Timer chart from inside the wx timer callback: it posts the call, which the
// event loop (or a pump of a play) delivers, so that a chart may stop or re-arm any timer,
// its own included, and pump again. A timer stopped before its posted call is delivered does
// not fire. User interface thread only.
class WxTimerService final : public wxEvtHandler, public TimerService {
public:
    WxTimerService();
    ~WxTimerService() override;

    void Start(QelInstance& owner, int id, int milliseconds) override;
    void Stop(QelInstance& owner, int id) override;

    [[nodiscard]] size_t CountArmed() const { return m_timers.size(); }

private:
    class OneShot;
    using Key = std::pair<QelInstance*, int>;
    struct Armed {
        std::unique_ptr<OneShot> timer;
        uint64_t serial = 0;
    };

    // Called by an elapsed timer; posts the delivery.
    void Elapsed(const Key& key, uint64_t serial);
    void Deliver(const Key& key, uint64_t serial);

    std::map<Key, Armed> m_timers;
    uint64_t m_nextSerial = 1;
};
