// The user's place on a board, which takes a pass over every bot to work out: kept for a while on the device's clock.
#pragma once

#include "engine/values/DateTime.h"

#include <functional>

namespace rummage {

class RankCache {
public:
    /// How long a place is kept, unless a caller forces a fresh one.
    static constexpr TimeSpan INTERVAL = TimeSpan::FromSeconds(30);

    /// The kept place while it is at most INTERVAL old and `force` is false; else `calculate`'s, which is then kept.
    int Get(bool force, const std::function<int()>& calculate);

private:
    DateTime m_calculatedAt = DateTime::MIN;
    int m_rank = 0;
};

} // namespace rummage
