// The pager of sales at the top of the store and under a revive offer, which turns its pages by itself.
// It knows no sale: its pages come from SaleElements::sources.
#pragma once

#include "engine/core/Ref.h"
#include "features/sales/storesales/carousel/SaleElements.h"
#include "store/StoreHooks.h"

#include <functional>
#include <optional>

namespace rummage {

class ScrollView;

class SalesWrapper final : public StoreCarousel {
public:
    struct Host {
        SalePlace place;
        /// Runs the purchase.
        Callback<SaleOffer&> buy;
        /// Optional: the seconds that a purchase adds to the level.
        std::function<int()> extraTimeReward{};
    };

    SalesWrapper(Object& parent, Host host);

    void OnStoreShow() override { m_isShown = true; }
    void OnStoreHide() override { m_isShown = false; }
    void Refresh(bool forceRecreation) override;
    void Update() override;

private:
    struct Page {
        std::string templateName;
        Ref<Object> object;
    };

    /// What is on offer has changed: dealt now while shown, else at the next frame of the host.
    void OnSalesChanged(bool forceRecreation);
    /// A refresh waits for that frame, or for a screen on which sales are offered; true to make every page anew.
    void PostponeRefresh(bool forceRecreation) { m_dueRefresh = m_dueRefresh.value_or(false) || forceRecreation; }
    std::vector<SaleElement> Elements() const;
    void CreateElements(const std::vector<SaleElement>& elements);
    Ref<Object> TakePage(const SaleElement& element);
    void DestroyPages();
    void CreateToggles();
    void MarkPage(int page);
    void ArmAutoScroll();

    Host m_host;
    Ref<Object> m_saleContainer;
    Ref<ScrollView> m_pager;
    Ref<Object> m_paginationContainer;
    std::vector<Page> m_pages;
    /// Unscaled seconds; none while a finger or a move is under way.
    std::optional<float> m_timeBeforeAutoScroll;
    /// Between OnStoreShow and OnStoreHide.
    bool m_isShown = true;
    /// Whether a refresh that could not be done is still to do, and whether it makes every page anew.
    std::optional<bool> m_dueRefresh;
    Tracked m_lifetime;
};

} // namespace rummage
