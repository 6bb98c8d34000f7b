/*
 * Keeps the store purchases and the payouts parked for purchases still under way, and answers
 * questions about both by linear search. Add appends to the list that WasPurchased, HasTransaction
 * and ltv read, and also resets counters held in another entry of the same profile. Parking or
 * popping a payout saves the profile at once, while Add itself does not save.
 */
#include "profile/purchases/ProfilePurchases.h"

#include "base/Clock.h"
#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <algorithm>

namespace rummage {

void PurchaseRecord::List(Fields& fields)
{
    fields.Add("product", product);
    fields.Add("date", date);
    fields.Add("price", price);
    fields.Add("originalPrice", originalPrice);
    fields.Add("originalCurrency", originalCurrency);
    fields.Add("isRestored", isRestored);
    fields.Nullable("transactionId", transactionId);
}

void DynamicPurchasePack::List(Fields& fields)
{
    fields.Nullable("packageId", packageId);
    fields.Add("timestamp", timestamp);
    fields.Add("payout", payout);
}

void ProfilePurchases::List(Fields& fields)
{
    fields.Add("purchases", purchases);
    fields.Add("dynamicPurchases", dynamicPurchases);
    fields.Add("maxInAppPurchase", maxInAppPurchase);
    fields.Add("lastMilestoneReported", lastMilestoneReported);
}

void ProfilePurchases::Add(const std::string& product, DateTime date, Decimal price, Decimal originalPrice,
    const std::string& originalCurrency, bool isNonConsumable, bool isRestored, const std::string& transactionId)
{
    // A repeated non-consumable leaves before anything changes, so the counters below keep
    // running. A consumable bought twice gives two records.
    if (isNonConsumable && WasPurchased(product))
        return;
    purchases.push_back({product, date, price, originalPrice, originalCurrency, isRestored, transactionId});

    ProfileSegmentation& segmentation = Profile::instance().segmentation();
    segmentation.lastGameplayDateSinceLastPurchase = {};
    segmentation.playedUniqueDaysCountSinceLastPurchase = 0;
    segmentation.totalLevelsAmountSinceLastPurchase = 0;
    // A restored purchase has price 0 and cannot lower the maximum: max(4.99, 0) stays 4.99.
    maxInAppPurchase = std::max(maxInAppPurchase, price.ToFloat());
}

bool ProfilePurchases::WasPurchased(std::string_view product) const
{
    return std::ranges::find(purchases, product, &Purchase::product) != purchases.end();
}

bool ProfilePurchases::HasTransaction(std::string_view transactionId) const
{
    // Records from older files have an empty transaction id, so without the first test an empty
    // argument would match them.
    return !transactionId.empty() && std::ranges::count(purchases, transactionId, &Purchase::transactionId) > 0;
}

float ProfilePurchases::ltv() const
{
    // Summed as Decimal and converted once at the end, so that float rounding does not build up
    // with each purchase.
    Decimal sum;
    for (const Purchase& purchase : purchases)
        sum += purchase.price;
    return sum.ToFloat();
}

void ProfilePurchases::AddDynamicPurchaseData(const std::string& productId, std::vector<StorePayout> payout)
{
    dynamicPurchases.push_back({productId, Clock::now(), std::move(payout)});
    Profile::Save();
}

std::optional<std::vector<StorePayout>> ProfilePurchases::PopDynamicPurchasePayout(std::string_view productId)
{
    // Searches from the back so that the newest pack wins: with A, B, A parked, popping A takes
    // the third and leaves the first for a later call.
    const auto last = std::ranges::find(
        dynamicPurchases.rbegin(), dynamicPurchases.rend(), productId, &DynamicPurchasePack::packageId);
    if (last == dynamicPurchases.rend())
        return std::nullopt;
    std::vector<StorePayout> payout = std::move(last->payout);
    // The base of a reverse iterator points one past its element, hence std::prev. The payout has
    // to be moved out first, because erasing destroys the pack that `last` refers to.
    dynamicPurchases.erase(std::prev(last.base()));
    Profile::Save();
    return payout;
}

void ProfilePurchases::Load(const Json& node)
{
    ProfileEntry::Load(node);

    // Older files list nothing but product ids; those purchases came first.
    std::vector<std::string> oldProducts;
    Fields::Read(node["productsId"], oldProducts);
    // Going backwards while inserting at the front keeps the order: ids a, b before a loaded c
    // give b, c and then a, b, c.
    for (auto product = oldProducts.rbegin(); product != oldProducts.rend(); ++product)
        purchases.insert(purchases.begin(), {.product = *product});
}

} // namespace rummage
