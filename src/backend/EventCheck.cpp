/*
 * Decides from a run's state and the clock whether to call start alone, end and then start, or
 * neither.
 */
#include "backend/EventCheck.h"

#include "base/Clock.h"

namespace rummage {

void EventCheck::LookAtSavedRun(
    bool isRunning, DateTime endTime, bool mayEnd, const std::function<void()>& end, const std::function<void()>& start)
{
    if (isRunning) {
        // At exactly endTime the run still holds; only a later time closes it.
        if (!Clock::isReady() || Clock::utcNow() <= endTime || !mayEnd)
            return;
        end();
    }
    start();
}

} // namespace rummage
