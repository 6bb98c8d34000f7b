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

    /// The "challengeAction" of each "challenge" report since the last call.
    std::vector<std::string> TakeActions()
    {
        std::vector<std::string> actions;
        for (const Json& report : Take("challenge"))
            actions.push_back(report["challengeAction"].asString());
        return actions;
    }
};

} // namespace rummage
