#pragma once

#include "model/services/TimerService.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Timers that elapse only when the test says so. Every call is logged ("start 5 500",
// "stop 5"); the armed timers are kept by object and id.
class FakeTimerService final : public TimerService {
public:
    void Start(QelInstance& owner, int id, int milliseconds) override;
    void Stop(QelInstance& owner, int id) override;

    // Lets the armed timer `id` of `owner` elapse, as the window system would; false when it is
    // not armed (nothing happens then).
    bool Elapse(QelInstance& owner, int id);

    [[nodiscard]] bool IsArmed(const QelInstance& owner, int id) const;
    [[nodiscard]] size_t CountArmed() const { return m_armed.size(); }
    // The calls since the last TakeLog.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

private:
    std::map<std::pair<const QelInstance*, int>, int> m_armed;
    std::vector<std::string> m_log;
};
