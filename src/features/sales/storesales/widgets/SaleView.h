// What a sale's overlay and its banners have in common: title, rewards, price, discount badge and countdown.
// The children are "Title", a SaleMainRewards, the RewardRow "RewardsContainer", "DiscountBadge" with
// "DiscountText", and "TimerContainer" with "TimerText".
#pragma once

#include "app/strings/StringManager.h"
#include "engine/scene/Component.h"
#include "features/sales/storesales/widgets/SaleOffer.h"

#include <memory>

namespace rummage {

class Text;

class SaleView : public Component, public IOnLanguageChangeable {
public:
    /// The most rewards that are shown beside the coins.
    static constexpr size_t MAX_UI_BOOSTS = 6;

    /// Reads everything from the offer again.
    void UpdateContent();

protected:
    void Show(std::shared_ptr<SaleOffer> offer, SalePlace place, Ref<Text> priceText);
    SaleOffer& offer() const { return *m_offer; }

    void Update() override;
    void OnLanguageChanged(const std::string&) override { UpdateContent(); }

private:
    void ShowRewards();
    void ShowCoins(int totalCoins);
    void UpdateTimer();

    std::shared_ptr<SaleOffer> m_offer;
    SalePlace m_place = SalePlace::OVERLAY;
    Ref<Object> m_timerContainer;
    Ref<Text> m_priceText;
};

} // namespace rummage
