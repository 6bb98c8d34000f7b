// "Achievements": the player's standing with the phone's achievements service, the nine counters that the achievements
// follow, the timing of the daily connection count, and the achievements completed. Leaving the page lets the
// achievements hear the edited counters.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugValueControl;

class DebugAchievements : public DebugPopupBase {
public:
    std::string title() const override { return "Achievements"; }
    /// Refreshes every achievement, in place of the base's save: each counter was saved when it was set.
    void Hide() override;

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateUserRows(Object& parent);
    void CreateCounterRows(Object& parent);
    void CreateConnectRows(Object& parent);
    void CreateCompletedRows(Object& parent);
    /// Shows the counters again, and only them.
    void RefreshCounters();

    std::vector<Ref<DebugValueControl>> m_counters;
};

} // namespace rummage
