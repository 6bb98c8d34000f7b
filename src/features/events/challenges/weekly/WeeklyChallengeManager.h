// The weekly challenge, which never stops: one challenge is always current until the next start weekday at 11:00 UTC.
// Its goal item rides on level boards, and the copies collected in won levels fill a fixed ladder of tiers, each paying
// its prize. During a double-items period, bought or won, every copy counts twice.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Level;
class ProfileWeeklyChallenge;

/// One challenge of the built-in list. Its texts are its id followed by "WeeklyChallengeTitle" and
/// "WeeklyChallengeMission".
struct WeeklyChallengeProperties {
    std::string id;
    /// The first instant of its dated week; the smallest date for none.
    DateTime startDate = DateTime::MIN;
    /// The board item to collect, of type WEEKLY.
    std::string goalItem;
    /// The illustration of its popups.
    std::string uiPrefab;
    /// Not drawn at random.
    bool isFixed = false;
};

struct WeeklyChallengeTierProperties {
    /// A reward table.
    std::string reward;
    int goalSize = 0;

    void OverrideGoalSize(int value) { goalSize = value; }
};

class WeeklyChallengeManager : public ManagerBase, public Singleton<WeeklyChallengeManager> {
public:
    static constexpr std::string_view PATH = "JSON/WeeklyChallenge.json";
    static constexpr int NUM_OF_DAYS = 7;
    static constexpr int START_HOUR = 11;
    static constexpr int MAX_ITEMS_COUNT = 6;

    /// A won level added its goal items, doubled ones counted twice.
    Event<int> OnWeeklyItemsCollected;
    /// A tier's prize was claimed; the new current tier.
    Event<int> OnWeeklyTierIncrease;
    /// The whole list has been read.
    Event<> OnLoaded;

    void Init() override;
    static ProfileWeeklyChallenge& entry();

    const std::vector<WeeklyChallengeProperties>& challenges() const { return m_challenges; }
    const std::vector<WeeklyChallengeTierProperties>& tiers() const { return m_tiers; }
    int tierCount() const { return static_cast<int>(m_tiers.size()); }
    /// Reads the list anew; a fault stops it where it lies.
    void Load();
    /// The first remote text of tier targets; later ones are ignored.
    void LoadRemote(std::string_view data);

    // Status

    /// "weeklyChallenge.minimumLevel", counted from 1.
    int minLevel() const;
    bool isUserLevel() const;
    bool IsFeatureActive() const;
    /// Below its level, or at the level before its first challenge.
    bool locked() const;
    bool shouldShowFTUE() const;
    /// A known challenge with tiers to fill, before its end or while a level's items or a full tier wait.
    bool IsChallengeActive() const;
    const WeeklyChallengeProperties* GetCurrentChallengeProperties() const;
    /// The last tier once all are done; none without tiers.
    const WeeklyChallengeTierProperties* GetCurrentTierProperties() const;
    bool IsTierFull() const;
    bool IsDoubleItems() const;
    /// Every tier below the current one, and this one's items.
    int CalcTotalTierItemsCollected() const;
    int CalcTotalTiersGoal() const;
    DayOfWeek GetStartDayOfWeek() const;
    /// The first start weekday at 11:00 UTC after `now`.
    DateTime CalcAndGetEndTime(DateTime now) const;
    /// The challenge whose dated week holds `now`.
    const WeeklyChallengeProperties* FindFixedEvent(DateTime now) const;
    bool IsGoingToShowPopup() const;
    /// The first reward of the current tier's table.
    std::optional<Reward> CurrentTierReward() const;
    /// The goal item's picture.
    std::string GoalItemPicture() const;

    // The home screen

    /// Starts a challenge when none is current; true when the challenge is to be shown now.
    bool HandlePopup();
    bool TryStartNewEvent();
    bool TryEndCurrentEvent();
    /// Claims the full tier's prize and carries the surplus into the next.
    void OnTierRewardCollected();
    /// The panel has counted the level's items in.
    void OnLevelItemsCollectedAnimComplete();

    // A level

    /// As the player starts a level: clears the last one's count and draws this one's items.
    void Reset();
    void OnItemCollected();
    /// Minutes more of double items, after whatever period runs.
    void GiveDoubleItemsReward(int minutes);
    int levelItemsCollected = 0;
    int levelGeneretedItems = 0;

    /// Its members of the level reports.
    void AddLevelAnalytics(Json& parameters) const;

private:
    void OnLevelStarted();
    void OnLevelVictory();
    void OnLevelComplete();
    void GenerateItemsCountForLevel();
    const WeeklyChallengeProperties* FindNonFixedEvent() const;
    void Start(const WeeklyChallengeProperties& challenge);
    void Report(std::string_view action) const;
    /// The tier holds its goal while tiers remain, whatever the date.
    bool holdsFullTier() const;

    std::vector<WeeklyChallengeProperties> m_challenges;
    std::vector<WeeklyChallengeTierProperties> m_tiers;
    bool m_isLevelDoubleItems = false;
    bool m_isWon = false;
    std::string m_cachedRemoteData;
};

} // namespace rummage
