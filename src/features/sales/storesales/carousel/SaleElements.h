// How an offer gets a page in the carousels of the store and the loss popups.
//
//     SaleElements::sources.Fill("mySale", [](SalePlace) -> std::vector<SaleElement> { … });
//     SaleElements::RefreshOn(manager.OnStatusChanged, manager);
//
// Its purchase is then the host's, so it also fills StoreHooks::offers and ReviveHooks::sales.
#pragma once

#include "base/SlotList.h"
#include "engine/core/Event.h"
#include "features/sales/storesales/widgets/SaleOffer.h"

#include <memory>
#include <string>
#include <vector>

namespace rummage {

struct SaleElement {
    /// Names its page, which is kept for as long as an element has this name.
    std::string gameObjectName;
    /// With a SaleBanner on its root.
    std::string templateName;
    std::shared_ptr<SaleOffer> offer;
};

namespace SaleElements {

/// What each kind has on offer in that place now, in the order of the pages. The season pass answers in its first slot
/// for a player who has bought anything, and in its second for the others.
inline SlotList<std::vector<SaleElement>(SalePlace)> sources{"SaleElements::sources",
    {"segmentedSale", "seasonPassForPayers", "beginnerBundle", "levelPass", "seasonPass", "inactivePayersSale",
        "removeAdsSale", "flashSale"}};

/// Some source would answer otherwise now.
inline Event<> OnChanged;

inline void RefreshOn(auto& event, const Owner& owner)
{
    event.Subscribe(owner, [] { OnChanged.Raise(); });
}

} // namespace SaleElements
} // namespace rummage
