// The fixture of the colouring page's tests: a live level with the event switched on from the first level, on the
// shipped schedule, whose first window opens on the fixture's first day.
#pragma once

#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/ColoringPageFeature.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class ColoringFixture : public FeatureFixture {
protected:
    using Manager = ColoringPageEventManager;
    using Status = RevealEventStatus;

    void SetUp() override
    {
        Set("coloringEvent.enabled", true);
        Set("coloringEvent.minimumLevel", 1);
        Launch();
    }
    void InstallFeatures() override { InstallColoringPage(scene()); }

    static Manager& coloring() { return Manager::instance(); }
    static ProfileColoringPageEvent& saved() { return Manager::entry(); }

    /// The "challengeAction" of each "coloringPage" report since the last call.
    std::vector<std::string> TakeActions() { return TakeParameter("coloringPage", "challengeAction"); }

    /// The palette's first colour not yet unlocked.
    static Manager::ColorsDetails NextColor() { return coloring().GetAvailableColors().at(0); }
};

} // namespace rummage
