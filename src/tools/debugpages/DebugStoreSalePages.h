// The pages of the sales that change the store or run as simple timed offers: the star, flash, general store,
// seasonal store, remove-ads, inactive-payers and unlimited-lives sales.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugDatedList.h"

namespace rummage {

// Works on both sides of the star sale: the manager's state is shown read-only, while the dates,
// star counts and flags saved in the profile can be edited.
class DebugStarSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Star Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    void StartNew();
    void CreateProgressRows(Object& parent);
    void CreateFlagRows(Object& parent);
};

// Lists the configured flash sales and lets one be started by moving the clock to its start time.
class DebugFlashSalePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Flash Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateCurrentSaleRows(Object& parent);
    // Expects an id from the list; an empty or unknown one is ignored.
    void JumpTo(const std::string& saleId);

    // Kept as a member because button callbacks refresh its list long after CreateControls has
    // returned. They test the list for null first.
    DebugDatedList m_toggleGroup{SortOrder::DATE};
};

class DebugGeneralStoreSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "General Store Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    // Unlike the flash page's method, this one acts on an empty id too: it takes the clock back to
    // undisplaced time.
    void JumpTo(const std::string& eventId);
};

class DebugSeasonalStoreSalePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Seasonal Store Sale"; }

protected:
    void CreateControls(Object& parent) override;

private:
    // Ordered by name, where the flash page orders its list by date.
    DebugDatedList m_toggleGroup{SortOrder::NAME};
};

class DebugRemoveAdsSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Remove Ads Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugInactivePayersSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Inactive Payers Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugUnlimitedLivesSale : public DebugPopupBase {
public:
    std::string title() const override { return "Unlimited Lives Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
