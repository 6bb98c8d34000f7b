// The daily bonus: one reward a local calendar day, over a cycle of seven. In streak mode the cells are the days of a
// running streak; in weekday mode they are Monday to Sunday of this week. Claims are recorded here; the windows that
// show a claim grant its rewards, in the same save.
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ProfileDailyBonus;

class DailyBonusManager : public FeatureManagerBase, public Singleton<DailyBonusManager> {
public:
    /// The length of the cycle, in days.
    static constexpr int TOTAL_DAYS = 7;

    DailyBonusManager();

    void Init() override;
    /// A reward can be claimed today: unlocked, the server's time known, and no claim on today's local date.
    bool hasRewardsPending() const override;
    /// The automatic popup is due, by the trigger keys.
    bool isGoingToShowPopup() const override { return IsGoingToShowPopup(); }
    bool IsGoingToShowPopup() const;
    /// Local midnight after the last claim.
    DateTime nextClaimDate() const;
    /// Zero while a reward is pending; else the time to `nextClaimDate`.
    TimeSpan timeToNextClaim() const;

    /// The reset check; with `parseRewards`, a new draw of the seven day lists too.
    void Refresh(bool parseRewards);
    /// The home panel tells of each return: whether from a level (not a mini-game), and whether it was won.
    void PlayedMatchThisSession(bool playedMatch, bool matchWon);
    /// A level was played on today's date in this run.
    bool HasPlayedMatchThisDay() const;

    /// The rewards of cycle index `day`, 0 to 6. In weekday mode the one-time reward is drawn anew where it applies.
    std::vector<Reward> GetRewardForDay(int day) const;
    /// A new draw, then the rewards of the cycle index a claim today is for (`ClaimableDay`): what the daily gift
    /// overlay grants, the same as the popup's cell would.
    std::vector<Reward> GetUpdatedCurrentRewards();
    /// Records a claim of today, whichever cell it was, and saves. Ignored until the lists have been drawn. Grants
    /// nothing: the caller grants the rewards and records the claim inside one SaveAsOne, so that a kill never keeps
    /// the one without the other.
    void MarkClaim();
    /// Records a claim of the day of `tappedAt`, the moment the claim was made: a chest taken after midnight still
    /// pays the day that was tapped, and leaves the new one to claim.
    void MarkClaim(DateTime tappedAt);
    /// Whether cycle index `day` carries the one-time reward of the first week in weekday mode.
    bool IsTheFirstEverReward(int day) const;
    /// The popup has shown in this run.
    void ShownInCurrentSession(bool value) { m_shownInCurrentSession = value; }

    /// Monday 0 … Sunday 6.
    static int ShiftDayOfWeekToMonSun(int dayOfWeek) { return (dayOfWeek + 6) % 7; }
    /// Today's weekday, Monday 0 … Sunday 6, on the local clock.
    static int TodayIndex();
    /// The cycle index that today's claim is for: the streak's next day, or today's weekday in weekday mode.
    static int ClaimableDay();
    /// "Monday" … "Sunday" for Monday 0 … Sunday 6, as the ids of the weekday texts end.
    static std::string_view WeekdayName(int index);
    static bool isWeekdayBased();
    static ProfileDailyBonus& profile();

private:
    void OnProfileRestored(bool success) override;
    void ResetProgressAndSave();
    void ParseRewards();

    std::optional<std::vector<std::vector<Reward>>> m_rewards;
    DateTime m_lastPlayedMatchDateTime;
    bool m_wonTheMatch = false;
    std::string m_rewardName;
    bool m_shownInCurrentSession = false;
};

} // namespace rummage
