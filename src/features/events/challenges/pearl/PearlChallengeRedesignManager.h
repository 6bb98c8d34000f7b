// The pearl challenge: from Friday 11:00 UTC for three days, levels carry pearls that buy the eighteen slots of a
// board of six rows, each row and the whole board paying a prize of its own. Pearls left with slots unbought earn one
// reminder after the end; then the balance and the board are cleared and next Friday's event is set.
#pragma once

#include "backend/TimedFeatureManager.h"
#include "engine/core/Singleton.h"
#include "profile/records/Reward.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Level;
class ProfilePearlChallengeRedesign;

enum class PearlChallengeStatus {
    LOCKED = 0,
    OFFLINE = 1,
    ACTIVE = 2,     ///< Pearls are earned and spent.
    EXTENDED = 3,   ///< Over, with pearls and slots left and the reminder not yet seen: pearls are only spent.
    NON_ACTIVE = 4, ///< Between events, or with every slot bought.
};

class PearlChallengeRedesignManager : public TimedFeatureManager<PearlChallengeStatus>,
                                      public Singleton<PearlChallengeRedesignManager> {
public:
    static constexpr int NUM_OF_DAYS = 3;
    /// The hour of the Friday start, UTC.
    static constexpr int START_HOUR = 11;
    static constexpr int GOLDEN_PEARL_WORTH = 10;
    static constexpr int NUMBER_OF_ROWS = 6;
    static constexpr int NUMBER_OF_PURCHASES_EACH_ROW = 3;
    static constexpr int MAX_PURCHASES = NUMBER_OF_ROWS * NUMBER_OF_PURCHASES_EACH_ROW;
    /// Purchases that open the second and the third progress card.
    static constexpr int UNLOCK_KEYS_PRICE_PROGRESS_CARD_2 = 1;
    static constexpr int UNLOCK_KEYS_PRICE_PROGRESS_CARD_3 = 6;
    /// Pearls, by slot: 648 for the whole board.
    static constexpr std::array<int, MAX_PURCHASES> PRICES_ARRAY{
        6, 12, 20, 15, 15, 40, 25, 25, 50, 25, 25, 50, 30, 30, 60, 40, 80, 100};
    static constexpr std::string_view REWARD_PREFIX = "pearlChallengeRedesign";
    static constexpr std::string_view ROW_REWARD_PREFIX = "pearlChallengeRedesignRow";
    static constexpr std::string_view FINAL_REWARD_NAME_POSTFIX = "FinalReward";
    static constexpr std::string_view GOLDEN_PEARL_RANGES_KEY = "pearlChallengeRedesign.goldenPearlAppearanceRanges.";
    static constexpr std::string_view PEARL_ITEM_ID = "pearl";

    PearlChallengeRedesignManager();

    void Init() override;
    static ProfilePearlChallengeRedesign& entry();

    // Status

    bool IsChallengeActive() const { return status() == Status::ACTIVE; }
    /// Pearls go on boards only once the start popup has been seen.
    bool CanCollectItems() const;
    /// Zero unless ACTIVE.
    TimeSpan timeRemaining() const override;
    /// The clock is known and the window computed from now holds the moment, both ends included.
    bool shouldShowButton() const;
    /// The configured level counted from 0, also the button's unlock level.
    int minimumLevel() const { return unlockLevel() - 1; }

    // The schedule, UTC

    /// This Friday 11:00 on a Friday, even before 11:00; else last Friday's while it runs, or the next Friday's.
    static DateTime GetStartTime(DateTime now);
    static DateTime GetEndTime(DateTime start) { return start.AddDays(NUM_OF_DAYS); }

    // The board

    bool atLeastOneItemIsAvailableToPurchase() const;
    bool canPurchaseAtLeastOneItem() const;
    /// The cheapest unbought slot; 0 when all are bought.
    int minPriceForAvailablePurchase() const;
    int purchasedCount() const;
    /// The balance does not yet pay for every unbought slot.
    bool NeedToGenerateMoreCurrency() const;
    static int GetSalePrice(int saleNum);
    /// Of the row numbered 1 to 6.
    int NumberOfItemsPurchasedInRow(int visualRowNum) const;
    /// Whether slot `saleNum` (0 to 17) lies on a progress card that is still closed.
    bool isSlotLocked(int saleNum) const;
    /// The card of a slot, 1 to 3.
    static int SectionOf(int saleNum);

    std::vector<Reward> GetRewards(int visualId) const;
    std::vector<Reward> GetRowRewards(int visualRowNum) const;
    std::vector<Reward> GetFinalRewards() const;

    // Play

    /// The pearls of the next board, and whether it gets a golden pearl.
    int GeneratesPearlsCountForLevel(int badge);
    bool doesGeneratedGoldenPearl() const { return m_doesGeneratedGoldenPearl; }
    void setDoesGeneratedGoldenPearl(bool generated) { m_doesGeneratedGoldenPearl = generated; }
    /// A tester's switch: every level that draws its pearls gets a golden one.
    bool forceGeneratedGoldenPearl = false;
    void CollectPearls(int count);

    // Buying

    /// Pays the slot's price; false, changing nothing, when the balance is short.
    bool TryToPurchase(int saleNum);
    /// Grants the slot's prize and marks it bought, in one save.
    void Claim(int saleNum, const std::string& transactionName, const Json& addedParameters);
    void MarkClaimed(int saleNum);

    // The home screen's chain

    bool IsGoingToShowStartPopup() const;
    /// Marks the start popup as seen when it is due; the caller shows "pearlChallengeRedesignStart".
    bool HandleStartEventPopup();
    bool IsGoingToShowReminderPopup() const;
    /// The caller shows "pearlChallengeRedesign", which offers the reminder. Changes nothing.
    bool HandleReminderEventPopup() const { return IsGoingToShowReminderPopup(); }
    void MarkShowedReminderPopup();
    /// While the board's popup is open the event neither ends nor loses its balance.
    bool isPopupCurrentlyActive = false;

    /// Empties the board: pearls, purchases and the running flags; saves.
    void ResetChallengeValues();
    /// Stores the dates of the event running now or else the next, and makes its start popup due; saves. False,
    /// changing nothing, without the clock.
    bool CalculatesNewEvent();

    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;
    /// "challenge", with the balance, the start's day and the time left; a purchase names its card.
    void ReportChallenge(std::string_view action, std::optional<int> section = {}) const;

private:
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    bool isRefreshDue() const override { return true; }
    void RefreshOnline(bool force) override;

    void StartNewChallenge();
    void EndChallenge();
    /// The chance of a golden pearl at this many attempts and this badge.
    static float GoldenPearlChance(int attempts, int badge);

    int m_generatedPearlsCount = 0;
    bool m_doesGeneratedGoldenPearl = false;
};

} // namespace rummage
