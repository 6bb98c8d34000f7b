// The custom endless sale: dated editions from a built-in calendar, each a path of six steps. Steps 1, 3 and 5 are
// bought, 2, 4 and 6 are free, and a template, fixed for an edition when its popup first opens, fills them.
#pragma once

#include "engine/core/Singleton.h"
#include "features/sales/offers/catalogue/SaleCatalogue.h"
#include "features/sales/offers/steps/StepSale.h"
#include "features/sales/storesales/StoreSaleManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileCustomEndlessSale;

/// Numbered as the reports know them.
enum class CustomEndlessSaleStatus { LOCKED = 0, ACTIVE = 1, NON_ACTIVE = 2, OFFLINE = 3 };

class CustomEndlessSaleManager : public StoreSaleManager<CustomEndlessSaleStatus>,
                                 public StepSale,
                                 public Singleton<CustomEndlessSaleManager> {
public:
    static constexpr std::string_view PATH = "JSON/CustomEndlessSales.json";
    /// The steps of an edition.
    static constexpr int MAX_SALES = 6;
    /// Heads the products of its paid steps.
    static constexpr std::string_view REWARD_PREFIX = "customEndlessSale";
    /// Its reward source, and the transaction name of its free steps.
    static constexpr std::string_view SALE_NAME = "customEndlessSale";
    /// The least time, on the device's clock, between two searches of the calendar while no edition is known.
    static constexpr TimeSpan UPDATE_CALCULATE_INTERVAL = TimeSpan::FromSeconds(60);

    CustomEndlessSaleManager();
    void Init() override;

    /// The edition that the status speaks of: running, or the next to start. None when the calendar has nothing.
    const CatalogueSale* currentSale() const { return m_currentSale; }
    const std::string& currentTemplateID() const { return m_template.id; }
    /// The icon of the first edition that runs for this player now; empty for none.
    std::string validButtonPath() const;

    int itemsCollected() const override;
    int totalSteps() const override { return MAX_SALES; }
    bool isSelling() const override { return status() == Status::ACTIVE; }
    bool isOffline() const override { return status() == Status::OFFLINE; }
    TimeSpan timeRemaining() const override;
    std::string saleKey() const override { return m_currentSale ? m_currentSale->id : ""; }
    std::optional<std::string> ProductOfStep(int step) const override;
    std::vector<Reward> GetRewards(int step) const override;

    /// "saleId", "saleName" and "saleSeasonalName" of the current edition, for its claims and purchases.
    Json SaleParameters() const;
    /// Chooses the template; with `saveTemplateForSale`, fixes it for the current edition.
    void RefreshTemplate(bool saveTemplateForSale);
    /// Credits the purchases of the next step's product recorded inside the current edition's window.
    void CheckLastPurchases();

    /// Active and armed by a win, or by a completed warm-up challenge, and not yet opened by itself today (UTC).
    bool IsGoingToShowPopup(bool fromNotification = false) const;
    bool isGoingToShowPopup() const override { return IsGoingToShowPopup(); }
    /// True when the popup is due, which it then records as opened today.
    bool HandleForceEventPopup(bool fromNotification = false);
    bool HandlePopup() override { return HandleForceEventPopup(); }
    /// Arms the popup to open by itself, as a win does.
    void SetPopupShouldShow() { m_shouldShowPopup = true; }

    /// For testers: every edition passes its country filter, and its warm-up link.
    bool forceAllowAllCountries = false;
    bool ignoreWarmUpValidation = false;

private:
    ProfileCustomEndlessSale& saved() const;
    bool isRefreshDue() const override { return true; }
    bool waitsWhileLocked() const override { return false; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void CalculateCurrentSale();
    bool IsSearchDue() const;
    bool CheckEventCountryFilter(const std::vector<std::string>& countryFilter) const;
    bool IsValidByWarmUpChallenge(const std::string& warmUpID) const;
    bool IsAvailable(const CatalogueSale& sale) const;
    std::string_view transactionName() const override { return SALE_NAME; }
    void AdvanceStep() override;
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    SaleCatalogue m_catalogue;
    const CatalogueSale* m_currentSale = nullptr;
    SaleTemplate m_template;
    DateTime m_lastCalculate = DateTime::MIN;
    bool m_shouldShowPopup = false;
};

} // namespace rummage
