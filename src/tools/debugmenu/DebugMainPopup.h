// The root page of the debug menu: one entry for each page, in five groups, and a search over their titles and
// keywords. A tap on an entry opens its page in the window "debugEntry".
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugmenu/controls/DebugEntryControl.h"

#include <map>

namespace rummage {

class DebugMainPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Debug"; }
    bool showBackButton() const override { return false; }
    void Show(Object& parent, ShowToastCallback showToast, Popup::ClosedCallback closeCallback) override;

    /// Shows the entries whose page's title or keywords hold the trimmed, lower-cased text, as one card; all of them,
    /// in their groups, for the empty text.
    void ApplyFilter(std::string_view text);

    /// The entries in table order; for tests and the driver.
    const std::vector<Ref<DebugEntryControl>>& entries() const { return m_orderedEntries; }

protected:
    void CreateControls(Object& parent) override;

private:
    struct Entry {
        Ref<DebugEntryControl> row;
        DebugPage page;
        bool isTop;
        bool isBottom;
    };

    void AddEntry(
        Object& parent, DebugPage page, char32_t icon, DebugEntryControl::Color color, bool isTop, bool isBottom);
    void Open(const DebugPage& page);

    std::vector<Entry> m_entries;
    std::vector<Ref<DebugEntryControl>> m_orderedEntries;
    std::vector<Ref<Object>> m_spacers;
};

} // namespace rummage
