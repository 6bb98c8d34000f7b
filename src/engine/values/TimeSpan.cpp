/*
 * Writes a span as text by taking off the sign first, since each component carries the sign of the
 * whole; days appear only when non-zero.
 */
#include "engine/values/TimeSpan.h"

#include <fmt/core.h>

#include <ostream>

namespace rummage {

std::string TimeSpan::ToString() const
{
    if (m_ticks < 0)
        return "-" + (-*this).ToString();
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours(), minutes(), seconds());
    return days() == 0 ? clock : fmt::format("{}.{}", days(), clock);
}

void PrintTo(TimeSpan span, std::ostream* out)
{
    *out << span.ToString();
}

} // namespace rummage
