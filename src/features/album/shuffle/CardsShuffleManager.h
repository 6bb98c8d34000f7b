// The cards shuffle: a timed event of its own in which the player walks up to 25 steps a run, turning one of four
// face-down cards at each, until a poison card ends the run or the player collects. One run each half-day: a run's
// end starts a cooldown until 9:00 or 21:00 on the device's clock, and never longer than 12 hours. This manager starts
// and ends events in the save, derives the status, and holds the rules of a run.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Singleton.h"
#include "features/album/shuffle/CardsShuffleRules.h"
#include "features/album/shuffle/CardsShuffleSchedule.h"
#include "profile/records/Reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileCardsShuffle;

enum class CardsShuffleStatus {
    LOCKED = 0,
    ACTIVE = 1,
    COOLDOWN = 2,
    OVER = 3, ///< Also while no event runs.
    OFFLINE = 4,
};

class CardsShuffleManager : public TimedFeatureManager<CardsShuffleStatus>, public Singleton<CardsShuffleManager> {
public:
    /// Local hours at which a cooldown ends.
    static constexpr int RESET_COOLDOWN_HOUR_MORNING = 9;
    static constexpr int RESET_COOLDOWN_HOUR_EVENING = 21;
    /// Hours after a run's end after which the event is open again, whatever the reset hours.
    static constexpr int MAX_COOLDOWN_DURATION = 12;
    static constexpr int MAX_CARD_TYPES = 4;
    static constexpr int MAX_CARD_TYPES_GENERIC = 5;
    /// Coins added to the prizes of a run that passes the last step.
    static constexpr int GRAND_PRIZE_COINS_AMOUNT = 1000;
    static constexpr int MAX_STEPS = CardsShuffleRules::MAX_STEPS;
    /// Reward slots of the screen and of the quit popup.
    static constexpr int MAX_REWARDS_AMOUNT = 10;
    static constexpr std::string_view DETAILS_PATH = "JSON/CardsShuffleDetails.json";
    /// Draws of a prize table before a prize that is already shown is allowed again.
    static constexpr int MAX_PRIZE_DRAWS = 32;

    /// Raised once an event has been found running or started.
    Event<> OnEventLoaded;
    /// Raised at the end of Init.
    Event<> OnLoaded;

    CardsShuffleManager();

    void Init() override;
    static ProfileCardsShuffle& entry();

    // Status

    /// An event has been found running or started since the game started.
    bool isCurrentEventLoad() const { return m_isCurrentEventLoad; }
    /// The built-in schedules in file order, then the remote one.
    const std::vector<CardsShuffleSchedule>& eventsTimeSchedule() const { return m_eventsTimeSchedule; }
    /// ACTIVE or COOLDOWN: what is left of the event (UTC); zero otherwise.
    TimeSpan timeRemaining() const override;
    /// COOLDOWN: what is left of it, on the device's clock; zero otherwise.
    TimeSpan timeRemainingForNextAvailability() const;
    /// LOCKED while a schedule covers the server's time: the button shows the event locked.
    bool shouldShowButtonLocked() const;
    /// Starts, ends or replaces the saved event.
    void CheckEvent();
    /// When the cooldown of the last run ends, on the device's clock.
    DateTime GetCooldownResetTarget() const;
    /// The window id of the running event's screen.
    std::string GetCurrentScreenName() const;
    /// Drops the saved event and its run, granting nothing.
    void EndCurrentEvent();
    /// For testers: the same.
    void ForceEndCurrentEvent() { EndCurrentEvent(); }
    /// Only the first remote text of a run of the game counts; it takes effect at the next event check.
    void LoadRemote(const std::string& data);

    // Start popup

    bool IsGoingToShowPopup() const;
    /// True when the start popup is to show now; records that it has.
    bool HandleStartPopup();
    bool HandlePopup() override { return HandleStartPopup(); }

    // Run rules

    /// The tables of the running event's kind.
    const CardsShuffleRules& rules() const;
    int currentMaxCardTypes() const { return rules().maxCardTypes(); }
    int GetCardTypeByStep(int stepNum) const { return rules().CardTypeByStep(stepNum); }
    /// Decides whether the pick at the current step is the poison. Once per pick.
    bool DidGetPoison() const;
    int GetCoinsPriceToContinue() const;
    /// Pays the continue after a poison; false, changing nothing, when the coins do not suffice.
    bool TryToPayCoinsToContinue();
    /// A prize for the current step unlike each of `exculdeRewards` in type and amount, unless the table cannot
    /// give one in `MAX_PRIZE_DRAWS` draws. NONE when the table gives nothing.
    Reward GenerateRewardCurrentStep(const std::vector<Reward>& exculdeRewards) const;
    /// Adds a prize to the run's collection, merged with one of its type, and saves.
    void AddToRewardsList(const Reward& winReward);
    /// Moves past a prize and saves.
    void ContinueToNextStep();
    /// The prize of the pick and the move to the next step, in one save, so that a kill cannot replay the step for
    /// another prize. A run left past the last step is closed as complete at the next start.
    void CollectPrizeAndContinue(const Reward& winReward);
    /// Closes the run: grants its prizes (and the grand prize when `didComplete`) when `didClaimRewards`, and
    /// starts the cooldown, in one save.
    void MarkFinishOrClaimCurrentEvent(bool didClaimRewards, bool didComplete);
    /// The coins of the last claimed run while the coin counter has yet to count them up.
    int coinsNotYetShown() const;
    /// The coin counter has counted them up.
    void OnCoinsShown();
    /// The event "cardsShuffle"; `reward` only with "win".
    void ReportActionEvent(std::string_view action, const Reward* reward = nullptr) const;

private:
    void Update() override;
    bool isRefreshDue() const override { return true; }
    bool isReadyToUnlock() const override { return isUnlocked(); }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    void LoadDetails();
    void TryStartNewEvent();
    /// A run left past the last step by a kill before it was closed.
    void CloseCompletedRun();
    bool isOnOwnScreen() const;
    /// The poison chance of the pick at `step`, in percent.
    int PoisonWeightAt(int step) const;
    Json ClaimParameters(bool didComplete) const;
    bool adjustsCoinsAnimation() const;

    EventCheck m_eventCheck;
    bool m_isCurrentEventLoad = false;
    bool m_didMoveToScreen = true;
    std::string m_cachedRemoteData;
    std::vector<CardsShuffleSchedule> m_eventsTimeSchedule;
};

} // namespace rummage
