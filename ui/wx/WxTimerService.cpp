#include "ui/wx/WxTimerService.h"

#include "model/plugin/QelInstance.h"

#include <wx/timer.h>

// A one-shot wx timer that tells the service which object and id it stands for.
class WxTimerService::OneShot final : public wxTimer {
public:
    OneShot(WxTimerService& service, Key key, uint64_t serial)
        : m_service(service), m_key(key), m_serial(serial)
    {
    }

    void Notify() override { m_service.Elapsed(m_key, m_serial); }

private:
    WxTimerService& m_service;
    Key m_key;
    uint64_t m_serial;
};

WxTimerService::WxTimerService() = default;

WxTimerService::~WxTimerService()
{
    // Posted deliveries die with the handler; the timers are stopped by their destructors.
    m_timers.clear();
}

void WxTimerService::Start(QelInstance& owner, int id, int milliseconds)
{
    const Key key{&owner, id};
    const uint64_t serial = m_nextSerial++;
    Armed armed{std::make_unique<OneShot>(*this, key, serial), serial};
    // wx takes -1 for "the previous interval"; a shorter wait than 1 ms gains nothing.
    armed.timer->StartOnce(milliseconds > 0 ? milliseconds : 1);
    // A timer being replaced is stopped by its destructor; it is never the one whose Notify
    // is running, because Notify only posts.
    m_timers[key] = std::move(armed);
}

void WxTimerService::Stop(QelInstance& owner, int id)
{
    m_timers.erase({&owner, id});
}

void WxTimerService::Elapsed(const Key& key, uint64_t serial)
{
    CallAfter([this, key, serial] { Deliver(key, serial); });
}

void WxTimerService::Deliver(const Key& key, uint64_t serial)
{
    const auto found = m_timers.find(key);
    // Stopped or re-armed since it elapsed: the object no longer waits for this one.
    if (found == m_timers.end() || found->second.serial != serial) {
        return;
    }
    m_timers.erase(found);
    key.first->OnTimer(key.second);
}
