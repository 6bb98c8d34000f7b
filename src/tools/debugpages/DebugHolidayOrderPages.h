// The pages of the holiday events, the juice bar, the pinata party and the cards shuffle: which event runs, with the
// clock brought into its window or towards its end, and the steps, fruits, bats and first-time help they keep.
#pragma once

#include "tools/debugpages/common/DebugScheduledEventPage.h"

namespace rummage {

/// "Holiday Challenge".
class DebugHolidayChallengePopup : public DebugScheduledEventPage {
public:
    std::string title() const override { return "Holiday Challenge"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Community Collection", a page without rows.
class DebugCommunityCollectionPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Community Collection"; }

protected:
    void CreateControls(Object&) override { }
};

/// "Juice Bar".
class DebugJuiceBarPopup : public DebugScheduledEventPage {
public:
    std::string title() const override { return "Juice Bar"; }

protected:
    void CreateControls(Object& parent) override;

private:
    /// Ten seconds before the running event's end.
    void EndCurrentEvent();
    void CreateItemSets(Object& parent);
};

/// "Pinata Party".
class DebugPinataPartyPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Pinata Party"; }

    /// Unlocks the party, ends the stored one and brings the clock to the start of the next window, unless that has
    /// begun already.
    static void StartNewEvent();

protected:
    void CreateControls(Object& parent) override;
};

/// "Cards Shuffle".
class DebugCardsShufflePopup : public DebugScheduledEventPage {
public:
    std::string title() const override { return "Cards Shuffle"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
