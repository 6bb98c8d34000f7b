// A pass's premium pass as a page of the sale carousels, in the store and on the loss popups. The purchase is the
// host's; the pass records it as the store completes it.
#pragma once

#include "features/sales/storesales/carousel/SaleElements.h"
#include "features/sales/storesales/widgets/SaleOffer.h"

#include <functional>
#include <string>

namespace rummage {

class PassBanner final : public SaleOffer {
public:
    struct Description {
        /// Names its page, and begins its templates: "SeasonPass" gives "SeasonPassStoreElement",
        /// "SeasonPassBannerTimeUp" and "SeasonPassBannerCollectorFull".
        std::string name;
        std::function<std::string()> productId;
        std::function<PurchaseContext()> context;
        std::function<TimeSpan()> timeLeft;
        /// Whether the offer stands: the pass runs and its premium pass is not owned.
        std::function<bool()> isActive;
    };

    explicit PassBanner(Description description) : m_description(std::move(description)) { }

    /// The page in that place, if the offer stands.
    static std::vector<SaleElement> ElementsOf(const Description& description, SalePlace place);

    std::string productId() const override { return m_description.productId(); }
    PurchaseContext context(bool) const override { return m_description.context(); }
    std::optional<TimeSpan> timeLeft() const override { return std::max(m_description.timeLeft(), TimeSpan()); }
    bool isOver() const override { return !m_description.isActive(); }

private:
    Description m_description;
};

} // namespace rummage
