/*
 * Runs the store page: it shows the catalogue, orders its tiles, follows the running coin sale and
 * turns taps into purchases. Init binds the parts and must come first; Show then subscribes to the
 * catalogue and Hide lets go of it. Refresh records the sale on display and rebuilds the page, and
 * Update compares that record with the live sale in each frame. A tap goes through
 * OnElementClicked to PurchaseHelper, whose result returns to OnPurchaseComplete and from there to
 * the host.
 */
#include "store/page/StoreContent.h"

#include "ads/StoreRVManager.h"
#include "app/TimeUtils.h"
#include "app/windows/Popup.h"
#include "app/windows/ScreenManager.h"
#include "base/Easing.h"
#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"
#include "segmentation/SegmentationManager.h"
#include "store/StoreManager.h"
#include "store/StoreReports.h"
#include "store/page/BeginnerBundle.h"
#include "store/page/StorePopupElement.h"
#include "store/page/StoreRVBundle.h"
#include "store/purchases/PurchaseHelper.h"
#include "store/purchases/PurchaseLoadingOverlay.h"
#include "store/webshop/WebShopManager.h"

#include <utility>

namespace rummage {
namespace {

// Compared with the tile's name, not with a product id.
constexpr std::string_view MINI_BUNDLE_VISUAL_TAB_ID = "ShopBundle0";

bool IsOn(std::string_view key)
{
    return Config::instance().GetValue(key, false);
}

bool RemovesAds(std::string_view productId)
{
    return productId == ProductID::REMOVE_ADS || productId == ProductID::DOUBLE_PACK;
}

// Both products must still be purchasable: once either is not, the whole offer goes.
bool ShouldShowRemoveAdsOffers()
{
    Profile& profile = Profile::instance();
    return IsOn("store.showRemoveAdsOffers") && !profile.player().adsRemoved
        && StoreManager::CanPurchase(ProductID::DOUBLE_PACK) && StoreManager::CanPurchase(ProductID::REMOVE_ADS)
        && profile.segmentation().sourceSegment != SourceSegment::PAY;
}

// True once a purchase other than the two that remove ads is on record. all_of holds for an empty
// list, so a player with no purchases gets false; {removeAds} also gives false, {removeAds,
// beginnerBundle} gives true.
bool ShouldShowMiniBundle()
{
    return !std::ranges::all_of(
        Profile::instance().previousPurchases().purchases, RemovesAds, &PurchaseRecord::product);
}

OrderingType GetRVPriority()
{
    return IsOn("ads.rewardedVideo.storeRV.storeUseHighPriority") ? OrderingType::STORE_RV_HIGH
                                                                  : OrderingType::STORE_RV_LOW;
}

// Call it only when the store has products: the map's pointer is null before that. A product that
// pays no coins counts as 0.
int CoinsOf(std::string_view productId)
{
    const auto& coins = *StoreManager::idsToCoinsValue();
    const auto found = coins.find(productId);
    return found == coins.end() ? 0 : found->second;
}

// Classes a tile by its number of payouts: fewer than two make a coin pack, more make a bundle.
// The checks for the beginner's and the mini bundle are reached only with two payouts or more. A
// tile without a product is hidden.
OrderingElement OrderingOf(const StorePopupElement& tile)
{
    const StoreProduct* product = tile.product();
    if (!product)
        return {.element = &tile.object(), .isShown = false};

    OrderingElement ordering{OrderingType::BUNDLES, CoinsOf(product->id), &tile.object()};
    if (product->payouts.size() < 2) {
        ordering.orderType = OrderingType::COINS;
    } else if (product->id == ProductID::BEGINNER_BUNDLE) {
        ordering.orderType = OrderingType::BEGINNERS_BUNDLE;
        ordering.isShown = !BeginnerBundle::wasPurchased();
    } else if (tile.name() == MINI_BUNDLE_VISUAL_TAB_ID) {
        ordering.isShown = ShouldShowMiniBundle();
    }
    return ordering;
}

// The pointers lead into StoreHooks::offers, so use them at once and do not keep them.
std::vector<const ProductOffer*> OffersOf(const std::string& productId)
{
    std::vector<const ProductOffer*> offers;
    for (const auto& offer : StoreHooks::offers) {
        if (offer.value.sells(productId))
            offers.push_back(&offer.value);
    }
    return offers;
}

} // namespace

// The static setting wins when both are on. With both off, the main screen gets the full view and
// other places the compact one.
bool StoreContent::IsFullViewConfigured(bool onMainScreen)
{
    return IsOn("store.staticStoreEverywhere") || (onMainScreen && !IsOn("store.dynamicStoreEverywhere"));
}

void StoreContent::Init(Host host)
{
    m_host = std::move(host);
    m_scrollView = Bind<ScrollView>("Scroll View");
    m_carouselPlace = Bind("CarouselPlace");
    m_storeRVBundle = Bind<StoreRVBundle>("RewardedVideo");
    m_storeRVBundle->Init(*m_host.rewardOverlayPanel, m_host.onVideoGiftClaimed);
    const Ref<Object> tiles = Bind("FeatureTiles");
    // The feature tiles belong to the tab only; in the popup they are hidden and their hooks are
    // not called.
    tiles->setActive(!m_host.isPopup);
    if (!m_host.isPopup)
        StoreHooks::tiles.CallAll(*tiles);

    for (StorePopupElement* tile : object().GetAllInChildren<StorePopupElement>()) {
        tile->Init({this, &StoreContent::OnElementClicked});
        m_elements.emplace_back(tile);
    }
    Bind<Button>("MoreOffersButton")->OnClick.Subscribe(this, &StoreContent::OnMoreOffersClicked);
    for (const char* buttonName : {"WebShopButton", "WebShopGiftButton"}) {
        // Capturing the bare pointer is fine, since it points to a string literal, which lives as
        // long as the program.
        Bind<Button>(buttonName)->OnClick.Subscribe(this, [this, buttonName] {
            if (!acceptsInput())
                return;
            StoreReports::Interaction("button", name(), buttonName);
            WebShopManager::instance().GoToWebShop();
        });
    }
}

void StoreContent::Show(const Params& params)
{
    const auto* popup = object().GetInParents<Popup>();
    const bool isReturning = popup && popup->isReturning();
    // A missing parameter keeps the earlier value, so a view widened by OnMoreOffersClicked stays
    // full until an opener passes "isFullView".
    m_fullView = params.Get("isFullView", m_fullView);
    m_coinsNeeded = IsOn("store.dynamicExtendedMode") ? 0 : params.Get("coinsNeeded", m_coinsNeeded);
    // Covered by another popup, it told where it had been opened from as it hid; that is not told twice.
    if (!isReturning) {
        m_isTriggeredFromMainScreen = params.Get<bool>("isTriggeredFromMainScreen");
        m_isTriggeredFromGameScreen = params.Get<bool>("isTriggeredFromGameScreen");
    }
    m_openerAnalytics = params.Get<std::function<Json()>>("purchaseAnalytics");
    m_isPurchaseCompleted = false;

    // Dropped first, so that a second Show without a Hide between them does not leave two
    // subscriptions.
    StoreManager::OnProductsInitialized.Unsubscribe(this);
    StoreManager::OnProductsInitialized.Subscribe(this, &StoreContent::ShowCatalogue);
    if (m_carousel)
        m_carousel->OnStoreShow();
    ShowCatalogue();

    if (m_host.isPopup) {
        m_storeRVBundle->TrySendVideoFailedEvent();
        // Back from under another popup, it stays where it was scrolled to.
        if (!isReturning)
            m_scrollView->setOffset(Vec2(0));
    }
}

// Runs at every Show and again when the products arrive, which swaps the connecting overlay for
// the list.
void StoreContent::ShowCatalogue()
{
    Bind("ConnectingOverlay")->setActive(!StoreManager::hasProducts());
    m_scrollView->setActive(StoreManager::hasProducts());
    Refresh();
}

void StoreContent::Hide()
{
    StoreManager::OnProductsInitialized.Unsubscribe(this);
    StopCoroutine(m_snap);
    // Kept for the next OnFocused, which scrolls back to the top.
    m_resetPosition = true;
    if (m_carousel)
        m_carousel->OnStoreHide();
    // The exchanges clear both flags, so a page that is hidden, shown again on return and hidden
    // once more reports its opener only the first time.
    OnContentClosed.Raise(m_isPurchaseCompleted, std::exchange(m_isTriggeredFromMainScreen, false),
        std::exchange(m_isTriggeredFromGameScreen, false));
}

// The hooks run before the sale is read, so the page shows the sale as they leave it. The header
// is updated even without products; everything after it needs the catalogue.
void StoreContent::Refresh()
{
    StoreHooks::refreshed.CallAll();
    m_shownSale = StoreHooks::ActiveCoinSale();
    m_shownPercent = m_shownSale ? m_shownSale->percentMoreCoins() : 0;
    UpdateSaleHeader();
    if (!StoreManager::hasProducts())
        return;

    Bind("WebShopStoreElement")->setActive(WebShopManager::ShouldShowShopItem());
    // The factory may give no carousel; it is then asked again at the next refresh.
    if (!m_carousel)
        m_carousel = StoreHooks::carousel(
            *m_carouselPlace, m_host.isPopup, StorePopupElement::ClickCallback(this, &StoreContent::OnElementClicked));
    if (m_carousel)
        m_carousel->Refresh(false);
    for (const Ref<StorePopupElement>& tile : m_elements)
        tile->Refresh();
    m_storeRVBundle->UpdateRVButtons();
    RefreshOrdering();
}

// The percentage is compared as well as the pointer, because one sale object can change its bonus:
// from 20 to 30 percent counts as a change, no sale before and after does not.
bool StoreContent::hasSaleChanged() const
{
    const CoinSale* sale = StoreHooks::ActiveCoinSale();
    return sale != m_shownSale || (sale && sale->percentMoreCoins() != m_shownPercent);
}

void StoreContent::Update()
{
    // Not bound until Init has run.
    if (!m_scrollView)
        return;
    if (hasSaleChanged())
        Refresh();
    else if (m_shownSale)
        UpdateSaleHeader();

    // RefreshOrdering reads this state to decide whether the card takes part in the order.
    m_storeRVBundle->setActive(StoreRVManager::isStoreBannerUnlocked());
    if (m_carousel)
        m_carousel->Update();
    // The place is hidden when none of its children is active.
    m_carouselPlace->setActive(std::ranges::any_of(m_carouselPlace->children(), &Object::isActive));
}

void StoreContent::UpdateSaleHeader()
{
    Bind("Header")->setActive(!m_shownSale);
    Bind("SaleAwning")->setActive(m_shownSale);
    Bind("SaleHeader")->setActive(m_shownSale);
    if (!m_shownSale)
        return;

    // Both a sale without the callback and a callback that returns nothing mean no limit, and hide
    // the counter.
    const auto limit = m_shownSale->purchaseLimit ? m_shownSale->purchaseLimit() : std::nullopt;
    // Uses the recorded percentage, the one the tiles were refreshed with, while the timer below
    // is read live.
    Bind<Text>("SaleHeader/BonusText")->setText(StringManager::FormatString("storeSaleMoreCoins", m_shownPercent));
    Bind<Text>("SaleHeader/TimerText")->setText(TimeUtils::FormatTimeSpanMedium(m_shownSale->timeRemaining()));
    Bind("AvailableTimerContainer")->setActive(limit.has_value());
    if (limit) {
        Bind<Text>("AvailableText01")
            ->setText(StringManager::FormatString("generalStoreSalePurchasesLimit", limit->purchases, limit->limit));
    }
}

// The order

std::vector<OrderingElement> StoreContent::ListElements() const
{
    std::vector<OrderingElement> elements;
    for (const Ref<StorePopupElement>& tile : m_elements) {
        // These two products get no place of their own in the order; the single RemoveAdsOffers
        // element stands for the offer, and only in the full view.
        if (!RemovesAds(tile->productID()))
            elements.push_back(OrderingOf(*tile));
    }
    elements.push_back(
        {OrderingType::OTHER_BUNDLES, 0, Bind("RemoveAdsOffers"), m_fullView && ShouldShowRemoveAdsOffers()});
    return elements;
}

void StoreContent::RefreshOrdering()
{
    std::vector<OrderingElement> elements = ListElements();
    // Must come before the erase: elements dropped there are not touched by the last loop, so this
    // is where they get hidden.
    for (const OrderingElement& listed : elements)
        listed.element->setActive(listed.isShown);
    std::erase_if(elements, [](const OrderingElement& listed) { return !listed.isShown; });
    elements.push_back({GetRVPriority(), 0, &m_storeRVBundle->object(), m_storeRVBundle->isActive()});

    // Flipping the bundles has no effect in the extended mode.
    StoreOrdering::Sort(elements, IsOn("store.flipBundleOrder") && !IsOn("store.dynamicExtendedMode"));
    if (!m_fullView) {
        // A regular player has bought something and owns the beginner's bundle. With 3 purchases
        // including it the limit is 2 bundles; with 3 purchases but without it, or with none, it
        // is 1.
        const bool isRegular = SegmentationManager::totalPurchaseCount() > 0 && BeginnerBundle::wasPurchased();
        StoreOrdering::FilterBundlesAndCoins(elements,
            {.maxBundles = isRegular ? 2 : 1,
                .highest = GetHighestCoinsPurchased(),
                .tryCheapestCoinsPack = isRegular,
                .coinsNeeded = m_coinsNeeded});
    }

    // Moving each element to the end in turn leaves the siblings in sorted order: A, B, C are
    // appended one after another, and the coin packs and the button then follow them.
    for (const OrderingElement& listed : elements) {
        listed.element->setActive(listed.isShown);
        listed.element->SetAsLastSibling();
    }
    for (const char* last : {"CoinPacks", "MoreOffersButton"})
        Bind(last)->SetAsLastSibling();
    Bind("MoreOffersButton")->setActive(!m_fullView);
}

// The most coins in one earlier purchase, in the app or in the web shop; 0 when there is none or
// the store is set to ignore it. Purchases of 500 and 2000 coins and a web shop purchase of 3000
// give 3000.
int StoreContent::GetHighestCoinsPurchased() const
{
    int highest = 0;
    if (StoreManager::ignoreHighestCoinsPurchased())
        return highest;
    for (const PurchaseRecord& purchase : Profile::instance().previousPurchases().purchases) {
        // A product that no tile of this page sells is not counted.
        if (std::ranges::any_of(m_elements, [&](const auto& tile) { return tile->productID() == purchase.product; }))
            highest = std::max(highest, CoinsOf(purchase.product));
    }
    for (const WebShopPurchaseData& purchase : Profile::instance().webShop().previousPurchases)
        highest = std::max(highest, purchase.coinsPurchased);
    return highest;
}

// Scrolling

void StoreContent::OnFocused()
{
    // The request is used up even if the products have not arrived, while m_resetPosition, read
    // after the return below, waits for a later focus.
    const bool scrollsToRV = std::exchange(m_shouldScrollToRV, false);
    if (!StoreManager::hasProducts())
        return;
    m_storeRVBundle->TrySendVideoFailedEvent();
    // The exchange stands first so that the flag is cleared even when scrollsToRV alone would
    // decide.
    if (std::exchange(m_resetPosition, false) || scrollsToRV)
        m_scrollView->setOffset(Vec2(0));
    // With the high priority the page just stays at its top.
    if (scrollsToRV && GetRVPriority() == OrderingType::STORE_RV_LOW)
        m_snap = StartCoroutine(SnapToRVBundle());
}

Coroutine StoreContent::SnapToRVBundle()
{
    const Vec2 from = m_scrollView->offset();
    // Jumps to the target only to measure its offset. The loop sets the offset again before its
    // first wait, so the jump is not left standing for a frame.
    m_scrollView->CenterOn(*m_storeRVBundle->object().Get<RectTransform>());
    const Vec2 to = m_scrollView->offset();
    for (float time = 0; time < SNAP_ANIMATION_DURATION; time += Time::unscaledDeltaTime()) {
        m_scrollView->setOffset(Easing::Apply(from, to, time, SNAP_ANIMATION_DURATION, Easing::IN_OUT_EXPONENTIAL));
        co_await NextFrame();
    }
}

// Taps

bool StoreContent::acceptsInput() const
{
    // Taps are ignored during the purchase overlay and the three seconds of the snap.
    return !PurchaseLoadingOverlay::showing() && !isInSnapAnim();
}

void StoreContent::OnMoreOffersClicked()
{
    if (!acceptsInput())
        return;
    StoreReports::Interaction("button", ScreenManager::instance().currentScreenName(), "dynamicStoreMoreOffers");
    m_fullView = true;
    Refresh();
}

void StoreContent::OnElementClicked(const StoreProduct& product)
{
    if (!acceptsInput())
        return;
    // A tile must never sell at a bonus other than the one that it shows.
    if (hasSaleChanged())
        return Refresh();

    const std::string screen = ScreenManager::instance().currentScreenName();
    // Any screen with "main" in its name, in whatever case, is reported as "store"; others keep
    // their own name.
    const std::string source = Contains(ToLower(screen), "main") ? "store" : screen;
    StoreReports::Interaction("button", source, product.id);

    PurchaseContext context;
    std::vector<StorePayout> payouts;
    const std::vector<const ProductOffer*> offers = OffersOf(product.id);
    // The sale marks the purchase only if no offer sells the product; otherwise the offers below
    // decide.
    if (m_shownSale && offers.empty() && GetsCoinBonus(product.id))
        context.Set(m_shownSale->contextKey, true).Set("analytics", m_shownSale->analytics());
    // With several offers the last one that supplies a context, or payouts, wins.
    for (const ProductOffer* offer : offers) {
        if (offer->context)
            context = offer->context();
        if (offer->payouts)
            payouts = offer->payouts();
    }
    // Edited only after the loop, since an offer's context replaces the whole object and would
    // discard these entries.
    Json& analytics = context.Edit("analytics").Set("transactionSource", source);
    // The opener may overwrite the source set above, but not the store set, which is written after
    // it.
    if (m_openerAnalytics)
        analytics.SetAll(m_openerAnalytics());
    analytics.Set("storeSet", StoreManager::currentStoreSetAnalyticsId());

    // Set now, since a failure's popup hides the page before the result is handed over.
    m_isPurchaseCompleted = true;
    PurchaseHelper::Start(product.id, context, {this, &StoreContent::OnPurchaseComplete}, payouts);
}

// The offers and the active sales are told first, so that Refresh already shows what they changed;
// the host hears last, and of failures too.
void StoreContent::OnPurchaseComplete(bool success, const StoreProduct& product)
{
    if (success) {
        for (const ProductOffer* offer : OffersOf(product.id)) {
            if (offer->onPurchased)
                offer->onPurchased();
        }
        for (const auto& sale : StoreHooks::coinSales) {
            if (sale.value.onPurchased && sale.value.isActive())
                sale.value.onPurchased();
        }
    }
    Refresh();
    m_host.onPurchase(success);
}

} // namespace rummage
