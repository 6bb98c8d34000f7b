// Achievements played by taps: counters that play moves, a tier reached, its badge shown once, and the phone's
// achievements service and the game server told.
#include "engine/io/Files.h"
#include "features/teams/TeamsManager.h"
#include "platform/PlatformAchievements.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/social/ProfileAchievements.h"
#include "tests/driver/Driver.h"
#include "tests/driver/Steps.h"

#include <gmock/gmock.h>

#include <sstream>

namespace rummage {
namespace {

using testing::ElementsAre;

// The game is built, restarted and brought home in the constructor, so each test body starts on
// the main screen at level 20 and sets the counters it needs itself.
class AchievementsPlay : public testing::Test {
protected:
    AchievementsPlay()
    {
        DriverOptions options{.profile = PlayerAtLevel(20)};
        // Tutorials, the daily bonus and the chests are off, so that they do not come between a
        // test's taps and the badge.
        options.config = Json::Object({{"achievements.enabled", true}, {"tutorials.inGameEnabled", false},
            {"dailyBonus.enabled", false}, {"chests.starChestEnabled", false}, {"chests.levelChestEnabled", false}});
        game.emplace(std::move(options));
        // The data directory is known only once the driver exists, so the signed-in user is
        // written after the first start, and the restart gives the game a start with that file in
        // place.
        Files::WriteAt(game->dataDir() / "services/achievements.json",
            R"({"user": {"id": "p-1", "name": "Pat", "authenticated": true}})");
        game->Restart();
        game->Home();
    }

    // Asked of the profile anew at each call, so no reference is held across a restart.
    static ProfileAchievements& counters() { return Profile::instance().achievements(); }

    // The qualified name is needed: inside the class the plain name finds this method, which takes
    // no argument and hides the free function.
    void WinALevel() { rummage::WinALevel(*game); }

    /// "id percent" of each progress that the service heard.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> reports;
        // The journal holds one JSON object a line. With nothing to read, the text is empty and so
        // is the list.
        std::istringstream lines(Files::ReadAt(game->dataDir() / PlatformAchievements::JOURNAL).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const Json call = Json::Parse(line);
            if (call["call"] == "ReportProgress")
                reports.push_back(call["id"].asString() + " " + call["percent"].asString());
        }
        return reports;
    }

    std::optional<Driver> game;
};

TEST_F(AchievementsPlay, ATierReachedByAVictoryShowsItsBadgeOnceAndIsReported)
{
    // One short of the tier: the win makes it 10, which completes levels1 and is reported as 20
    // percent of levels2.
    counters().levels.count = 9;
    counters().stars.count = 0;
    // Drops the requests of the start, so that the badges found below were sent after this point.
    game->TakeRequests();
    WinALevel();
    game->WaitFor("the badge", [&] { return game->IsVisible("BadgeAchievedOverlay"); });
    EXPECT_EQ(game->TextOf("Tier/Label"), "Tier 1");
    game->Wait(2);
    game->Tap("ContinueButton");
    game->WaitFor("the badge to go", [&] { return !game->IsVisible("BadgeAchievedOverlay"); });

    EXPECT_EQ(counters().levels.count, 10);
    EXPECT_GT(counters().stars.count, 0);
    EXPECT_THAT(counters().levels.completedIDs, ElementsAre("levels1"));
    // Both are searched for instead of comparing the whole list, as other counters, such as the
    // stars, may report in the same win.
    const std::vector<std::string> reports = Reports();
    EXPECT_NE(std::ranges::find(reports, "levels1 100"), reports.end());
    EXPECT_NE(std::ranges::find(reports, "levels2 20"), reports.end());

    // Each match replaces the one before, so the last update sent is the one checked.
    Json badges;
    const Json requests = game->TakeRequests();
    for (const Json& request : requests.items()) {
        if (request["path"].asString().ends_with("update/badges"))
            badges = request["body"]["badges"];
    }
    EXPECT_EQ(badges["levels"], 1);
    // The server is told tiers, not counts: the levels stand at 10 and send 1, the stars are above
    // 0 and still send 0.
    EXPECT_EQ(badges["stars"], 0);

    // Counted because the checks inside the loop would also pass if no event came.
    int achieved = 0;
    const Json events = game->TakeEvents();
    for (const Json& event : events.items()) {
        if (event["name"] == "achievements") {
            ++achieved;
            EXPECT_EQ(event["params"]["achievementId"], "levels1");
            EXPECT_EQ(event["params"]["achievementTier"], 1);
            EXPECT_EQ(event["params"]["socialConnected"], true);
        }
    }
    EXPECT_EQ(achieved, 1);

    game->Restart();
    game->Home();
    game->Wait(1);
    EXPECT_FALSE(game->IsVisible("BadgeAchievedOverlay"));
    EXPECT_THAT(counters().levels.completedIDs, ElementsAre("levels1"));
}

TEST_F(AchievementsPlay, BoostersCountAndDaysInARowGrowUntilADayIsMissed)
{
    // Gives the button a booster to spend.
    Profile::instance().player().shuffles = 2;
    game->Play();
    game->Tap("ShuffleButton");
    game->Wait(3);
    EXPECT_EQ(counters().fan.count, 1);
    game->Home();
    const DateTime first = counters().lastConnectIncrease;
    EXPECT_EQ(counters().connect.count, 0);

    // More than one day but less than two, so the row grows, from 0 to 1 and then to 2.
    game->Skip(25 * 3600);
    game->Home();
    EXPECT_EQ(counters().connect.count, 1);
    game->Skip(25 * 3600);
    game->Home();
    EXPECT_EQ(counters().connect.count, 2);
    EXPECT_GT(counters().lastConnectIncrease, first);
    // More than two days, so a whole calendar day is passed over, and the count falls to 0 instead
    // of starting at 1.
    game->Skip(49 * 3600);
    game->Home();
    EXPECT_EQ(counters().connect.count, 0);
}

TEST_F(AchievementsPlay, ATeamIsJoinedOnceHoweverManyAndEachLifeSentCounts)
{
    // The signals are raised directly, with no team behind them. Three joins leave a count of 1,
    // while two lives sent count 2.
    for (int joins = 0; joins < 3; ++joins)
        TeamsManager::OnJoined.Raise();
    TeamsManager::OnHelpSent.Raise();
    TeamsManager::OnHelpSent.Raise();
    EXPECT_EQ(counters().partOfATeam.count, 1);
    EXPECT_EQ(counters().sendHearts.count, 2);
    EXPECT_THAT(counters().partOfATeam.completedIDs, ElementsAre("partOfATeam1"));
}

} // namespace
} // namespace rummage
