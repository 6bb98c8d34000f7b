#include "features/events/common/RankCache.h"

namespace rummage {

int RankCache::Get(bool force, const std::function<int()>& calculate)
{
    const DateTime now = DateTime::Now();
    // A device clock set back would otherwise keep the old place until it caught up.
    const TimeSpan age = now - m_calculatedAt;
    if (force || age > INTERVAL || age < TimeSpan::ZERO) {
        m_calculatedAt = now;
        m_rank = calculate();
    }
    return m_rank;
}

} // namespace rummage
