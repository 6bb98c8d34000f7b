// The fixture of the pinata party's tests: a live level with the party switched on, on a Saturday of its window.
#pragma once

#include "features/events/orders/pinata/BatRushManager.h"
#include "features/events/orders/pinata/PinataPartyFeature.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class PinataPartyFixture : public FeatureFixture {
protected:
    void SetUp() override
    {
        m_now = DateTime(2026, 12, 19, 12);
        Set("pinataParty.enabled", true);
        Set("pinataParty.minimumLevel", 1);
        Launch();
    }

    void InstallFeatures() override { InstallPinataParty(scene()); }

    static PinataPartyManager& party() { return PinataPartyManager::instance(); }
    static ProfilePinataParty& saved() { return PinataPartyManager::entry(); }
    static BatRushManager& rush() { return BatRushManager::instance(); }

    /// Wins a standard level as the game screen plays it, which notes the streak that it starts with.
    void WinLevel()
    {
        Start();
        level->stats().currentBatLevel = rush().currentLevel();
        Win();
    }

    /// Moves the clock on and lets the party look at it.
    void MoveTo(DateTime now)
    {
        m_now = now;
        Step();
    }
};

} // namespace rummage
