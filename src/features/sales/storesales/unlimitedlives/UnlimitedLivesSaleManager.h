// The weekly offer of some hours of unlimited lives, chosen by the player's habit. This keeps the schedule and grants
// what is bought; the popup that offers more lives shows and sells it.
#pragma once

#include "base/managers/ManagerBase.h"
#include "config/SegmentTypes.h"
#include "engine/values/DateTime.h"
#include "profile/records/Reward.h"
#include "store/StoreProduct.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class UnlimitedLivesSaleManager : public ManagerBase, public Singleton<UnlimitedLivesSaleManager> {
public:
    enum class Status { LOCKED, ACTIVE, OVER, OFFLINE };

    struct Sale {
        std::vector<DayOfWeek> daysOfWeek;
        int durationHours = 0;
        std::string productId;
    };

    /// Every window starts at this hour of server universal time.
    static constexpr int START_HOUR = 11;

    void Init() override;

    Status status() const { return m_status; }
    static bool isEnabled();
    /// Compared with the saved level as it stands: 10 unlocks the sale at the player's level 11.
    static int minimumLevel();
    static bool isUnlocked();
    /// Running, and not yet bought in this window.
    bool isActive() const;
    TimeSpan timeRemaining() const;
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
    void TryToUnlock();

private:
    void OnCreate() override;
    void Update() override;
    static void ClaimReward(const std::string& productId);
    void Refresh();
    void LoadSale(const std::string& key);
    const Sale* playersSale() const;

    Status m_status = Status::LOCKED;
    std::map<HabitSegment, Sale> m_sales;
};

} // namespace rummage
