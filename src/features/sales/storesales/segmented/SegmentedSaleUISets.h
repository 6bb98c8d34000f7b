// The looks that a segmented sale can name: for each, its templates and its title.
#pragma once

#include "features/sales/storesales/widgets/SaleOffer.h"

#include <map>
#include <string>
#include <vector>

namespace rummage {

struct SegmentedSaleUISet {
    /// Empty where a sale with this look is not shown.
    const std::string& TemplateFor(SalePlace place) const;

    std::string overlay;
    std::string collectorFull;
    std::string timeUp;
    std::string storeMainScreen;
    std::string storePopup;
    std::string button;
    /// The title of every banner; it may take the hours of an unlimited reward as {0}.
    std::string storePopupTitleString;
};

class SegmentedSaleUISets {
public:
    static constexpr std::string_view PATH = "JSON/SegmentedSaleDetails.json";

    void Load(const Json& details);
    /// Null for an unknown id.
    const SegmentedSaleUISet* Find(std::string_view id) const;
    /// Every set's id, in the order of ids as texts.
    std::vector<std::string> ids() const;

private:
    std::map<std::string, SegmentedSaleUISet, std::less<>> m_sets;
};

} // namespace rummage
