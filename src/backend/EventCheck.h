// How a feature that saves its runs on the server's clock looks at them again: at its first refresh with the clock and
// then every few seconds of frames, closing a run that the clock has passed and starting the one that holds now.
#pragma once

#include "engine/values/DateTime.h"

#include <functional>
#include <utility>

namespace rummage {

class EventCheck {
public:
    /// Seconds of counted frames between two looks.
    static constexpr float INTERVAL_SECONDS = 5;

    /// Counts `seconds` of frames towards the next look.
    void Count(float seconds) { m_sinceLook += seconds; }
    /// INTERVAL_SECONDS have been counted since the last look.
    bool hasIntervalPassed() const { return m_sinceLook >= INTERVAL_SECONDS; }
    /// Whether a refresh with the clock looks now: its first, one that is `force`d, or once the interval has passed.
    bool TakeRefreshDue(bool force = false)
    {
        return !std::exchange(m_refreshed, true) || force || hasIntervalPassed();
    }
    /// A look has been taken: counting starts again.
    void Restart() { m_sinceLook = 0; }

    /// One look at a saved run: with none running, `start` begins the one that the schedule holds now, if any; a run
    /// whose `endTime` the server's clock has passed is closed by `end` when `mayEnd`, and `start` follows. Without
    /// the clock a running run stays.
    static void LookAtSavedRun(bool isRunning, DateTime endTime, bool mayEnd, const std::function<void()>& end,
        const std::function<void()>& start);

private:
    float m_sinceLook = 0;
    bool m_refreshed = false;
};

} // namespace rummage
