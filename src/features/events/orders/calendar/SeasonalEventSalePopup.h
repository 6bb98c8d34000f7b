// The popup of a seasonal event's sale, whichever layout the event names: its price, the time left in the sale's
// three days and the purchase. The sale records the purchase itself, by its context.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class SeasonalEventSalePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    bool IsIdle() const;
    void Buy();
    void OnPurchaseComplete(bool success);
    void OnPurchaseFeedbackPopupClosed();

    Ref<Object> m_content;
    bool m_isFromMapIcon = false;
};

} // namespace rummage
