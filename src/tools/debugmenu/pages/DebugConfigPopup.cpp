/*
 * Lists the raw configuration entries in key order and narrows them by a search that ignores case.
 * The rows are built once and then shown or hidden by ApplyFilter, which also moves the rounded
 * corners to the first and last visible rows.
 */
#include "tools/debugmenu/pages/DebugConfigPopup.h"

#include "config/Config.h"
#include "engine/values/Strings.h"
#include "tools/debugmenu/controls/DebugSearchControl.h"
#include "tools/debugmenu/pages/DebugConfigPopupElement.h"

#include <algorithm>

namespace rummage {

void DebugConfigPopup::CreateControls(Object& parent)
{
    m_elements.clear();
    DebugSearchControl::Create(parent, [this](const std::string& text) { ApplyFilter(ToLower(text)); });
    std::vector<std::string> keys;
    for (const auto& [key, value] : Config::instance().rawEntries())
        keys.push_back(key);
    std::ranges::sort(keys);
    for (const std::string& key : keys)
        m_elements.emplace_back(DebugConfigPopupElement::Create(parent, key, false, false));
    // The rows were created with neither end marked; the empty filter shows them all and marks the
    // first and the last.
    ApplyFilter("");
}

void DebugConfigPopup::ApplyFilter(std::string_view text)
{
    std::vector<DebugConfigPopupElement*> shown;
    for (const Ref<DebugConfigPopupElement>& element : m_elements) {
        const bool isShown = text.empty() || ToLower(element->key()).find(text) != std::string::npos;
        element->object().setActive(isShown);
        // Ends left by the previous filter are cleared, as such a row may now be in the middle. A
        // single match becomes both top and bottom.
        element->setTop(false);
        element->setBottom(false);
        if (isShown)
            shown.push_back(element.get());
    }
    if (!shown.empty()) {
        shown.front()->setTop(true);
        shown.back()->setBottom(true);
    }
}

} // namespace rummage
