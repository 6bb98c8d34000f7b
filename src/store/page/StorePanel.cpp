/*
 * Shows or hides the store page as its tab comes into view or leaves it, and switches the store
 * counter along with it.
 */
#include "store/page/StorePanel.h"

#include "economy/counters/LivesCoinsCounterBridge.h"
#include "store/StoreReports.h"

namespace rummage {

void StorePanel::UserScrolledToPanel(bool isStorePanel)
{
    // m_isFocused still holds the previous state here, so staying on the tab reports no second
    // swipe.
    if (isStorePanel && !m_isFocused && !didNotUsedSwipe)
        StoreReports::Interaction("swipe", name(), "mainStore");
    m_isFocused = isStorePanel;

    if (isStorePanel) {
        Show({{"isFullView", StoreContent::IsFullViewConfigured(true)}, {"coinsNeeded", 0},
            {"isTriggeredFromMainScreen", true}});
        m_storeContent->OnFocused();
    } else {
        Hide();
    }
    LivesCoinsCounterBridge::ShowStoreCounter(isStorePanel);
}

} // namespace rummage
