/*
 * Shows an offer as a banner and passes taps on its buy button to the caller, leaving the purchase
 * to it.
 */
#include "features/sales/storesales/widgets/SaleBanner.h"

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

namespace rummage {

void SaleBanner::Init(std::shared_ptr<SaleOffer> offer, SalePlace place, Callback<SaleOffer&> onBuyClicked)
{
    Event<>& onClick = Bind<Button>("SaleBuyButton")->OnClick;
    // Dropping the earlier handler lets Init run again without one tap buying twice.
    onClick.Unsubscribe(this);
    // The handler copies the pointer, so this must come before the offer is moved into Show.
    onClick.Subscribe(this, [offer, onBuyClicked] { onBuyClicked(*offer); });
    Show(std::move(offer), place, Bind<Text>("SaleBuyButton/Label"));
}

void SaleBanner::ShowExtraTime(int seconds)
{
    Bind("ExtraTimeContainer")->setActive(seconds >= 1);
    Bind<Text>("BannerExtraTimeText")->setText(StringManager::FormatString("bannerExtraTime", seconds));
}

} // namespace rummage
