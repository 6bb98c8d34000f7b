// The pinata party: a three-day event from every Friday at 11:00 UTC. Won standard levels give bats, more of them the
// longer the bat rush's streak; on its screen bats break one of three pinatas for candies, and candies fill a track of
// twelve gifts. A player who can still afford a pinata when the time is up gets a last chance to spend the bats; then
// the event ends, and all of it is cleared.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "features/events/common/WeeklySchedule.h"
#include "store/StoreProduct.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Level;
class ProfilePinataParty;
struct RemoteParameters;

/// Stored as its number: LOCKED 0, ACTIVE 1, OVER 2, LAST_CHANCE 3, OFFLINE 4.
NAMED_ENUM(PinataPartyStatus, LOCKED, ACTIVE, OVER, LAST_CHANCE, OFFLINE);

/// The tuning of one event: what each gift needs, what each pinata gives and costs, and its badge.
struct PinataPartyTables {
    /// Candies for each gift alone, counted after the gift before it.
    std::vector<int> candyTargets;
    std::vector<int> pinataRewardsMin;
    std::vector<int> pinataRewardsMax;
    /// Bats for each pinata, cheapest first.
    std::vector<int> batsCost;
    std::vector<std::string> candiesPercent;
};

class PinataPartyManager : public TimedFeatureManager<PinataPartyStatus>, public Singleton<PinataPartyManager> {
public:
    static constexpr int EVENT_START_HOUR_UTC = 11;
    static constexpr TimeSpan EVENT_DURATION = TimeSpan::FromDays(3);
    static constexpr int PINATAS_AMOUNT = 3;
    static constexpr int GIFTS_AMOUNT = 12;
    static constexpr std::string_view PRODUCT_ID = "pinataSale";
    /// The bats that the sale adds beside its coins.
    static constexpr int SALE_BATS = 50;
    static constexpr std::string_view SCREEN = "pinataPartyScreen";
    static constexpr std::string_view CHALLENGE_NAME = "pinataParty";

    /// The string ids of the feature's texts.
    struct Strings {
        static constexpr std::string_view lastChanceTimer = "pinataPartyLastChanceTimer";
        static constexpr std::string_view eventOverTimer = "pinataPartyEventOverTimer";
        static constexpr std::string_view progressBarTextFinished = "pinataPartyAllGiftsCollected";
    };

    /// The bat wallet was set through setWalletAmount.
    static inline Event<> OnWalletAmountUpdated;
    /// A pinata of that number (1 to 3) has begun to break.
    static inline Event<int> OnPinatasBroken;

    PinataPartyManager();
    ~PinataPartyManager() override;

    void Init() override;
    static ProfilePinataParty& entry();
    /// The configured unlock level, counted from 0 as the saved level is.
    int minimumLevel() const { return unlockLevel() - 1; }
    /// The tables that a new event copies: the remote ones where they have entries, else the built-in ones.
    PinataPartyTables TablesForNextEvent() const;
    static const PinataPartyTables& DefaultTables();

    // Status

    bool isUnlocked() const override;
    /// ACTIVE: what is left of the event; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// ACTIVE, or the clock is lost while it was: where a level is won, started or reported.
    bool IsBatStreakKnownAsActive() const;
    /// The streak counts once the intro has been seen.
    bool CanCountStreak() const { return IsBatStreakKnownAsActive() && isIntroShown(); }
    bool isIntroShown() const;
    void setIntroShown();
    /// An event is stored in the profile, running or in its last chance.
    bool hasEvent() const;
    /// LOCKED by level while a window is open: the home button shows it locked.
    bool shouldShowButtonLocked() const;
    bool isEventTimeOver() const { return status() == Status::OVER || status() == Status::LAST_CHANCE; }
    bool isLastChanceActive() const { return status() == Status::LAST_CHANCE && canHitPinata(); }

    /// The running or next window; both ends the smallest date without the clock.
    TimingData GetNextEventTiming() const;
    /// Starts the window that is open now, unless it ended already for the player.
    bool TryStartsNewPinataParty();
    /// Ends the stored event and clears it. Without one it does nothing.
    void handleEventOver();
    void ResetEvent();

    // Pinatas and wallets

    /// The first break cost; the largest integer when there is none.
    int cheapestPinata() const;
    bool canHitPinata() const;
    int getWalletAmount() const;
    /// Saves, and raises OnWalletAmountUpdated.
    void setWalletAmount(int amount);
    void addToWallet(int amount);
    int getCandyWalletAmount() const;
    /// Saves.
    void setCandyWalletAmount(int amount);
    /// Negative to take candies off.
    void addToCandyWallet(int amount);
    /// The candies that gift `index` (from 0) needs, or 0 past the last.
    int candyTarget(int index) const;
    int giftsCount() const;
    /// The reward table of gift `number`, counted from 1, which is also its card's name in the drawer: the last
    /// gift's is the chest's.
    std::string GiftRewardsId(int number) const;
    void TriggerPinatasBrokenMission(int pinataNum) { OnPinatasBroken.Raise(pinataNum); }
    /// Whether `amount` breaks of pinata `size` (1 to 3) still fit in what is left of the running event's gifts.
    bool isMissionRequirementPossible(int size, int amount) const;

    // Home

    bool IsGoingToShowMainScreen() const;
    bool IsGoingToShowPopup() const;
    /// The step of the home chain: as a tap on the button.
    bool HandleAutoActions() const;
    /// Notes that the screen was opened for a pinata that can be hit.
    bool HandlePopup() override;

    // The sale

    int pinataSaleShowingAllowed() const;
    int pinataSaleBuyingAllowed() const;
    bool shouldShowPinataSale(bool shouldNotConsiderAmountShownInSession) const;
    /// The sale popup has been shown once more in this run.
    void OnSaleShown() { ++m_pinataSaleShown; }
    /// The context that marks a purchase as the pinata sale's, with the bats that it will leave.
    PurchaseContext SaleContext() const;

    // Remote tuning

    /// Each text is a JSON object with members "1", "2", …; none, or an empty one, keeps the table.
    void LoadRemote(const std::optional<std::string>& candyTarget, const std::optional<std::string>& rewardsMin,
        const std::optional<std::string>& rewardsMax, const std::optional<std::string>& batsCost,
        const std::optional<std::string>& candiesPercent);

    // Analytics

    /// "challenge": `action` when given; else "Pinata" and the number after a break; else the gift as a tier.
    void ReportChallengeEvent(
        int rewardAmount, int pinataNum, std::optional<int> giftNum, std::optional<std::string_view> action) const;
    Json GetLevelStartedAnalyticsParams(const Level& level) const override;
    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;
    /// The bats of the level just won; 0 outside the event.
    int BatsForLevel(const Level& level) const;
    /// Counts the bats of a won level, before the streak rises.
    void OnVictory(const Level& level);

private:
    bool isReadyToUnlock() const override { return isUnlocked(); }
    bool isRefreshDue() const override;
    bool keepsWhileOffline(Status status) const override;
    void Lock() override;
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);
    void OnRemoteParameters(const RemoteParameters& parameters);
    void EndStoredEvent();

    PinataPartyTables m_remote;
    DateTime m_cachedNextEventStart = DateTime::MAX;
    int m_pinataSaleShown = 0;
    bool m_isFirstPerSessionAutoPopupShowed = false;
};

} // namespace rummage
