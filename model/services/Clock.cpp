/*
 * Supplies the machine's local time through one shared clock object, created on the first call to
 * System.
 */
#include "model/services/Clock.h"

namespace {

class SystemClock final : public Clock {
public:
    std::tm LocalTime() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // Fills the caller's own structure, unlike localtime, which returns shared storage.
        localtime_r(&now, &local);
        return local;
    }
};

} // namespace

const Clock& Clock::System()
{
    static const SystemClock clock;
    return clock;
}
