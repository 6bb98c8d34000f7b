// A sale's full-screen offer on the home screen, which runs the purchase and closes when the sale is over.
// Its template is one line: <SaleOverlay name="MySaleOverlay" color="teal" icon="emoji:🎁" string="mySaleTitle"/>
#pragma once

#include "features/sales/storesales/widgets/SaleView.h"

namespace rummage {

class HomePanel;

class SaleOverlay : public SaleView {
public:
    /// The panel refreshes its buttons when it has closed. Empty when there is no such template.
    static Ref<SaleOverlay> Create(
        HomePanel& panel, std::string_view templateName, std::shared_ptr<SaleOffer> offer, bool isFromMapIcon);

private:
    void Update() override;

    bool acceptsInput() const;
    void Buy();
    void OnPurchaseComplete(bool success);
    void OnPurchaseFeedbackPopupClosed();
    void Decline();
    void Close();

    /// All that is seen. The root stays active during a purchase, so that nothing automatic opens over it.
    Ref<Object> m_content;
    Ref<HomePanel> m_panel;
    bool m_isFromMapIcon = false;
};

} // namespace rummage
