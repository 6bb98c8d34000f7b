// "Purchases": the store purchases that the profile records, a reset of them, and the store's product ids copied.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugPurchasesPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Purchases"; }

    /// One line a product of the store, "index,id"; empty before the store knows its products.
    static std::string ProductList();

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
