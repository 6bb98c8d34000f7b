/*
 * Fills a tile from its product's payouts in three passes: the coins with a sale's bonus, the rows
 * of items, then the icons. Parts are looked up by name, and a container that the tile lacks is
 * skipped. The tile is held by reference, so it must outlive the wrapper.
 */
#include "store/page/PayoutsWrapper.h"

#include "ads/AdvertisingManager.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "engine/values/Format.h"
#include "store/StoreHooks.h"
#include "store/page/StorePopupElement.h"
#include "store/purchases/StorePurchaseHandler.h"

namespace rummage {
namespace {

using enum Reward::Type;

struct ItemRow {
    std::string_view container;
    std::vector<Reward::Type> types;
};

// No row in ShowItems lists more types than this.
constexpr int PLACES_IN_ROW = 4;

void ShowAll(Object& tile, std::string_view name, bool isShown)
{
    for (Object* part : Utils::FindGameObjects(tile, name))
        part->setActive(isShown);
}

void WriteAll(Object& tile, std::string_view name, const std::string& text)
{
    for (Object* label : Utils::FindGameObjects(tile, name))
        label->Get<Text>()->setText(text);
}

} // namespace

bool PayoutsWrapper::GetsCoinBonus(std::string_view productId)
{
    return productId != ProductID::DOUBLE_PACK && productId != ProductID::REMOVE_ADS
        && productId != ProductID::BEGINNER_BUNDLE;
}

// Only the first coin payout is shown; without one the coin parts keep the state that they had.
void PayoutsWrapper::Show(const std::vector<StorePayout>& payouts)
{
    if (const auto coins = std::ranges::find_if(payouts, IsCoinsPayout); coins != payouts.end())
        ShowCoins(coins->quantity);
    ShowItems(payouts);
    ShowIcons();
}

void PayoutsWrapper::ShowCoins(double quantity) const
{
    const Ref<Object> coins = m_tile.Find("CoinsContainer");
    if (!coins)
        return;
    // Null both without a sale and for a product that gets no bonus, so this one pointer switches
    // all the sale parts below.
    const CoinSale* sale = GetsCoinBonus(m_tile.productID()) ? StoreHooks::ActiveCoinSale() : nullptr;
    ShowAll(*coins, "RegularCoinsContainer", !sale);
    ShowAll(*coins, "CoinsSaleContainer", sale);
    ShowAll(m_tile.object(), "SaleTag", sale);
    // In a sale the catalogue's amount is written as the old one, and the raised amount goes into
    // a label of its own.
    WriteAll(*coins, sale ? "OldAmountText" : "AmountText", Format("{0}", quantity));
    if (sale) {
        WriteAll(*coins, "NewAmountText", Format("{0}", sale->calculatedCoinsAmount(quantity)));
        WriteAll(m_tile.object(), "SaleText", Format("+{0:D2}%", sale->percentMoreCoins()));
    }
}

void PayoutsWrapper::ShowItems(const std::vector<StorePayout>& payouts) const
{
    const ItemRow rows[] = {
        {"RewardsContainer01", {MAGNET, UNDO, SHUFFLE, FREEZE_TIME}},
        {"RewardsContainer02", {SUPER_LIGHTNING, EXTRA_TIME, UNLIMITED_SUPER_LIGHTNING, UNLIMITED_EXTRA_TIME}},
        {"RewardsContainer03", {UNLIMITED_LIFE}},
    };
    for (const ItemRow& row : rows) {
        const Ref<Object> container = m_tile.Find(row.container);
        if (!container)
            continue;
        std::vector<Reward> items;
        for (const StorePayout& payout : payouts) {
            const Reward item(payout);
            // Coins (CURRENCY) and the removal of ads (ITEM) fail the first test, so only
            // resources reach a row. A type that no row lists is not shown.
            if (payout.type == StorePayoutType::RESOURCE && item.amount > 0 && std::ranges::count(row.types, item.type)
                && StorePurchaseHandler::IsItemAvailable(payout))
                items.push_back(item);
        }
        // The row is hidden when FillAll returns 0.
        container->setActive(RewardElement::FillAll(*container, "Booster{0:D2}", PLACES_IN_ROW, items) > 0);
    }
}

void PayoutsWrapper::ShowIcons() const
{
    const Config& config = Config::instance();
    const bool showCoinPiles = config.GetValue("store.showCoinPiles", false);
    for (const std::string icon : {"CoinsIcon", "BundleIcon"}) {
        ShowAll(m_tile.object(), icon, !showCoinPiles);
        ShowAll(m_tile.object(), icon + "AB", showCoinPiles);
    }
    // Depends on the configuration and on whether the player can see ads, not on this product's
    // payouts.
    ShowAll(m_tile.object(), "RemoveAdsContainer",
        config.GetValue("store.showRemoveAdIcon", false) && AdvertisingManager::instance().CanUserSeeAd());
}

} // namespace rummage
