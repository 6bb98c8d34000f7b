/*
 * Puts together what a sale pays and the context that travels with its purchase. The context
 * carries the sale's id and name, so SaleIdOf can later tell from a purchase which sale it
 * belonged to.
 */
#include "features/sales/storesales/widgets/SaleOffer.h"

#include "app/windows/ScreenManager.h"
#include "economy/rewards/ClaimedRewards.h"
#include "store/StoreManager.h"

namespace rummage {

std::vector<StorePayout> SaleOffer::allPayouts() const
{
    // A product that the catalogue lacks adds nothing, and the sale's own payouts are still
    // listed.
    const StoreProduct* product = StoreManager::FindProduct(productId());
    std::vector<StorePayout> all = product ? product->payouts : std::vector<StorePayout>();
    for (StorePayout& payout : payouts())
        all.push_back(std::move(payout));
    return all;
}

PurchaseContext SaleContext(TimeSpan timeLeft, std::string_view saleId, std::string_view saleName, bool isFromMapIcon)
{
    // A tap on the map icon is reported as "mapIcon"; otherwise the name of the current screen is
    // used.
    const std::string source = isFromMapIcon ? "mapIcon" : ScreenManager::instance().currentScreenName();
    return Json::Object({{"analytics",
        Json::Object({{"saleTimeLeft", timeLeft.totalMinutes()}, {"saleId", saleId}, {"saleName", saleName},
            {"transactionSource", source}})}});
}

PurchaseContext SaleContext(TimeSpan timeLeft, std::string_view saleId, std::string_view saleName, bool isFromMapIcon,
    const std::vector<Reward>& rewards)
{
    PurchaseContext context = SaleContext(timeLeft, saleId, saleName, isFromMapIcon);
    // Adds to the object made by the shorter overload, so both contexts keep the same basic
    // fields.
    context.Edit("analytics").Set("productsReceived", ClaimedRewards(rewards).AsEngineAnalytics());
    return context;
}

std::optional<std::string> SaleIdOf(const PurchaseContext& context, std::string_view saleName)
{
    const Json& analytics = context["analytics"];
    // The name must match exactly, so one kind of sale does not take another's id for its own.
    return analytics["saleName"].asString() == saleName ? std::optional(analytics["saleId"].asString()) : std::nullopt;
}

std::vector<StorePayout> AsPayouts(const std::vector<Reward>& rewards)
{
    std::vector<StorePayout> payouts;
    for (const Reward& reward : rewards)
        payouts.push_back(RewardPayoutConverter::Convert(reward));
    return payouts;
}

} // namespace rummage
