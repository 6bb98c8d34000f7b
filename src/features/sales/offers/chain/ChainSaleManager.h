// The chain sale: dated sales from a built-in calendar, each of five steps opened one after the other. The first is a
// free reward, the next three are bought in order, and the fifth is a free final reward for the four before it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "features/sales/offers/catalogue/DatedSaleManager.h"
#include "profile/records/Reward.h"
#include "profile/sales/ProfileOfferSales.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

using ChainSaleStatus = DatedSaleStatus;

class ChainSaleManager : public DatedSaleManager<ProfileChainSale>, public Singleton<ChainSaleManager> {
public:
    static constexpr std::string_view PATH = "JSON/ChainSaleDetails.json";
    /// The steps of a chain, the final reward included.
    static constexpr int MAX_ITEMS_INCLUDING_FINAL = 5;
    /// The steps that the popup shows as elements; the final one has none.
    static constexpr int MAX_UI_SLOTS = 4;
    /// Heads the products of its paid steps; also the transaction name of its free steps.
    static constexpr std::string_view REWARD_PREFIX = "chainSale";

    /// Raised with 1 for each step collected, free or bought, inside the change that saves it: what a listener saves
    /// of it goes into the same save.
    static inline Event<int> OnItemCollected;

    ChainSaleManager();
    void Init() override;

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
    /// SaleParameters with "transactionSlot".
    Json SaleParameters(int saleNum) const;

private:
    ProfileChainSale& saved() const override;
    int stepCount() const override { return MAX_ITEMS_INCLUDING_FINAL; }
    void CreditStep(int saleNum, const std::string& product) override;
    /// Counts the next step and raises OnItemCollected, saving both with what `grant` gives in one save.
    void MarkClaimed(const std::function<void()>& grant = {});
};

} // namespace rummage
