// The holiday challenge: a timed event of ten steps. While it runs, standard levels carry holiday items, and what a
// won level collects becomes the currency of the current step. A step's target reached pays its prize and unlocks its
// challenge level, which the player plays at one of three difficulties without a life, or puts aside for up to eight
// hours. Playing it, won or lost, or putting it aside ends the step. After the tenth the challenge is done.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "features/events/holiday/challenge/HolidayChallengeProperties.h"
#include "level/data/LevelTypes.h"
#include "profile/records/Reward.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class ProfileHolidayChallenge;
struct LevelProperties;

enum class HolidayChallengeStatus { LOCKED = 0, ACTIVE = 1, DONE = 2, OVER = 3, OFFLINE = 4 };

class HolidayChallengeManager : public TimedFeatureManager<HolidayChallengeStatus>,
                                public Singleton<HolidayChallengeManager> {
public:
    static constexpr int MAX_STEPS = HolidayChallengeProperties::MAX_STEPS;
    static constexpr int DIFFICULTIES_AMOUNT = 3;
    /// Reward slots of a challenge level's prize that the lost-items page shows.
    static constexpr int MAX_CHALLENGE_LEVEL_REWARDS = 8;
    static constexpr int HOURS_FOR_SAVED_CHALLENGE_EXPIRE = 8;
    static constexpr std::string_view DETAILS_PATH = "JSON/HolidayChallengeDetails.json";
    /// {0} is the challenge's id.
    static constexpr std::string_view EVENT_PATH = "JSON/HolidayChallenge/{0}.json";
    static constexpr std::string_view SCREEN = "holidayChallengeScreen";
    /// {0} is the step in two digits.
    static constexpr std::string_view REWARD_STEP_FORMAT = "holidayChallengeStepPrize{0}";
    /// {0} is the step in two digits, {1} the difficulty.
    static constexpr std::string_view REWARD_CHALLENGE_LEVEL_FORMAT = "holidayChallengePrizeLevel{0}Difficulty{1}";

    /// The running challenge's art and texts have been read.
    static inline Event<> OnEventLoaded;
    /// After a won level, with the currency that it added.
    static inline Event<int> OnHolidayItemsCollected;

    HolidayChallengeManager();
    ~HolidayChallengeManager() override;

    void Init() override;
    /// The configured level as the profile counts it, from 0.
    int minimumLevel() const { return unlockLevel() - 1; }
    bool isUnlocked() const override;
    /// Until the challenge's end while ACTIVE or DONE; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// The challenge is past its end, or already cleared away: its screen has nothing left to show.
    bool hasEnded() const;
    /// Until the saved challenge level expires; never below zero.
    TimeSpan timeRemainingSavedChallenge() const;
    /// Locked, but a challenge of the schedule runs by the server's clock.
    bool shouldShowButtonLocked() const;
    /// Null until initialised.
    const HolidayChallengeProperties* properties() const { return m_properties.get(); }
    bool isCurrentEventLoad() const { return m_isCurrentEventLoad; }
    /// The schedule entry of that id; null when unknown, or before the manager is initialised.
    const HolidayChallengeSchedule* GetChallengeTimeProperties(std::string_view challengeID) const;
    /// Ends a challenge that is past its end, and starts one whose window holds now.
    void CheckEvent();
    /// Ends the running challenge now, as its end would.
    void ForceEndCurrentEvent();
    /// For testers: moves the server's clock into the window of that challenge, unless it is already inside.
    void CheatSetChallenge(std::string_view id);

    // Steps

    /// The target of a step by its index from 0, held to the ten.
    int GetCurrencyTargetForStepIdx(int stepIndex) const;
    /// The target of the current step.
    int currentStepTarget() const;
    /// Currency still needed to finish every step left.
    int HowMuchMoreCurrencyNeeded() const;
    bool IsSavedChallengeAvailable() const;
    /// The challenge level on offer is the saved one: the current step's is only offered once its target is reached.
    bool IsFromSavedChallenge() const;
    /// The step of the challenge level on offer: the saved one's or the current, at least 1.
    int pendingLevelStep() const;
    /// Clears the step's flags and currency and moves to the next; past the tenth the challenge is DONE.
    void ProceedToNextStep();
    /// Keeps the current step's level for later, unless one is kept still and `forceSave` is false.
    void SaveChallengeStep(bool forceSave);
    /// Forgets the saved level, played or expired.
    void FinishedSaveChallengeLevel();

    // Challenge levels

    /// From 1: the step for the level and ten for each difficulty above the first.
    int GetChallengeLevelNumCalculatedByDifficulty() const;
    int GetLevelIndexForPath() const { return GetChallengeLevelNumCalculatedByDifficulty() - 1; }
    /// (difficulty, step), both from 1, of a level's index from 0.
    static std::pair<int, int> GetDifficultyAndStepCalculatedByChallengeLevel(int levelIndex);
    /// The running challenge's level of that index from 0; none while locked, without a challenge, or unreadable.
    std::optional<LevelProperties> GetLevelProperties(int index) const;
    /// Any scheduled challenge's level; none for an unknown id.
    std::optional<LevelProperties> GetLevelProperties(std::string_view challengeID, int index) const;
    /// The file that GetLevelProperties of that challenge and index reads; empty for an unknown id.
    std::string GetLevelPath(std::string_view challengeID, int index) const;
    /// True from the moment the screen opens the game for a challenge level until the game screen has left it.
    bool isInChallengeLevel() const { return m_isInChallengeLevel; }
    void setInChallengeLevel(bool value) { m_isInChallengeLevel = value; }
    /// The step whose level is played next, from 1.
    int stepNumForLevel() const { return m_stepNumForLevel; }
    void setStepNumForLevel(int step) { m_stepNumForLevel = step; }

    // Rewards

    /// A step's prize; `stepText` is its number in two digits.
    std::vector<Reward> GetRewardsForStep(const std::string& stepText) const;
    /// A challenge level's prize; a difficulty of 0 takes the chosen one, and any other is held to 1 to 3.
    std::vector<Reward> GetRewardsChallengeLevel(const std::string& levelText, int difficulty) const;
    /// Grants the step's prize in the save that marks it received.
    void ClaimObjectiveRewards(const std::vector<Reward>& rewards, const Json& parameters);
    /// Grants a won challenge level's prize in the save that forgets the win.
    void ClaimChallengeLevelRewards(const std::vector<Reward>& rewards, const Json& parameters);

    // The home panel

    bool IsGoingToShowPopup() const;
    /// True at most once a challenge: its intro popup is to be shown.
    bool HandleStartPopup();
    /// A step's level was played or put aside, or its target is reached: the screen has something to show. Never
    /// while the running challenge cannot be read, since its screen could not open.
    bool IsGoingToMoveToScreen() const;
    bool HandleMoveToScreen() const { return IsGoingToMoveToScreen(); }
    /// The player went home from the current step's waiting level, so the home panel no longer brings them back
    /// to it for this step, until the game is next opened.
    void LeaveWaitingLevel();

    // Standard levels

    /// ACTIVE, and the intro popup was shown.
    bool CanCollectItems() const;
    /// Draws the holiday items of the board being made.
    int GeneratesItemsCountForLevel();
    /// Worth more on harder levels.
    void OnItemCollect(LevelBadge badge);
    int currencyCollectCount() const { return m_currencyCollectCount; }
    void setCurrencyCollectCount(int count) { m_currencyCollectCount = count; }
    int currencyGeneratedCount() const { return m_currencyGeneratedCount; }
    void setCurrencyGeneratedCount(int count) { m_currencyGeneratedCount = count; }
    void OnChallengeLevelVictory();

    // Analytics

    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;
    /// "holidayLevelTier", once the step's prize is claimed.
    void ReportLevelTierEvent(int target) const;

    static ProfileHolidayChallenge& saved();

private:
    bool isReadyToUnlock() const override { return isUnlocked(); }
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    /// While locked it still looks at the schedule, so that a challenge that has ended is cleared away.
    void Update() override;
    void OnProfileRestored(bool success) override;
    void OnLevelVictory(Level& level);
    bool InitCurrentEventData(std::string_view id);
    void TryStartNewEvent();
    void EndCurrentEvent();
    void ReportActionEvent(const std::string& action) const;

    std::unique_ptr<HolidayChallengeProperties> m_properties;
    EventCheck m_eventCheck;
    bool m_isCurrentEventLoad = false;
    bool m_isInChallengeLevel = false;
    int m_currencyCollectCount = 0;
    int m_currencyGeneratedCount = 0;
    int m_stepNumForLevel = 0;
    /// The step whose waiting level the player went home from; 0 for none.
    int m_leftWaitingStep = 0;
};

} // namespace rummage
