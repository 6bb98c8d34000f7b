// The fixture of the picture event's tests: a live level with the event switched on from the first level, on the
// shipped schedule, whose first window opens on the fixture's first day.
#pragma once

#include "features/events/pictures/picture/PictureEventFeature.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class PictureFixture : public FeatureFixture {
protected:
    using Manager = PictureEventManager;
    using Status = RevealEventStatus;

    void SetUp() override
    {
        Set("pictureEvent.enabled", true);
        Set("pictureEvent.minimumLevel", 1);
        Set("pictureEvent.targetItemsManipulationEnabled", false);
        Launch();
    }
    void InstallFeatures() override { InstallPictureEvent(scene()); }

    static Manager& pictures() { return Manager::instance(); }
    static ProfilePictureEvent& saved() { return Manager::entry(); }

    /// The "challengeAction" of each "pictureEvent" report since the last call.
    std::vector<std::string> TakeActions() { return TakeParameter("pictureEvent", "challengeAction"); }

    /// Takes the free first step and sees the start popup, as the first visit does.
    void Begin()
    {
        ASSERT_TRUE(pictures().HandleStartPopup());
        pictures().ApplyNewEventStarted();
        ASSERT_TRUE(pictures().TryToBuyStep(0));
    }
};

} // namespace rummage
