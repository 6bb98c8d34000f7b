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

    void OnStoreShow() override;
    void OnStoreHide() override { m_shown.EndLife(); }
    void Refresh(bool forceRecreation) override;
    void Update() override;

private:
    struct Page {
        std::string templateName;
        Ref<Object> object;
    };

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
    Tracked m_lifetime;
    Tracked m_shown; ///< Owns what is subscribed from OnStoreShow to OnStoreHide.
};

} // namespace rummage
