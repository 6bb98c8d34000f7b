// The pages of the player's own challenges: which warm-up or weekly challenge runs, with the clock brought to its
// start, and the counters and switches of those two and of the pearl challenge.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"
#include "tools/debugpages/common/DebugDatedList.h"

namespace rummage {

/// "Warm Up Challenge".
class DebugWarmUpChallengePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Warm Up Challenge"; }

protected:
    void CreateControls(Object& parent) override;

private:
    void Choose(const std::string& eventId);

    DebugDatedList m_toggleGroup{SortOrder::NAME};
};

/// "Weekly Challenge".
class DebugWeeklyChallengePopup : public DebugPopupBase {
public:
    using SortOrder = DebugDatedList::SortOrder;

    std::string title() const override { return "Weekly Challenge"; }

    /// Starts the challenge at 11:00 on the day of its start, with the clock brought there. False, changing nothing,
    /// for an id that is empty or unknown, or a challenge without a date.
    static bool Choose(const std::string& challengeId);

protected:
    void CreateControls(Object& parent) override;

private:
    DebugDatedList m_toggleGroup{SortOrder::NAME};
};

/// "Pearl Challenge".
class DebugPearlChallengePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Pearl Challenge"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
