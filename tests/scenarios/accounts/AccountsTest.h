// What the tests of accounts, links and invitations share: devices that take turns on one server, and the taps that
// lead into the settings.
#pragma once

#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "server/InProcessTransport.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {

class AccountsTest : public testing::Test {
protected:
    /// Each number is a device of its own. With a level, its player starts afresh there.
    DriverOptions OnDevice(int number, std::optional<int> level = {}) const
    {
        DriverOptions options;
        options.dataDir = m_world.path() / fmt::format("device{}", number);
        options.serverDatabase = m_world.path() / "server.db";
        options.seed = number;
        options.config = Json::Object({{"inviteFriends.minimumLevel", 3}});
        if (level)
            options.profile = PlayerAtLevel(*level);
        return options;
    }

    static void OpenSettings(Driver& game)
    {
        game.Home();
        TapInto(game, "SettingsButton", "settings");
    }

    static void TapInto(Driver& game, std::string_view button, std::string_view window)
    {
        game.Tap(button);
        game.Until(window);
    }

    static int Coins() { return Profile::instance().player().coins; }
    static int NextLevel() { return Profile::instance().progress().savedLevel + 1; }

private:
    TempDir m_world;
};

} // namespace rummage
