// The custom endless sale: dated editions from a built-in calendar, each a path of six steps. Steps 1, 3 and 5 are
// bought, 2, 4 and 6 are free, and a template, fixed for an edition when its popup first opens, fills them. An edition
// may be kept to some countries, or wait for a warm-up challenge.
#pragma once

#include "engine/core/Singleton.h"
#include "features/sales/offers/catalogue/DatedSaleManager.h"
#include "features/sales/offers/steps/StepSale.h"
#include "profile/sales/ProfileOfferSales.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

using CustomEndlessSaleStatus = DatedSaleStatus;

class CustomEndlessSaleManager : public DatedSaleManager<ProfileCustomEndlessSale>,
                                 public StepSale,
                                 public Singleton<CustomEndlessSaleManager> {
public:
    static constexpr std::string_view PATH = "JSON/CustomEndlessSales.json";
    /// The steps of an edition.
    static constexpr int MAX_SALES = 6;
    /// Its reward source, and the transaction name of its free steps.
    static constexpr std::string_view SALE_NAME = "customEndlessSale";

    CustomEndlessSaleManager();
    void Init() override;

    /// The icon of the edition that runs for this player now; empty for none.
    std::string validButtonPath() const;

    int itemsCollected() const override { return DatedSaleManager::itemsCollected(); }
    int totalSteps() const override { return MAX_SALES; }
    bool isSelling() const override { return status() == Status::ACTIVE; }
    bool isOffline() const override { return status() == Status::OFFLINE; }
    TimeSpan timeRemaining() const override { return DatedSaleManager::timeRemaining(); }
    std::string saleKey() const override { return currentSale() ? currentSale()->id : ""; }
    std::optional<std::string> ProductOfStep(int step) const override;
    std::vector<Reward> GetRewards(int step) const override;

    /// Active and armed by a win, or by a completed warm-up challenge, and not yet opened by itself today (UTC).
    bool IsGoingToShowPopup(bool fromNotification = false) const;
    /// True when the popup is due, which it then records as opened today.
    bool HandleForceEventPopup(bool fromNotification = false);
    bool HandlePopup() override { return HandleForceEventPopup(); }
    /// Arms the popup to open by itself, as a win does.
    void SetPopupShouldShow() { m_shouldShowPopup = true; }

    /// For testers: every edition passes its country filter, and its warm-up link.
    bool forceAllowAllCountries = false;
    bool ignoreWarmUpValidation = false;

private:
    ProfileCustomEndlessSale& saved() const override;
    int stepCount() const override { return MAX_SALES; }
    void CreditStep(int step, const std::string& product) override { CreditPurchase(step, product); }
    bool accepts(const CatalogueSale& sale) const override { return CheckEventCountryFilter(sale.countryFilter); }
    bool keepsSaved(const CatalogueSale& sale) const override;
    bool waitsForTheNext() const override { return true; }
    bool isValidNow(const CatalogueSale& sale) const override
    {
        return IsValidByWarmUpChallenge(sale.relatedToWarmUpChallengeID);
    }
    void OnNewSale(ProfileCustomEndlessSale& entry) override { entry.lastForcePopupShowingTime = DateTime::MIN; }
    std::string_view transactionName() const override { return SALE_NAME; }
    void AdvanceStep() override { ++saved().itemsCollected; }

    bool CheckEventCountryFilter(const std::vector<std::string>& countryFilter) const;
    bool IsValidByWarmUpChallenge(const std::string& warmUpID) const;

    bool m_shouldShowPopup = false;
};

} // namespace rummage
