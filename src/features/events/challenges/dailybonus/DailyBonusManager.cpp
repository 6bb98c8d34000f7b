/*
 * Decides when a daily reward is due, what it holds and when its popup opens by itself. The saved
 * profile carries the claim count, the weekday bits and the last claim, while the reward lists and
 * the last match live only in memory. Refresh first clears progress that has run out and can then
 * draw the lists, which GetRewardForDay reads. MarkClaim writes the claim, and hasRewardsPending
 * turns false through the date it stores.
 */
#include "features/events/challenges/dailybonus/DailyBonusManager.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfileDailyBonus.h"

#include <fmt/core.h>

namespace rummage {
namespace {

bool Flag(std::string_view key)
{
    return Config::instance().GetValue(key, false);
}

constexpr std::string_view GUARANTEED_FIRST_WEEK = "dailyBonusWeekGuaranteed1stTime";

} // namespace

DailyBonusManager::DailyBonusManager() : FeatureManagerBase("dailyBonus") { }

void DailyBonusManager::Init()
{
    ResetProgressAndSave();
    ListenForRestores();
    m_shownInCurrentSession = false;
    m_initialized = true;
}

ProfileDailyBonus& DailyBonusManager::profile()
{
    return Profile::instance().dailyBonus();
}

std::string_view DailyBonusManager::WeekdayName(int index)
{
    static constexpr std::string_view NAMES[TOTAL_DAYS]
        = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    // The second modulo brings negative indexes into range: -1 gives 6, Sunday, and 7 gives 0,
    // Monday.
    return NAMES[((index % TOTAL_DAYS) + TOTAL_DAYS) % TOTAL_DAYS];
}

bool DailyBonusManager::isWeekdayBased()
{
    return Flag("dailyBonus.weekdayBased");
}

int DailyBonusManager::TodayIndex()
{
    return ShiftDayOfWeekToMonSun(static_cast<int>(Clock::now().dayOfWeek()));
}

int DailyBonusManager::ClaimableDay()
{
    // After 9 claims a streak stands at 9 % 7 = 2, the third list of the cycle.
    return isWeekdayBased() ? TodayIndex() : profile().daysCollected() % TOTAL_DAYS;
}

bool DailyBonusManager::hasRewardsPending() const
{
    // Dates are compared, not elapsed hours: a claim at 23:50 leaves the next one open ten minutes
    // later.
    return isUnlocked() && Clock::isReady() && profile().lastCollected.date() < Clock::now().date();
}

DateTime DailyBonusManager::nextClaimDate() const
{
    return profile().lastCollected.date().AddDays(1);
}

TimeSpan DailyBonusManager::timeToNextClaim() const
{
    return hasRewardsPending() ? TimeSpan() : nextClaimDate() - Clock::now();
}

void DailyBonusManager::Refresh(bool parseRewards)
{
    ResetProgressAndSave();
    if (parseRewards)
        ParseRewards();
}

void DailyBonusManager::OnProfileRestored(bool success)
{
    if (success)
        ResetProgressAndSave();
}

void DailyBonusManager::ResetProgressAndSave()
{
    if (!isUnlocked() || !Clock::isReady())
        return;
    ProfileDailyBonus& bonus = profile();
    // On a Wednesday, index 2, Monday lies two days back, so a last claim on Sunday or earlier
    // clears the bits.
    const DateTime today = Clock::now().date();
    // The bits belong to the week of the last claim: once that week is over they go, whichever day the game opens.
    const DateTime monday = today.AddDays(-TodayIndex());
    // Worked out before the streak reset below, which overwrites the last claim. Whichever branch
    // runs then saves once for both changes.
    const bool clearsWeek = isWeekdayBased() && bonus.weekdaysCollected != 0 && bonus.lastCollected.date() < monday;
    if (clearsWeek)
        bonus.weekdaysCollected = 0;
    // A claim on Monday survives Tuesday, a difference of 1; on Wednesday it is 2 and the streak
    // starts over.
    if ((today - bonus.lastCollected.date()).totalDays() > 1 && Flag("dailyBonus.resetProgressOnMissedDays")) {
        bonus.setDaysCollected(0);
        bonus.lastCollected = DateTime();
        Profile::Save();
    } else if (clearsWeek) {
        Profile::Save();
    }
}

void DailyBonusManager::ParseRewards()
{
    // Drops the last draw and starts from seven empty lists, so a reward manager that is not ready
    // leaves days without rewards, not old ones.
    m_rewards.emplace(TOTAL_DAYS);
    RewardManager* rewards = RewardManager::existing();
    if (!rewards || !rewards->initialized())
        return;
    m_rewardName = isWeekdayBased() ? "dailyBonusWeekDay" : "dailyBonusDay";
    for (int day = 0; day < TOTAL_DAYS; ++day)
        (*m_rewards)[day] = rewards->GetRewards(fmt::format("{0}{1}", m_rewardName, day + 1));
}

std::vector<Reward> DailyBonusManager::GetRewardForDay(int day) const
{
    // The one-time reward bypasses the drawn lists, so two calls may give different rewards; a
    // caller that shows and grants it must keep one result.
    if (isWeekdayBased() && IsTheFirstEverReward(day)) {
        if (RewardManager* rewards = RewardManager::existing())
            return rewards->GetRewards(GUARANTEED_FIRST_WEEK);
    }
    if (!m_rewards || day < 0 || day >= TOTAL_DAYS)
        return {};
    return (*m_rewards)[day];
}

std::vector<Reward> DailyBonusManager::GetUpdatedCurrentRewards()
{
    ParseRewards();
    return GetRewardForDay(ClaimableDay());
}

void DailyBonusManager::MarkClaim()
{
    MarkClaim(Clock::now());
}

void DailyBonusManager::MarkClaim(DateTime tappedAt)
{
    if (!m_rewards)
        return;
    ProfileDailyBonus& bonus = profile();
    bonus.setDaysCollected(bonus.daysCollected() + 1);
    // One bit a weekday, Monday lowest: a Wednesday tap has index 2 and sets 4.
    bonus.weekdaysCollected |= 1 << ShiftDayOfWeekToMonSun(static_cast<int>(tappedAt.dayOfWeek()));
    // Keeping the time of the tap matters over midnight: tapped at 23:59 and taken at 00:01, the
    // claim is dated yesterday and today's stays pending.
    bonus.lastCollected = tappedAt;
    Profile::Save();
}

bool DailyBonusManager::IsTheFirstEverReward(int day) const
{
    const ProfileDailyBonus& bonus = profile();
    const DateTime today = Clock::now().date();
    const DateTime first = bonus.firstTimePopupSeen;
    // Before the popup has ever shown, the reward sits on today. OnShow then stamps that moment,
    // which keeps it on the same cell.
    if (!bonus.showedPopupForFirstTime && first == DateTime())
        return day == TodayIndex();
    if ((today - first).totalDays() > 6)
        return false;
    const int firstIndex = ShiftDayOfWeekToMonSun(static_cast<int>(first.dayOfWeek()));
    // First seen on Wednesday, index 2, it stays on that cell through Sunday; on the next Monday
    // today's index 0 is below 2 and it is gone.
    return day == firstIndex && TodayIndex() >= firstIndex;
}

void DailyBonusManager::PlayedMatchThisSession(bool playedMatch, bool matchWon)
{
    if (!playedMatch)
        return;
    m_lastPlayedMatchDateTime = Clock::now().date();
    m_wonTheMatch = matchWon;
}

bool DailyBonusManager::HasPlayedMatchThisDay() const
{
    return Clock::now().date() == m_lastPlayedMatchDateTime;
}

bool DailyBonusManager::IsGoingToShowPopup() const
{
    const bool pending = hasRewardsPending();
    // The session's first popup skips the level triggers and the once-a-day check below; OnShow
    // sets the flag that ends this.
    if (pending && Flag("dailyBonus.triggerOnSessionStartOnly") && Clock::isReady() && !m_shownInCurrentSession)
        return true;
    const bool playedToday = HasPlayedMatchThisDay();
    if (Flag("dailyBonus.triggerAfterLevelOnly") && !playedToday)
        return false;
    if (Flag("dailyBonus.triggerAfterLevelWinOnly") && (!playedToday || !m_wonTheMatch))
        return false;
    // Both sides need a pending reward; the lose trigger also wants a level played today and not
    // won.
    if (Flag("dailyBonus.triggerAfterLevelLoseOnly") ? !(playedToday && !m_wonTheMatch && pending) : !pending)
        return false;
    if (!Clock::isReady())
        return false;
    const ProfileDailyBonus& bonus = profile();
    // OnShow writes this date however the popup was opened, so a tap on the button also uses up
    // the day's automatic popup.
    return !bonus.showedPopupForFirstTime || bonus.lastShowedForcePopup.date() < Clock::now().date();
}

} // namespace rummage
