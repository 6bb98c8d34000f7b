// The segmented sales page: a working list of sale entries, filled from the saved sales or from templates, edited one
// at a time, copied to and pasted from the clipboard, and handed to the game as remote configuration would.
#pragma once

#include "profile/sales/ProfileSegmentedSale.h"
#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugSaleRewardRows.h"

#include <memory>
#include <optional>

namespace rummage {

class DebugSegmentedSalesPopup;

/// The editor of one entry's offer, drawn into the page's content while the page is in its editor state. The edits
/// reach the working list only by "Back".
class DebugSegmentedSalePopup {
public:
    /// The store products that a sale can sell, in the order offered.
    static constexpr std::array<std::string_view, 19> PACKS{"segmentedSale05", "segmentedSale0", "segmentedSale1",
        "segmentedSale2", "segmentedSale3", "segmentedSale4", "segmentedSale5", "segmentedSale6", "segmentedSale7",
        "segmentedSale8", "segmentedSale9", "segmentedSale10", "segmentedSale11", "segmentedSale12", "segmentedSale13",
        "segmentedSale14", "segmentedSale19", "segmentedSale24", "segmentedSale29"};

    /// Copies the entry's offer and draws the rows at once.
    DebugSegmentedSalePopup(
        Object& contentContainer, DebugSegmentedSalesPopup& parent, const SegmentedSaleEntry& entry);

    /// {"id", "data"}: the edited offer without the player's state in it.
    Json Serialize() const;

private:
    void CreateControls();
    void CreateChoiceRows(Object& parent);
    void CreateParameterRows(Object& parent);

    Ref<Object> m_contentContainer;
    DebugSegmentedSalesPopup& m_parent;
    SegmentedSaleData m_data;
    DebugSaleRewardRows::Amounts m_rewards{};
};

class DebugSegmentedSalesPopup : public DebugPopupBase {
public:
    enum class State { Sales, Sale };

    std::string title() const override { return "Segmented Sales"; }
    bool OnButtonClicked(const std::string& name) override;

    /// "segmentedSale14" as "Segmented Sale 14".
    static std::string FormatSaleId(std::string_view id);
    /// A new entry of a template: no state, shown everywhere and often, ending two days from now.
    static SegmentedSaleEntry CreateEntry(const std::string& uiSetId, const std::string& productId, int minimumLevel,
        const DebugSaleRewardRows::Amounts& rewards, int timeLimit);

    /// The working list as the remote parameter carries it.
    std::string Serialize() const;

    /// The editor's offer replaces the edited entry's, and the list is shown.
    void OnSaleUpdated(const Json& json);
    /// The edited entry leaves the list, and the list is shown.
    void OnSaleRemoved();
    void ShowToast(const std::string& message) const { DebugPopupBase::ShowToast(message); }

    State state() const { return m_state; }
    const std::vector<SegmentedSaleEntry>& sales() const { return m_sales; }

protected:
    void CreateControls(Object& parent) override;

private:
    void LoadSales();
    void ShowSales();
    void ShowSale(size_t index);
    void CreateListRows(Object& parent);
    void CreateSaleRows(Object& parent);
    void CreateTemplateRows(Object& parent);
    void CreateClipboardRows(Object& parent);
    void CreatePurchasedRows(Object& parent);
    void Paste();
    void Rewind();
    void OnClosePressed(bool canceled);
    void ScrollToTop() const;

    std::vector<SegmentedSaleEntry> m_sales;
    State m_state = State::Sales;
    /// The index in the working list of the entry being edited.
    std::optional<size_t> m_sale;
    std::unique_ptr<DebugSegmentedSalePopup> m_editor;
};

} // namespace rummage
