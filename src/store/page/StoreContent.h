// The store page, as the main screen's tab and inside the store popup: the piece StorePage.
// The full view lists everything; the compact view picks a few offers by the coins needed and by earlier purchases.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "store/StoreHooks.h"
#include "store/page/StoreOrdering.h"

#include <functional>
#include <memory>
#include <vector>

namespace rummage {

class ScrollView;
class StorePopupElement;
class StoreRVBundle;

class StoreContent : public Component {
public:
    struct Host {
        bool isPopup = false;
        /// After every purchase started from the page, with its success.
        Callback<bool> onPurchase{};
        /// Fills the screen; the video's gift opens under it.
        Ref<Object> rewardOverlayPanel{};
        Callback<> onVideoGiftClaimed{};
    };

    /// (isPurchaseCompleted, isTriggeredFromMainScreen, isTriggeredFromGameScreen)
    static inline Event<bool, bool, bool> OnContentClosed;

    /// Whether the configuration asks for the full view in the main screen, or elsewhere.
    static bool IsFullViewConfigured(bool onMainScreen);

    void Init(Host host);
    /// Takes "isFullView" and "coinsNeeded", which otherwise stay as they were, the two "isTriggeredFrom…" flags, and
    /// "purchaseAnalytics" (a std::function<Json()>): what the opener adds to a purchase's analytics.
    void Show(const Params& params);
    void Hide();
    void Refresh();

    /// The tab has come into view.
    void OnFocused();
    /// The next focus scrolls to the video's card.
    void ScrollToRVBundle() { m_shouldScrollToRV = true; }
    /// The page is on its way there, and takes no input.
    bool isInSnapAnim() const { return static_cast<bool>(m_snap); }

private:
    /// Seconds.
    static constexpr float SNAP_ANIMATION_DURATION = 3;

    void Update() override;
    void ShowCatalogue();
    bool hasSaleChanged() const;
    void UpdateSaleHeader();
    std::vector<OrderingElement> ListElements() const;
    void RefreshOrdering();
    int GetHighestCoinsPurchased() const;
    Coroutine SnapToRVBundle();

    bool acceptsInput() const;
    void OnMoreOffersClicked();
    void OnElementClicked(const StoreProduct& product);
    void OnPurchaseComplete(bool success, const StoreProduct& product);

    Host m_host;
    std::vector<Ref<StorePopupElement>> m_elements;
    std::unique_ptr<StoreCarousel> m_carousel;
    Ref<Object> m_carouselPlace;
    Ref<ScrollView> m_scrollView;
    Ref<StoreRVBundle> m_storeRVBundle;
    Ref<Routine> m_snap;
    /// The sale that the header and the tiles show.
    const CoinSale* m_shownSale = nullptr;
    int m_shownPercent = 0;
    bool m_fullView = true;
    int m_coinsNeeded = 0;
    bool m_resetPosition = false;
    bool m_shouldScrollToRV = false;
    bool m_isTriggeredFromMainScreen = false;
    bool m_isTriggeredFromGameScreen = false;
    std::function<Json()> m_openerAnalytics;
    bool m_isPurchaseCompleted = false;
};

} // namespace rummage
