/*
 * Turns the sale details document into a map of named looks and hands out template names from it.
 * Load fills the map, Find looks up one look by id, and TemplateFor then picks the template for
 * the place where the sale is shown. Pointers from Find lead into the map itself, so the looks
 * must outlive whoever holds them.
 */
#include "features/sales/storesales/segmented/SegmentedSaleUISets.h"

#include <algorithm>

namespace rummage {
namespace {

/// These show their store tab's banner in the store popup too, whatever the file says.
constexpr std::string_view SETS_WITH_ONE_TILE[]
    = {"default", "ftd1", "ftd2", "specialOffer1", "specialOffer2", "welcomeBack"};

} // namespace

const std::string& SegmentedSaleUISet::TemplateFor(SalePlace place) const
{
    // The order must follow the enumerators of SalePlace, which serve as the index: STORE_POPUP is
    // 2, so it picks storePopup.
    const std::string* const byPlace[] = {&overlay, &storeMainScreen, &storePopup, &timeUp, &collectorFull};
    return *byPlace[static_cast<size_t>(place)];
}

void SegmentedSaleUISets::Load(const Json& details)
{
    for (const auto& [id, set] : details["prefabsSets"].members()) {
        // For "ftd1", storePopup is read from "storeMainScreen", and the file's own "storePopup"
        // is ignored.
        const bool hasOneTile = std::ranges::count(SETS_WITH_ONE_TILE, id) > 0;
        m_sets[id] = {.overlay = set["overlay"].asString(),
            .collectorFull = set["collectorFull"].asString(),
            .timeUp = set["timeUp"].asString(),
            .storeMainScreen = set["storeMainScreen"].asString(),
            .storePopup = set[hasOneTile ? "storeMainScreen" : "storePopup"].asString(),
            .button = set["button"].asString(),
            .storePopupTitleString = set["storePopupTitleString"].asString()};
    }
}

const SegmentedSaleUISet* SegmentedSaleUISets::Find(std::string_view id) const
{
    const auto found = m_sets.find(id);
    // An empty id gives null even if the file has a set under an empty key.
    return found == m_sets.end() || id.empty() ? nullptr : &found->second;
}

std::vector<std::string> SegmentedSaleUISets::ids() const
{
    std::vector<std::string> ids;
    for (const auto& [id, set] : m_sets)
        ids.push_back(id);
    return ids;
}

} // namespace rummage
