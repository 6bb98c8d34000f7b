// "Configuration": every configuration key with its raw value, sorted, each editable for the rest of the run; a search
// narrows the keys.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugConfigPopupElement;

class DebugConfigPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Configuration"; }

    /// Shows the rows whose key holds the lower-case text, as one card.
    void ApplyFilter(std::string_view text);

protected:
    void CreateControls(Object& parent) override;

private:
    std::vector<Ref<DebugConfigPopupElement>> m_elements;
};

} // namespace rummage
