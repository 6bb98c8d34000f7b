// The juice bar: a two-day event each week. Its boards carry fruits of three kinds, which won levels store; on its
// screen the player blends them into the three open orders, which pay coins toward five reward tiers. It builds all
// of an event's orders when the event starts, deals them into the slots, and decides their speed bonuses.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "features/events/orders/juicebar/JuiceBarProperties.h"
#include "profile/records/Reward.h"

#include <memory>
#include <optional>

namespace rummage {

class Level;

enum class JuiceBarStatus {
    LOCKED = 0,
    NON_ACTIVE = 1, ///< No event, and none may start now.
    ACTIVE = 2,
    DONE = 3, ///< Every prize claimed.
    OVER = 4, ///< Prizes left, and its window has passed.
    OFFLINE = 5,
};

enum class JuiceBarOrderAction { START, END };

class JuiceBarManager : public TimedFeatureManager<JuiceBarStatus>, public Singleton<JuiceBarManager> {
public:
    using FruitCounts = ProfileJuiceBar::FruitCounts;

    static constexpr TimeSpan EVENT_DURATION = TimeSpan::FromDays(2);
    static constexpr int ORDERS_AMOUNT = 3;
    /// The slot of the first event's tutorial order.
    static constexpr int TUTORIAL_ORDER_INDEX = 1;
    static constexpr std::string_view DETAILS_PATH = "JSON/JuiceBarDetails.json";
    static constexpr std::string_view REWARD_PREFIX = "juiceBarTier";
    static constexpr std::string_view SCREEN = "juiceBarScreen";
    static constexpr JuiceBarFruit KINDS[] = {JuiceBarFruit::FRUIT_1, JuiceBarFruit::FRUIT_2, JuiceBarFruit::FRUIT_3};

    /// An order completed in play, with the count of orders (1); never raised by loading a profile.
    static inline Event<int> OnOrderCompleted;

    JuiceBarManager();
    ~JuiceBarManager() override;

    void Init() override;
    static ProfileJuiceBar& entry();
    /// None when its details could not be read: the juice bar then stays locked.
    const JuiceBarProperties* properties() const { return m_properties.get(); }

    // Status

    bool isUnlocked() const override;
    /// ACTIVE or DONE: what is left of the event; zero otherwise.
    TimeSpan timeLeft() const;
    bool IsEventActive() const { return status() == Status::ACTIVE; }
    /// Ends a finished event, then tries to start this week's.
    void CheckEvent();
    /// Starts this week's event if it may; false when nothing changed.
    bool TryStartNewEvent();
    /// The start of the running or next event; the smallest date without the clock.
    DateTime GetNextEventStartTime() const;
    bool IsOverByTime() const;
    /// Not while its screen is in view; DONE once the screen has shown the end; OVER always.
    bool CanFinishEvent() const;
    void EndCurrentEvent();
    /// For testers: clears the event at once.
    void ForceEndCurrentEvent();
    /// LOCKED by level while an event runs this week: the button shows it locked.
    bool shouldShowButtonLocked() const;

    // Orders

    /// Takes the next order of the queue for slot `index`; does not store it. None when the queue is empty.
    std::optional<OrderData> CreateOrder(int index, DateTime now, bool forceNoSpeedBonus);
    /// Deals the next order into slot `index`, or empties it, and saves.
    const OrderData* UpdateOrder(int index, DateTime now);
    const OrderData* GetOrder(int index) const;
    bool CanCompleteOrder(int index) const;
    /// The player holds every fruit that it asks for.
    static bool CanCompleteOrder(const OrderData& order);
    int CountCompleteOrders() const;
    /// Pays the order in slot `index`, chosen at `chosenAt` (server time): twice its reward while its speed bonus
    /// ran then. Takes its fruits and empties its slot, in one save, then raises OnOrderCompleted. False when it
    /// cannot be completed.
    bool CompleteOrder(int index, DateTime chosenAt);

    // Tiers, from index 0

    /// The coins that reach tier `tierIdx`, counted from the start.
    int GetGoal(int tierIdx) const;
    int tiersCount() const;
    bool IsPrizeAvailable(int index) const;
    bool CanClaimPrize(int index) const;
    bool CanClaimPrizes() const;
    bool AllPrizesClaimed() const;
    /// A roll of the table of tier `number`, counted from 1.
    std::vector<Reward> GetRewards(int number) const;
    /// Counts the next prize as taken and grants `rewards`, in one save. False when it is not reached.
    bool ClaimPrize(const std::vector<Reward>& rewards);

    // Play

    /// ACTIVE, and its start popup seen: only then do boards get fruits.
    bool CanCollectItems() const;
    /// The fruits of the next board, by kind; none after an error.
    FruitCounts GeneratesItemsCountForLevel();
    void OnItemCollect(const std::string& itemId);
    void ResetLevelCollectedItems();
    const FruitCounts& levelItemsCollected() const { return m_levelItemsCollected; }
    int levelItemsCollectedTotal() const;
    /// The board item of that kind in the running event; empty for none.
    std::string itemId(JuiceBarFruit kind) const;
    /// The look of that kind in the running event; none without an event.
    const VisualItemProperties* fruit(JuiceBarFruit kind) const;

    // Home

    bool IsGoingToShowStartPopup() const;
    bool HandleStartEventPopup() const { return IsGoingToShowStartPopup(); }
    bool IsGoingToMoveToScreen() const;
    /// Notes that the screen was opened for what became possible; the caller opens it.
    bool HandleMoveToScreen();

    // Analytics

    void ReportChallengeEvent(std::string_view action) const;
    static void ReportOrderEvent(JuiceBarOrderAction action, const OrderProperties& order, int multiplier);
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;
    static bool AnalyticsIsSpeedBonusActive();

private:
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void Update() override;

    bool hasEvent() const;
    void RestoreKnownLooks();
    void MakeOrders(DateTime start);
    bool GetIsSpeedBonus(const OrderProperties& order, int index, DateTime now) const;
    void OnVictory();
    void ReportWarning(std::string_view where, std::string_view what) const;

    std::unique_ptr<JuiceBarProperties> m_properties;
    EventCheck m_eventCheck;
    bool m_didMoveToScreen = true;
    int m_levelsPlayed = 0;
    FruitCounts m_levelItemsGenerated;
    FruitCounts m_levelItemsCollected;
    mutable bool m_shouldShowButtonLockedBeforeOffline = false;
};

} // namespace rummage
