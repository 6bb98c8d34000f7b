// The fixture of the challenges' tests: a live level with every challenge, on a clock that the test sets.
#pragma once

#include "features/events/challenges/ChallengesFeature.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class ChallengeFixture : public FeatureFixture {
protected:
    void InstallFeatures() override { InstallChallenges(scene()); }

    /// The reports named `name` since the last call.
    std::vector<Json> Take(const std::string& name)
    {
        std::vector<Json> taken = std::move(reports->byName[name]);
        reports->byName.erase(name);
        return taken;
    }
};

} // namespace rummage
