// The pages of the rewards that follow the player's progress and absence: the welcome back, the daily bonus, the star
// and level chests with star rise, the item packs and the seasonal level counters.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugDatedList.h"

namespace rummage {

class DebugLabelControl;

/// "Welcome Back".
class DebugWelcomeBackPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Welcome Back"; }

    /// "-" without a known end of the last session, else the whole days from it to the game's time.
    static std::string DaysAgoText();
    /// "None" while no ease is set or it is locked, else the level, counted from 1, at which it began.
    static std::string EasingStartText();

protected:
    void CreateControls(Object& parent) override;

private:
    Ref<DebugLabelControl> m_easingLevelLabel;
};

/// "Daily Bonus".
class DebugDailyBonusPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Daily Bonus"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Chests": the star chest, the level chest and star rise.
class DebugChestsPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Chests"; }
    std::set<std::string> keywords() const override { return {"star chest", "level chest"}; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Items Packs".
class DebugItemsPacksPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Items Packs"; }

    /// Forgets every pack but the first, claimed and presented, and takes the packs' level back to their start.
    static void ResetItemPacks();

protected:
    void CreateControls(Object& parent) override;
};

/// "Level Counters".
class DebugLevelCounterPopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Level Counters"; }

    /// Brings the clock to the counter's start and makes it current. False, changing nothing, for an id that is empty
    /// or unknown, or a counter without a date.
    static bool Choose(const std::string& counterId);

protected:
    void CreateControls(Object& parent) override;

private:
    DebugDatedList m_toggleGroup{SortOrder::DATE};
};

} // namespace rummage
