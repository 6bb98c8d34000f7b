#include "features/events/challenges/weekly/WeeklyDoubleItemsTimer.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/common/Countdown.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

TimeSpan PeriodLeft()
{
    return WeeklyChallengeManager::entry().doubleItemsEndDate - Clock::now();
}

} // namespace

void WeeklyDoubleItemsTimer::OnEnable()
{
    const Ref<Countdown> countdown = Bind<Countdown>("DoubleWeeklyTimerText");
    countdown->ShowAs([](TimeSpan left) { return TimeUtils::FormatTimeSpanMedium(left, false, true, true); });
    countdown->Follow([] { return std::optional(PeriodLeft()); });
    Update();
}

void WeeklyDoubleItemsTimer::Update()
{
    // A level begun inside the period counts double to its end, but a window outside the level shows the period
    // itself, which may have ended meanwhile.
    const bool isDouble = WeeklyChallengeManager::instance().IsDoubleItems() && PeriodLeft() > TimeSpan::ZERO;
    Bind("DoubleWeeklyAmountContainer")->setActive(isDouble);
    Bind("DoubleWeeklyTimerText")->setActive(isDouble);
}

} // namespace rummage
