// The fixture of tests that run against the stand-ins of the outside services, and read what those are given.
#pragma once

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsModule.h"
#include "analytics/services/EngineAnalytics.h"
#include "platform/analytics/StandIn.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/profile/ProfileTest.h"

#include <gmock/gmock.h>

namespace rummage {

class ServicesTest : public ProfileTest {
protected:
    ServicesTest()
    {
        StandIn::OnWritten.Subscribe(owner, [this](std::string_view, const Json& line) { lines.push_back(line); });
    }

    /// Starts the hub with the engine analytics gate open.
    void StartAnalytics()
    {
        profile().player().termsAccepted = true;
        scene().AddManager<EngineAnalytics>().OnCountryFound("US");
        Step();
        InstallAnalytics(scene());
        AnalyticsManager::instance().Init();
    }

    /// The journal lines of that operation, of whichever service.
    std::vector<Json> Calls(std::string_view call) const
    {
        std::vector<Json> found = lines;
        std::erase_if(found, [&](const Json& line) { return line["call"] != call; });
        return found;
    }

    /// The parameters of each event of that name.
    std::vector<Json> Events(std::string_view name, std::string_view call = "RecordEvent") const
    {
        std::vector<Json> events;
        for (const Json& line : Calls(call)) {
            if (line["name"] == name)
                events.push_back(line["params"]);
        }
        return events;
    }

    /// Each as "type: info".
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> warnings;
        for (const Json& warning : Events("warning"))
            warnings.push_back(warning["warningType"].asString() + ": " + warning["warningInfo"].asString());
        return warnings;
    }

    Tracked owner;
    std::vector<Json> lines;
};

} // namespace rummage
