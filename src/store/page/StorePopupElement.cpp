/*
 * Fills a product tile from the catalogue and passes clicks on its buttons to the page.
 * ReadProperties supplies the product and discount, Init keeps the laid-out product and wires the
 * buttons, and Refresh may swap the product before it writes price, coins, items and icons. Init
 * must come before Refresh, which asks for an offer's product by the laid-out id.
 */
#include "store/page/StorePopupElement.h"

#include "ads/AdvertisingManager.h"
#include "app/strings/StringManager.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "economy/rewards/RewardElement.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Button.h"
#include "engine/values/Format.h"
#include "store/StoreHooks.h"
#include "store/StoreManager.h"
#include "store/purchases/StorePurchaseHandler.h"

namespace rummage {
namespace {

using enum Reward::Type;

// One container on the tile and the reward types that may appear in it.
struct ItemRow {
    std::string_view container;
    std::vector<Reward::Type> types;
};

constexpr int PLACES_IN_ROW = 4;

void ShowAll(Object& root, std::string_view name, bool isShown)
{
    for (Object* part : Utils::FindGameObjects(root, name))
        part->setActive(isShown);
}

void WriteAll(Object& root, std::string_view name, const std::string& text)
{
    for (Object* label : Utils::FindGameObjects(root, name))
        label->Get<Text>()->setText(text);
}

} // namespace

void StorePopupElement::ReadProperties(Properties& properties)
{
    properties.Read("product", m_productID);
    properties.Read("discount", m_discount);
}

void StorePopupElement::OnEnable()
{
    // The discount text is written from code, so a change of language has to write it again.
    StringManager::OnLanguageChanged.Subscribe(this, &StorePopupElement::ShowDiscount);
}

void StorePopupElement::OnDisable()
{
    StringManager::OnLanguageChanged.Unsubscribe(this);
}

void StorePopupElement::Init(ClickCallback callback)
{
    // Kept apart from m_productID, which Refresh may replace: later refreshes must still ask with
    // the id that the tile was laid out with.
    m_layoutProductID = m_productID;
    m_isSegmentedSale = m_productID == "segmentedSale1";
    for (Button* button : object().GetAllInChildren<Button>()) {
        // Clearing first removes earlier subscribers, so one click makes one call.
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, [this, callback] {
            // Looked up at the click, since a refresh may have changed the product after Init.
            if (const StoreProduct* sold = product())
                callback(*sold);
        });
    }
}

const StoreProduct* StorePopupElement::product() const
{
    return StoreManager::FindProduct(m_productID);
}

void StorePopupElement::Refresh()
{
    if (std::optional<std::string> own = StoreHooks::TileProduct(m_layoutProductID)) {
        m_productID = std::move(*own);
        m_discount = 0;
    }
    // Comes ahead of the catalogue check, so the badge is brought up to date even when the product
    // is missing and the rest stays as it was.
    ShowDiscount();
    const StoreProduct* sold = product();
    if (!sold)
        return;
    Bind<Text>("PriceText")->setText(StoreManager::GetFormattedPriceString(*sold));
    if (const auto coins = std::ranges::find_if(sold->payouts, IsCoinsPayout); coins != sold->payouts.end())
        ShowCoins(coins->quantity);
    ShowItems(sold->payouts);
    ShowIcons();
}

void StorePopupElement::ShowDiscount()
{
    if (const Ref<Object> tag = Find("DiscountBadge"))
        tag->setActive(m_discount > 0);
    const Ref<Text> label = Find<Text>("DiscountText");
    // A discount of 35 reads "-35%", except on the segmented sale's tile, which takes its wording
    // from the translated strings.
    if (m_discount > 0 && label)
        label->setText(
            m_isSegmentedSale ? StringManager::FormatString("storePopupOff", m_discount) : Format("-{0}%", m_discount));
}

void StorePopupElement::ShowCoins(double quantity)
{
    // A sale counts only for products that GetsCoinBonus accepts. Without one, the catalogue's
    // amount goes to AmountText; with one, the same amount becomes the old one and the sale's
    // calculated amount is written as the new.
    const CoinSale* sale = GetsCoinBonus(m_productID) ? StoreHooks::ActiveCoinSale() : nullptr;
    ShowAll(object(), "RegularCoinsContainer", !sale);
    ShowAll(object(), "CoinsSaleContainer", sale);
    ShowAll(object(), "SaleTag", sale);
    WriteAll(object(), sale ? "OldAmountText" : "AmountText", Format("{0}", quantity));
    if (sale) {
        WriteAll(object(), "NewAmountText", Format("{0}", sale->calculatedCoinsAmount(quantity)));
        WriteAll(object(), "SaleText", Format("+{0:D2}%", sale->percentMoreCoins()));
    }
}

void StorePopupElement::ShowItems(const std::vector<StorePayout>& payouts)
{
    const ItemRow rows[] = {
        {"RewardsContainer01", {MAGNET, UNDO, SHUFFLE, FREEZE_TIME}},
        {"RewardsContainer02", {SUPER_LIGHTNING, EXTRA_TIME, UNLIMITED_SUPER_LIGHTNING, UNLIMITED_EXTRA_TIME}},
        {"RewardsContainer03", {UNLIMITED_LIFE}},
    };
    for (const ItemRow& row : rows) {
        const Ref<Object> container = Find(row.container);
        if (!container)
            continue;
        std::vector<Reward> items = StorePurchaseHandler::RewardsOf(payouts);
        // Keeps only the types that belong to this row. A row for which FillAll then reports
        // nothing filled is hidden.
        std::erase_if(items, [&](const Reward& item) { return !std::ranges::count(row.types, item.type); });
        container->setActive(RewardElement::FillAll(*container, "Booster{0:D2}", PLACES_IN_ROW, items) > 0);
    }
}

void StorePopupElement::ShowIcons()
{
    const Config& config = Config::instance();
    const bool showCoinPiles = config.GetValue("store.showCoinPiles", false);
    // Each icon has a counterpart whose name ends in "AB", and the setting shows one set and hides
    // the other.
    for (const std::string icon : {"CoinsIcon", "BundleIcon"}) {
        ShowAll(object(), icon, !showCoinPiles);
        ShowAll(object(), icon + "AB", showCoinPiles);
    }
    ShowAll(object(), "RemoveAdsContainer",
        config.GetValue("store.showRemoveAdIcon", false) && AdvertisingManager::instance().CanUserSeeAd());
}

} // namespace rummage
