// The fixture of the challenges' tests: a live level with every challenge, on a clock that the test sets.
#pragma once

#include "features/events/challenges/ChallengesFeature.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class ChallengeFixture : public FeatureFixture {
protected:
    void InstallFeatures() override { InstallChallenges(scene()); }

    /// The "challengeAction" of each "challenge" report since the last call.
    std::vector<std::string> TakeActions() { return TakeParameter("challenge", "challengeAction"); }
};

} // namespace rummage
