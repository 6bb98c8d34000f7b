#include "features/events/challenges/weekly/WeeklyDoubleItemsTimer.h"

#include "app/TimeUtils.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {

void WeeklyDoubleItemsTimer::Update()
{
    const WeeklyChallengeManager& weekly = WeeklyChallengeManager::instance();
    const bool isDouble = weekly.IsDoubleItems();
    Bind("DoubleWeeklyAmountContainer")->setActive(isDouble);
    const auto text = Bind<Text>("DoubleWeeklyTimerText");
    text->object().setActive(isDouble);
    if (isDouble) {
        const TimeSpan left = weekly.entry().doubleItemsEndDate - Clock::now();
        text->setText(TimeUtils::FormatTimeSpanMedium(left, false, true, true));
    }
}

} // namespace rummage
