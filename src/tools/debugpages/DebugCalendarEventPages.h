// The pages of the calendar events: the seasonal events, the countdown week and the birthday week.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugDatedList.h"

namespace rummage {

class DebugValueControl;

class DebugSeasonalEventsPopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Seasonal Events"; }

protected:
    void CreateControls(Object& parent) override;

private:
    void ResetEvents();
    /// Starts the event of `id` now, with its sale to be bought again; an id no longer scheduled does nothing.
    static void Pick(const std::string& id);

    DebugDatedList m_toggleGroup{SortOrder::DATE};
};

class DebugCountdownEventWeek : public DebugPopupBase {
public:
    std::string title() const override { return "Countdown Event Week"; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugBirthdayWeek : public DebugPopupBase {
public:
    std::string title() const override { return "Birthday Week"; }

protected:
    void CreateControls(Object& parent) override;

private:
    Ref<DebugValueControl> m_lastDayCollected;
    Ref<DebugValueControl> m_lastYearCollected;
};

} // namespace rummage
