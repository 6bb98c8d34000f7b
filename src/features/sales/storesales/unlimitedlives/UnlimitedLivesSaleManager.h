// The weekly offer of some hours of unlimited lives, chosen by the player's habit. This keeps the schedule and grants
// what is bought; the popup that offers more lives shows and sells it.
#pragma once

#include "config/SegmentTypes.h"
#include "engine/values/DateTime.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/Reward.h"
#include "store/StoreProduct.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

enum class UnlimitedLivesSaleStatus { LOCKED, ACTIVE, OVER, OFFLINE };

class UnlimitedLivesSaleManager : public StoreSaleManager<UnlimitedLivesSaleStatus>,
                                  public Singleton<UnlimitedLivesSaleManager> {
public:
    struct Sale {
        std::vector<DayOfWeek> daysOfWeek;
        int durationHours = 0;
        std::string productId;
    };

    /// Every window starts at this hour of server universal time.
    static constexpr int START_HOUR = 11;

    UnlimitedLivesSaleManager() : StoreSaleManager("unlimitedLivesSale") { }
    void Init() override;

    /// Its "minimumLevel" counts levels from 0, unlike the other sales': 10 unlocks it at the player's level 11.
    int unlockLevel() const override;
    /// Running, and not yet bought in this window.
    bool isActive() const;
    TimeSpan timeRemaining() const override;
    /// The ISO week and the year of the window's start: "072027".
    static std::string startDateID();
    static std::string GetSaleGroup();

    /// Null while the player's habit has no sale, or the catalogue lacks its product.
    const StoreProduct* GetProduct() const;
    /// What a product pays in the player's sale group; none for any but the sale's three.
    static std::optional<StorePayout> GetPayout(const std::string& productId);
    /// Of the player's sale.
    std::optional<Reward> GetReward() const;

    /// Writes the running or the next window into the profile.
    void NewEvent() const;

private:
    void OnCreate() override;
    /// Every frame, as its window opens and closes by the clock.
    bool isRefreshDue() const override { return true; }
    /// A switch turned on, or a restored profile further on, unlocks it without a won level; and a refresh that
    /// computes its first window leaves its status to the next.
    bool waitsWhileLocked() const override { return false; }
    void RefreshOnline(bool force) override;
    static void ClaimReward(const std::string& productId);
    void LoadSale(const std::string& key);
    const Sale* playersSale() const;

    std::map<HabitSegment, Sale> m_sales;
};

} // namespace rummage
