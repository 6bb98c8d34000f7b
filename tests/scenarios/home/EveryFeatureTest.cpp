// The game's --every-feature switches on, through the remote configuration, what the driver's switches on in the
// built-in values, and the home screen shows the same.
#include "game/EveryFeature.h"
#include "config/Config.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "tests/driver/Driver.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

struct Seen {
    /// Each switch by its dotted key.
    Json switches = Json::Object();
    /// The side buttons that show unlocked.
    std::vector<std::string> buttons;
};

Seen HomeWith(DriverOptions options)
{
    options.profile = PlayerAtLevel(60);
    Driver game(std::move(options));
    game.Home();
    Seen seen;
    const Json switches = EveryFeatureOn();
    for (const auto& [key, on] : switches.members())
        seen.switches.Set(key, Config::instance().GetValue<bool>(key));
    for (const auto& filled : HomeHooks::buttons) {
        const HomePanelButtonBase* button = HomePanel::instance().GetButton(filled.name);
        if (button && button->isVisible() && !button->isLocked())
            seen.buttons.emplace_back(filled.name);
    }
    return seen;
}

TEST(EveryFeature, TheGameSwitchesOnRemotelyWhatTheDriverSwitchesOnAndTheAnswersFileWins)
{
    const Seen byDriver = HomeWith({.config = EveryFeatureOn()});
    for (const auto& [key, on] : byDriver.switches.members())
        EXPECT_TRUE(on.asBool()) << key;

    TempDir folder;
    const Seen byGame = HomeWith({.dataDir = folder.path(), .everyFeatureRemotely = true});
    EXPECT_EQ(byGame.switches.Dump(), byDriver.switches.Dump());
    EXPECT_EQ(byGame.buttons, byDriver.buttons);
    EXPECT_THAT(byGame.buttons, testing::Contains("juiceBar"));

    // RemoteConfig.json in the folder says the last word, and a start without the option keeps none of it, not even
    // offline, from the service's last answer.
    const Seen overruled = HomeWith({.dataDir = folder.path(),
        .remote = Json::Object({{"config_juiceBar_enabled", false}}),
        .everyFeatureRemotely = true});
    EXPECT_FALSE(overruled.switches["juiceBar.enabled"].asBool());
    EXPECT_TRUE(overruled.switches["seasonPass.enabled"].asBool());
    EXPECT_THAT(overruled.buttons, testing::Not(testing::Contains("juiceBar")));
    const Seen later = HomeWith({.dataDir = folder.path(), .offline = true});
    EXPECT_FALSE(later.switches["seasonPass.enabled"].asBool());
}

} // namespace
} // namespace rummage
