/*
 * Lays out and pays one day of the birthday week. The day comes from the profile's last collected
 * day, not from the clock, so BirthdayWeekManager::HandlePopup has to record today before the
 * popup reads it. That one number then picks the visible objects, the texts, the rewards ID and
 * the overlay that plays the prize.
 */
#include "features/events/orders/calendar/BirthdayWeekPopup.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "features/events/orders/calendar/BirthdayWeekManager.h"
#include "profile/events/ProfileCalendarWeeks.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr int ACTIVE_DAYS = BirthdayWeekManager::ACTIVE_DAYS;

// The zero is literal, so the names fit one-digit days: day 3 gives "PrizeIconDay03".
std::string DayObject(int day)
{
    if (day == 0)
        return "IntroContainer";
    return day == ACTIVE_DAYS ? "EndContainer" : fmt::format("PrizeIconDay0{}", day);
}

} // namespace

std::optional<int> BirthdayWeekPopup::dayToShow() const
{
    const int day = BirthdayWeekManager::entry().lastCollectedDay;
    // A saved day outside 0 to ACTIVE_DAYS gives none, which keeps the object names and string
    // keys below to days that exist.
    return day >= 0 && day <= ACTIVE_DAYS ? std::optional(day) : std::nullopt;
}

std::string BirthdayWeekPopup::rewardsID(int day) const
{
    return BirthdayWeekManager::GetRewardsID(day);
}

void BirthdayWeekPopup::Arrange(int day)
{
    Bind("Frame")->setActive(true);
    Bind("WeekPrizesContainer")->setActive(day >= 1 && day < ACTIVE_DAYS);
    for (int prize = 1; prize < ACTIVE_DAYS; ++prize) {
        // On day 3, prizes 1 and 2 show as taken, 3 as today's, and later ones carry neither mark.
        Bind(fmt::format("WeekPrizesContainer/Day0{}/Taken", prize))->setActive(prize < day);
        Bind(fmt::format("WeekPrizesContainer/Day0{}/Today", prize))->setActive(prize == day);
    }
    for (int other = 0; other <= ACTIVE_DAYS; ++other)
        Bind(DayObject(other))->setActive(other == day);
    Bind("CloseButton")->setActive(day == 0);
    // The emptiness check must come before front(), which is undefined on an empty list.
    if (day >= 1 && day < ACTIVE_DAYS && !prize().empty())
        Bind<RewardElement>(DayObject(day) + "/RewardElement")->Init(prize().front());
}

void BirthdayWeekPopup::UpdateString(int day)
{
    Bind<Text>("BodyText")->setText(StringManager::GetString(fmt::format("birthdayEventBodyDay{}", day)));
    Bind<Text>("TitleText")->setText(Title("birthdayEvent", day));
    Bind<Text>("ClaimText")
        ->setText(StringManager::GetString(day == 0 ? "birthdayEventButtonDay0" : "birthdayEventButton"));
}

// Day 0 matches neither branch, so the introduction closes without playing a prize.
void BirthdayWeekPopup::CollectReward(int day)
{
    const bool isFinal = day == ACTIVE_DAYS;
    const Json action = Json::Object({{"challengeAction", fmt::format("day{}", day)}});
    if (isFinal)
        PlayPrize(RewardOverlay::INVITE_FRIENDS,
            {.rewardName = "birthdayWeek",
                .addedParameters = action,
                .showFeedback = false,
                .executeCBBeforeFeedback = true,
                .partsName = "DailyGift"});
    else if (day >= 1)
        PlayPrize(RewardOverlay::GENERIC, {.rewardName = "birthdayWeek", .addedParameters = action});
}

bool BirthdayWeekPopup::IsCollectButton(const std::string& name) const
{
    // Both buttons count as collecting, so closing the introduction takes the same path as
    // claiming.
    return name == "ClaimButton" || name == "CloseButton";
}

} // namespace rummage
