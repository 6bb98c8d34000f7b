// The store as a popup, over any screen or popup. After a purchase it thanks the player and closes.
//
//     StorePopup::Open({this, &Offer::OnStoreClosed}, {.coinsNeeded = price - coins, .uiLocation = name()});
#pragma once

#include "app/windows/Popup.h"
#include "engine/values/Json.h"

#include <functional>
#include <string>

namespace rummage {

class StoreContent;

struct StorePopupOptions {
    /// The compact view offers only what covers them.
    int coinsNeeded = 0;
    std::string uiLocation{};
    /// Whether leaving without a purchase may bring up the web shop's introduction.
    bool triggersWebShop = true;
    /// Optional: what the opener adds to the analytics of a purchase made from it, read at the purchase.
    std::function<Json()> purchaseAnalytics{};
};

/// Takes "isFullView", "coinsNeeded", "uiLocation", "isTriggeredFromMainScreen", "isTriggeredFromGameScreen" and
/// "purchaseAnalytics".
class StorePopup : public Popup {
public:
    /// The id to open it by: "store", or a running sale's own.
    static std::string GetCurrentPopup();
    /// In the view that the configuration gives the current screen.
    static void Open(const ClosedCallback& callback = {}, const StorePopupOptions& options = {});

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    /// Something that must be seen through lies over it.
    bool isBusy() const;
    void OnPurchase(bool success);

    Ref<Object> m_frame;
    Ref<StoreContent> m_storeContent;
};

} // namespace rummage
