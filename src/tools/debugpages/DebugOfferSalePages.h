// The pages of the multi-step and themed offers: the chain, custom endless, endless, food truck, pick-one and
// mix-and-match sales.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugDatedList.h"

namespace rummage {

// A forward declaration is enough for the Ref member below; the source file includes the full
// type.
class DebugValueControl;

class DebugChainSalePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Chain Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    // Starts the edition with its item count and chain purchases cleared; does nothing if the id
    // is empty or unknown or the clock cannot be moved.
    void JumpTo(const std::string& saleId);

    DebugDatedList m_toggleGroup{SortOrder::DATE};
    // Null until CreateControls has built the row, so it has to be checked before use.
    Ref<DebugValueControl> m_itemsCollected;
};

class DebugCustomEndlessSalePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Custom Endless Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    // The last part of CreateControls. The row that jumps to the end is added only if the sale is
    // ACTIVE while the page is built.
    void CreateSaleRows(Object& parent);

    DebugDatedList m_toggleGroup{SortOrder::NAME};
};

class DebugEndlessSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Endless Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugFoodTruckSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Food Truck Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugPickOneSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Pick One Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    // The margin is how long before the start the clock lands, zero for the start itself.
    void StartAtMargin(const std::string& toast, TimeSpan margin);
};

class DebugMixAndMatchSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Mix And Match Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
