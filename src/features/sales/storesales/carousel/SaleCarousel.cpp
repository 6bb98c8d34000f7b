/*
 * Puts the sales carousel into the store and the revive popup through their hooks. Both makers
 * build the same SalesWrapper and differ in the place they name and in how a tap buys: the store
 * passes a product to its click callback, the revive popup buys the offer itself. The beginner
 * bundle is added as one more source of elements.
 */
#include "features/sales/storesales/carousel/SaleCarousel.h"

#include "backend/FeatureManagerBase.h"
#include "config/Config.h"
#include "features/sales/storesales/carousel/SalesWrapper.h"
#include "gameflow/revive/ReviveHooks.h"
#include "gameflow/revive/ReviveOfferPopup.h"
#include "store/StoreManager.h"
#include "store/page/BeginnerBundle.h"

namespace rummage {
namespace {

std::unique_ptr<StoreCarousel> MakeStoreCarousel(Object& place, bool isPopup, Callback<const StoreProduct&> onClick)
{
    // The callback is captured by value, as the carousel outlives this call. An offer whose
    // product is not in the catalogue does nothing, and OnBuying is not called for it.
    const auto buy = [onClick](SaleOffer& offer) {
        if (const StoreProduct* product = StoreManager::FindProduct(offer.productId())) {
            offer.OnBuying();
            onClick(*product);
        }
    };
    return std::make_unique<SalesWrapper>(
        place, SalesWrapper::Host{isPopup ? SalePlace::STORE_POPUP : SalePlace::STORE_TAB, {place, buy}});
}

std::unique_ptr<StoreCarousel> MakeReviveCarousel(Object& place, ReviveOfferPopup& popup)
{
    // The popup is captured by reference, here and for the extra time below, so it has to outlive
    // the carousel.
    const auto buy = [&popup](SaleOffer& offer) {
        offer.OnBuying();
        popup.Buy(offer.productId(), offer.context(false), offer.payouts());
    };
    // Any type other than TIME_UP counts as a full collector.
    const SalePlace where = popup.type() == PopupType::TIME_UP ? SalePlace::TIME_UP : SalePlace::COLLECTOR_FULL;
    return std::make_unique<SalesWrapper>(
        place, SalesWrapper::Host{where, {popup, buy}, [&popup] { return popup.extraTimeReward(); }});
}

class BeginnerBundleOffer final : public SaleOffer {
public:
    std::string productId() const override { return ProductID::BEGINNER_BUNDLE; }
    PurchaseContext context(bool) const override { return BeginnerBundle::Analytic(); }
};

/// The store shows the bundle in a section of its own.
std::vector<SaleElement> BeginnerBundleElements(SalePlace place)
{
    // Off unless the config turns it on, since the flag defaults to false; the level defaults to
    // 0.
    const Config& config = Config::instance();
    const bool isActive = IsLossPopup(place) && config.GetValue("beginnersBundle.showInLostPopup", false)
        && StoreManager::FindProduct(ProductID::BEGINNER_BUNDLE) && !BeginnerBundle::wasPurchased()
        && FeatureManagerBase::HasReachedLevel(config.GetValue("beginnersBundle.minimumLevel", 0));
    if (!isActive)
        return {};
    return {{"beginner bundle", "BeginnerBundleBanner", std::make_shared<BeginnerBundleOffer>()}};
}

} // namespace

void InstallSaleCarousel()
{
    StoreHooks::carousel.Fill(MakeStoreCarousel);
    ReviveHooks::carousel.Fill(MakeReviveCarousel);

    SaleElements::sources.Fill("beginnerBundle", BeginnerBundleElements);
}

} // namespace rummage
