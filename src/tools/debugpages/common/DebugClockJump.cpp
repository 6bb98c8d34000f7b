#include "tools/debugpages/common/DebugClockJump.h"

#include "backend/OnlineTimeManager.h"

namespace rummage {

namespace DebugClockJump {

bool JumpTo(DateTime target)
{
    if (target < EARLIEST)
        return false;
    OnlineTimeManager& clock = OnlineTimeManager::instance();
    clock.setOffset(TimeSpan::ZERO);
    clock.setOffset(target - clock.utcNow());
    return true;
}

void JumpBy(TimeSpan span)
{
    OnlineTimeManager& clock = OnlineTimeManager::instance();
    clock.setOffset(clock.offset() + span);
}

void Reset()
{
    OnlineTimeManager::instance().setOffset(TimeSpan::ZERO);
}

bool StartNewAt(
    DateTime start, const std::function<void(const std::string&)>& toast, const std::function<DateTime()>& eventNow)
{
    Reset();
    if (start < EARLIEST) {
        toast(START_NOT_CORRECT);
        return false;
    }
    if (!eventNow)
        return JumpTo(start);
    JumpBy(start - eventNow());
    return true;
}

} // namespace DebugClockJump

} // namespace rummage
