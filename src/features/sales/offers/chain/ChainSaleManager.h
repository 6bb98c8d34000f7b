// The chain sale: dated sales from a built-in calendar, each of five steps opened one after the other. The first is a
// free reward, the next three are bought in order, and the fifth is a free final reward for the four before it.
#pragma once

#include "engine/core/Singleton.h"
#include "features/sales/offers/catalogue/SaleCatalogue.h"
#include "features/sales/storesales/StoreSaleManager.h"
#include "profile/records/Reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ProfileChainSale;

/// Numbered as the reports know them.
enum class ChainSaleStatus { LOCKED = 0, ACTIVE = 1, NON_ACTIVE = 2, OFFLINE = 3 };

class ChainSaleManager : public StoreSaleManager<ChainSaleStatus>, public Singleton<ChainSaleManager> {
public:
    static constexpr std::string_view PATH = "JSON/ChainSaleDetails.json";
    /// The steps of a chain, the final reward included.
    static constexpr int MAX_ITEMS_INCLUDING_FINAL = 5;
    /// The steps that the popup shows as elements; the final one has none.
    static constexpr int MAX_UI_SLOTS = 4;
    /// Heads the products of its paid steps; also the transaction name of its free steps.
    static constexpr std::string_view REWARD_PREFIX = "chainSale";

    ChainSaleManager();
    void Init() override;

    /// The sale that runs now; none between sales.
    const CatalogueSale* currentSale() const { return m_currentSale; }
    /// Empty while no template is known.
    std::string currentTemplateID() const { return m_template ? m_template->id : ""; }
    /// Steps collected in the current sale, 0 to 5.
    int itemsCollected() const;
    TimeSpan timeRemaining() const override;
    /// The icon of the current sale, or of the first that runs now; empty for the default one.
    std::string buttonVisualPath() const;
    /// The link that a share carries; empty when none is configured.
    std::string LinkToShare() const;
    /// The discount, in percent, that step `saleNum` shows; 0 for none.
    int GetDiscount(int saleNum) const;

    /// The store product of a paid step (2 to 4); none for the free ones.
    std::optional<std::string> ProductOfStep(int saleNum) const;
    /// A new draw of the final reward for step 5, or of the first for any other; empty without a template.
    std::vector<Reward> GetRewards(int saleNum) const;
    /// Grants a new draw of a free step's rewards and counts the step, in one save; nothing when the draw is empty.
    /// True when the step was counted.
    bool Claim(int saleNum, const Json& addedParameters);
    /// Grants rewards drawn before and counts the next step, in one save: the final reward, shown before its claim.
    void ClaimDrawn(const std::vector<Reward>& rewards, const Json& addedParameters);
    /// "transactionSlot", "saleId", "saleName" and "saleSeasonalName" of a step of the current sale.
    Json SaleParameters(int saleNum) const;

    /// Chooses the template; with `saveTemplateForSale`, fixes it for the current sale.
    void RefreshTemplate(bool saveTemplateForSale);
    /// Credits the purchases of the next step's product recorded inside the current sale's window.
    void CheckLastPurchases();

private:
    ProfileChainSale& saved() const;
    bool isRefreshDue() const override { return true; }
    bool waitsWhileLocked() const override { return false; }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;
    void CalculateCurrentSale();
    void CountStep();
    void CreditPurchase(int saleNum, const std::string& product);
    void OnPurchaseComplete(bool success, const StoreProduct& product, const PurchaseContext& context);

    SaleCatalogue m_catalogue;
    const CatalogueSale* m_currentSale = nullptr;
    std::optional<SaleTemplate> m_template;
    SearchThrottle m_searches;
};

} // namespace rummage
