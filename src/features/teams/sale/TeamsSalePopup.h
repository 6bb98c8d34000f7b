// The popup "teamsSale": the time left in the period and the three offer cards. It takes "isFromMapIcon", true when
// the home button opened it. The store grants what is bought and the sale records it; the popup only shows it.
#pragma once

#include "app/windows/Popup.h"

#include <array>

namespace rummage {

class Animator;
class TeamsSaleElement;
class Countdown;
struct StoreProduct;

class TeamsSalePopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void OnElementClicked(const StoreProduct& product, int offerType);
    void OnPurchase(bool success);
    void UpdateConnectivityPanels();
    void LockCards(bool locked) { m_lockedElementsButton = locked; }

    Ref<Object> m_saleOffersContainer;
    Ref<Countdown> m_countdown;
    Ref<Animator> m_mainAnimator;
    Ref<Object> m_connectingOverlay;
    std::array<Ref<TeamsSaleElement>, 3> m_saleElementsArray;
    int m_offerType = 0;
    /// True while a purchase runs: the cards ignore taps.
    bool m_lockedElementsButton = false;
    bool m_refreshOnOnline = false;
    bool m_isFromMapIcon = false;
};

} // namespace rummage
