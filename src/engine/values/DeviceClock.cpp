// The parts of DateTime that need a running engine.
#include "engine/scene/Time.h"
#include "engine/values/DateTime.h"

namespace rummage {
namespace {

TimeSpan ZoneOffset()
{
    return TimeSpan::FromTicks(Time::utcOffset().count() * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

DateTime DateTime::UtcNow()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    // Rounds down to a whole tick, whatever the resolution of the device's clock.
    return UNIX_EPOCH + TimeSpan::FromTicks(std::chrono::floor<Ticks>(Time::deviceClock().time_since_epoch()).count());
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

// Takes this moment as universal time; calling it on a local time would add the offset twice.
DateTime DateTime::ToLocalTime() const
{
    return *this + ZoneOffset();
}

} // namespace rummage
