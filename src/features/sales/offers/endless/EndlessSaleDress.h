// How an occasion dresses the weekly endless sale: another popup of the same sale, and another icon on its button.
//
//     EndlessSaleDress::dresses.Fill("seasonalEvent", [] { return std::optional(EndlessSaleDress{...}); });
#pragma once

#include "base/SlotList.h"

#include <optional>
#include <string>

namespace rummage {

struct EndlessSaleDress {
    /// Listed as an EndlessSalePopup, opened in place of "endlessSale"; empty keeps that.
    std::string popupID{};
    /// What the dressed popup's purchases report as "saleSeasonalName".
    std::string seasonalID{};
    /// The template of the button's icon in place of its own; empty keeps that.
    std::string buttonIcon{};

    /// The first that answers dresses the sale, asked whenever it opens or its button refreshes.
    static inline SlotList<std::optional<EndlessSaleDress>()> dresses{"EndlessSaleDress::dresses", {"seasonalEvent"}};

    /// What dresses it now; all empty when nothing does.
    static EndlessSaleDress Current() { return dresses.First().value_or(EndlessSaleDress{}); }
};

} // namespace rummage
