// The store-wide coin bonus that comes round in weekly slots, or in one window of the configuration.
// A sale is personal: it starts when the game first finds one open, and then lasts its whole duration.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "features/sales/storesales/general/GeneralStoreSalePreDefinedEntry.h"
#include "profile/sales/ProfileGeneralStoreSale.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

class GeneralStoreSaleManager : public ManagerBase, public Singleton<GeneralStoreSaleManager> {
public:
    enum class Status { LOCKED, ACTIVE, OVER, OFFLINE };
    using ESaleType = GeneralStoreSaleType;

    /// A sale that could start now.
    struct SaleInfo {
        std::string id;
        ESaleType type;
        DateTime saleStartTime;
        DateTime saleEndTime;
        int percentMoreCoins;
    };

    static constexpr std::string_view JSON_PATH = "JSON/GeneralStoreSaleDetails.json";
    /// Seconds between two searches for a sale.
    static constexpr float CHECK_EVENT_DURATION = 5;

    static inline Event<> OnStatusChanged;

    void Init() override;

    Status status() const { return m_status; }
    bool IsActive() const { return m_status == Status::ACTIVE; }
    static bool isConfigSaleEnabled();
    bool isEnabled() const;
    /// A saved level.
    static int unlockLevel();
    static bool isUnlockedByLevel();
    bool isUnlocked() const { return isEnabled() && isUnlockedByLevel(); }

    static int currentSalePercentMoreCoins();
    static DateTime currentSaleEndTime();
    TimeSpan timeRemaining() const;
    static int GetCalculatedCoinsAmount(double coins);
    /// What a purchase with the bonus reports.
    Json analytics() const;
    /// How many purchases a configured sale allows; none while there is no limit.
    static std::optional<int> purchaseLimit();
    /// Counts a purchase from the store page against the limit.
    void OnPurchase();

    void RefreshStatus(bool force);
    void TryToUnlock();
    bool IsGoingToShowSalePopup() const;
    /// True once for each sale, when it is to be announced.
    bool HandleSalePopup();

    static std::optional<SaleInfo> TryGetConfigSale(DateTime now);
    std::optional<SaleInfo> TryGetPreDefined(DateTime now) const;
    static void SetCurrentSale(const SaleInfo& sale);
    static void ResetCurrentSale();

private:
    void Update() override;
    void setStatus(Status status);
    void InitPreDefinedEvents();
    void CheckSale();
    void TryStartNewSale() const;
    static void EndCurrentSale();

    Status m_status = Status::LOCKED;
    std::vector<GeneralStoreSalePreDefinedEntry> m_preDefinedEvents;
    int m_levelsPlayed = 0;
    /// Starts run out, so that the first refresh searches.
    float m_checkEventTimer = CHECK_EVENT_DURATION;
};

} // namespace rummage
