// A share of one frame's real time for work that is spread over many frames, such as loading: steps are taken while
// the share lasts, and always at least one, so that the work moves on however slow a step is.
#pragma once

#include "engine/scene/Time.h"

#include <utility>

namespace rummage {

class FrameBudget {
public:
    /// Seconds of real time from now.
    explicit FrameBudget(double seconds) : m_end(Time::realTimeSinceStartup() + seconds) { }

    /// True for the first step, then while time is left.
    bool TakeStep()
    {
        const bool isFirst = std::exchange(m_isFirst, false);
        return isFirst || Time::realTimeSinceStartup() < m_end;
    }

private:
    double m_end;
    bool m_isFirst = true;
};

} // namespace rummage
