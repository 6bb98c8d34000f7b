// The fixture of the races' tests: a live level in a bare scene with the economy, the avatars and both races, on a
// server clock that the test sets and can lose, with a record of the analytics events.
#pragma once

#include "features/events/races/RacesFeature.h"
#include "gameflow/GameScreenHooks.h"
#include "social/avatars/AvatarManager.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class RaceFixture : public FeatureFixture {
protected:
    void InstallFeatures() override
    {
        scene().AddManager<AvatarManager>();
        InstallRaces(scene());
    }

    void Lose()
    {
        Start();
        GameScreenHooks::levelLost.CallAll();
    }

    /// The values of "parameter" in the reports named `name` since the last call.
    std::vector<std::string> Take(const std::string& name, std::string_view parameter)
    {
        std::vector<std::string> values;
        for (const Json& report : reports->byName[name])
            values.push_back(report[parameter].isString() ? report[parameter].asString() : report[parameter].Dump());
        reports->byName.erase(name);
        return values;
    }
};

} // namespace rummage
