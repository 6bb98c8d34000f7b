// The double pack: coins and an end to the ads. Decides when its popup opens by itself and whether its button shows.
#pragma once

#include "base/managers/ManagerBase.h"
#include "store/StoreProduct.h"

#include <optional>

namespace rummage {

class InAppPurchaseOfferManager : public ManagerBase, public Singleton<InAppPurchaseOfferManager> {
public:
    static constexpr const char* PRODUCT_ID = ProductID::DOUBLE_PACK;

    void Init() override { m_initialized = true; }

    /// The level from which the home button shows, as the player counts levels.
    static int buttonUnlockLevel();
    static bool IsMapButtonAvailable();

    bool IsGoingToShowPopup() const;
    /// True when the popup is due, which it then is no more at this level in this run.
    bool HandleOffer();
    /// Opens the popup over the home panel.
    static void ShowPopup();

private:
    std::optional<int> m_popupShownLevel;
};

} // namespace rummage
