// The store-wide coin bonus that comes round in weekly slots, or in one window of the configuration.
// A sale is personal: it starts when the game first finds one open, and then lasts its whole duration.
#pragma once

#include "backend/EventCheck.h"
#include "engine/values/Json.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "features/sales/storesales/general/GeneralStoreSalePreDefinedEntry.h"
#include "profile/sales/ProfileGeneralStoreSale.h"

#include <optional>
#include <string>
#include <vector>

namespace rummage {

enum class GeneralStoreSaleStatus { LOCKED, ACTIVE, OVER, OFFLINE };

class GeneralStoreSaleManager : public StoreSaleManager<GeneralStoreSaleStatus>,
                                public Singleton<GeneralStoreSaleManager> {
public:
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

    GeneralStoreSaleManager() : StoreSaleManager("generalStoreSale") { }
    void Init() override;

    bool IsActive() const { return status() == Status::ACTIVE; }
    /// The switch of the configured sale.
    static bool isConfigSaleEnabled();
    /// The configured sale or any weekly slot is switched on.
    bool isEnabled() const override;

    static int currentSalePercentMoreCoins();
    static DateTime currentSaleEndTime();
    TimeSpan timeRemaining() const override;
    static int GetCalculatedCoinsAmount(double coins);
    /// What a purchase with the bonus reports.
    Json analytics() const;
    /// How many purchases a configured sale allows; none while there is no limit.
    static std::optional<int> purchaseLimit();
    /// Counts a purchase from the store page against the limit.
    void OnPurchase();

    bool IsGoingToShowSalePopup() const;
    /// True once for each sale, when it is to be announced.
    bool HandleSalePopup();

    static std::optional<SaleInfo> TryGetConfigSale(DateTime now);
    /// The weekly slots, in the file's order.
    const std::vector<GeneralStoreSalePreDefinedEntry>& preDefinedEvents() const { return m_preDefinedEvents; }
    std::optional<SaleInfo> TryGetPreDefined(DateTime now) const;
    static void SetCurrentSale(const SaleInfo& sale);
    static void ResetCurrentSale();

    /// A tester's sale of the configured id and bonus, from a day ago to a day ahead. False, changing nothing, while
    /// the saved sale is one of the weekly slots.
    bool ForceActivateStoreSale() const;
    /// Both end whatever sale is saved.
    void ForceDisableStoreSale() const { ResetCurrentSale(); }
    void ForceResetCurrentSale() const { ResetCurrentSale(); }

private:
    /// Counts the time to the next search for a sale while online, and polls.
    void Update() override;
    /// Every frame, as the status follows the saved sale's times.
    bool isRefreshDue() const override { return true; }
    /// A switch turned on unlocks it without a won level.
    bool waitsWhileLocked() const override { return false; }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void InitPreDefinedEvents();
    void CheckSale();
    void TryStartNewSale() const;
    static void EndCurrentSale();

    std::vector<GeneralStoreSalePreDefinedEntry> m_preDefinedEvents;
    int m_levelsPlayed = 0;
    /// Starts run out, so that the first refresh searches.
    EventCheck m_saleCheck;
};

} // namespace rummage
