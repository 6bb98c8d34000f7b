// The fixture of the profile's tests: the built-in configuration, a new profile, and the file as a person would see it.
#pragma once

#include "config/Config.h"
#include "profile/Profile.h"
#include "tests/support/EngineTest.h"

namespace rummage {

class ProfileTest : public EngineTest {
protected:
    ProfileTest() { Config::instance().Load(); }

    static Profile& profile() { return Profile::instance(); }

    /// Quits the game and starts it again.
    void Relaunch()
    {
        Restart();
        Config::instance().Load();
        Profile::Load();
    }

    /// What is saved under `key` after loading a document that holds only that entry.
    static Json Reloaded(std::string_view key, std::string_view entryText)
    {
        Profile::Reset();
        Profile::Deserialize(Json::Object().Set(key, Json::Parse(entryText)));
        return Profile::Serialize()[key];
    }
};

} // namespace rummage
