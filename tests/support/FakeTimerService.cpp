/*
 * Start and Stop log the call and then change the armed entry, while Elapse disarms it without
 * logging.
 */
#include "FakeTimerService.h"

#include "model/plugin/QelInstance.h"

void FakeTimerService::Start(QelInstance& owner, int id, int milliseconds)
{
    m_log.push_back("start " + std::to_string(id) + " " + std::to_string(milliseconds));
    m_armed[{&owner, id}] = milliseconds;
}

void FakeTimerService::Stop(QelInstance& owner, int id)
{
    m_log.push_back("stop " + std::to_string(id));
    m_armed.erase({&owner, id});
}

bool FakeTimerService::Elapse(QelInstance& owner, int id)
{
    // Erased before OnTimer runs, so a timer that the handler starts again under the same id stays
    // armed.
    if (m_armed.erase({&owner, id}) == 0) {
        return false;
    }
    owner.OnTimer(id);
    return true;
}

bool FakeTimerService::IsArmed(const QelInstance& owner, int id) const
{
    return m_armed.count({&owner, id}) != 0;
}
