// The weekly path of 81 steps, from Friday 11:00 to Monday 11:00 UTC: every sixth step from the fourth is bought in
// the store, every other one is a free reward. The path starts again at step 1 in each window.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/values/DateTime.h"
#include "features/sales/offers/steps/StepSale.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Level;
class ProfileEndlessSale;

/// Numbered as the save and the reports know them.
enum class EndlessSaleStatus { LOCKED = 0, ACTIVE = 1, OVER = 2, OFFLINE = 3 };

class EndlessSaleManager : public StoreSaleManager<EndlessSaleStatus>,
                           public StepSale,
                           public Singleton<EndlessSaleManager> {
public:
    /// The steps of a window.
    static constexpr int MAX_SALES = 81;
    /// The hour of day, UTC, at which windows end.
    static constexpr int START_HOUR = 11;
    /// Heads the reward tables of the steps ("endlessSale7") and the products of the paid ones ("endlessSale01").
    static constexpr std::string_view REWARD_PREFIX = "endlessSale";
    /// Its "saleName" in analytics and its reward source.
    static constexpr std::string_view SALE_NAME = "endlessMarathon";
    static constexpr TimeSpan WINDOW = TimeSpan::FromHours(72);

    EndlessSaleManager();
    void Init() override;

    std::optional<std::string> ProductOfStep(int step) const override;
    /// Steps taken in this window.
    int itemsCollected() const override;
    int totalSteps() const override { return MAX_SALES; }
    bool isSelling() const override;
    bool isOffline() const override;
    std::string saleKey() const override { return startDateID(); }
    DateTime startTime() const;
    DateTime endTime() const;
    /// The sale's clock: UTC, or the device's time for a window saved before windows were kept in UTC.
    DateTime eventNow() const;
    TimeSpan timeRemaining() const override;
    /// The window's id in analytics: its ISO week on two digits, then the calendar year of its start ("052026").
    std::string startDateID() const;
    /// The next step is free and not the last, and the catalogue has loaded.
    bool freeItemAvailable() const;

    std::vector<Reward> GetRewards(int step) const override;
    /// Starts a new window, which begins on the coming Friday, or has begun, and saves.
    void CalculatesNewEvent();
    /// Credits the purchases of the next step's product recorded inside this window.
    void CheckLastPurchases();

    /// Active, after a win in this run or from a notification, and not yet opened by itself today.
    bool IsGoingToShowPopup(bool fromNotification = false) const;
    /// True when the popup is due, which it then records as opened today.
    bool HandleForceEventPopup(bool fromNotification = false);
    bool HandlePopup() override { return HandleForceEventPopup(); }

private:
    ProfileEndlessSale& saved() const;
    bool isRefreshDue() const override { return true; }
    /// Asked each frame while locked too: the refresh that moves a window out of the future leaves the status as it
    /// was, and the next frame derives it.
    bool waitsWhileLocked() const override { return false; }
    void RefreshOnline(bool force) override;
    std::string_view transactionName() const override { return SALE_NAME; }
    void AdvanceStep() override;
    /// The store's result: a step bought in this window is taken, also when its payment clears in a later run.
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    bool m_userDidWinOnce = false;
    bool m_startTimeChecked = false;
};

} // namespace rummage
