// The popup "inAppPurchaseOffer", which sells the double pack.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class InAppPurchaseOfferPopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params&) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

private:
    void Buy();
    void OnPurchaseComplete(bool success);
    void OnFeedbackClosed();

    Ref<Object> m_frame;
};

} // namespace rummage
