#include "tests/driver/Commands.h"
#include "engine/Settings.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rummage {
namespace {

TEST(Commands, ALineThatCannotBeCarriedOutSaysWhatItLacks)
{
    Driver game;
    const std::pair<const char*, const char*> faults[] = {
        {"tap", "tap: needs NAME or PATH, or X Y in pixels from the top left"},
        {"show", "show: needs ID"},
        {"until  ", "until: needs ID"},
        {"shot", "shot: needs FILE.png"},
        {"link", "link: needs URL"},
        {"wait", "wait: needs SECONDS"},
        {"skip -3", "skip: needs one number, not below 0"},
        {"online maybe", "online: needs on or off"},
        {"jump", "jump: no such command"},
    };
    for (const auto& [line, error] : faults) {
        const Json answer = RunCommand(game, line);
        EXPECT_EQ(answer.Dump(), Json::Object({{"ok", false}, {"error", error}}).Dump()) << line;
    }
    EXPECT_EQ(RunCommand(game, "  home ").Dump(), Json::Object({{"ok", true}}).Dump());
}

/// Carries out the line, which must succeed, and answers what it answered.
Json Succeed(Driver& game, std::string_view line)
{
    Json answer = RunCommand(game, line);
    EXPECT_TRUE(answer["ok"].asBool()) << line << ": " << answer.Dump();
    return answer;
}

std::string ErrorOf(Driver& game, std::string_view line)
{
    return RunCommand(game, line)["error"].asString();
}

/// Those still to be picked.
int ClocksOnBoard()
{
    return static_cast<int>(std::ranges::count_if(Level::current()->board().items(),
        [](const Item* item) { return item->type() == ItemType::CLOCK && item->state() == Item::State::IDLE; }));
}

// Level 45 holds three clocks; cookies are among its goals.
TEST(Commands, PickTakesItemsOfOneKindAndWinLeavesThatKindOnTheBoard)
{
    Driver game{{.profile = PlayerAtLevel(45)}};
    Succeed(game, "play");
    ASSERT_EQ(ClocksOnBoard(), 3);
    const std::pair<const char*, const char*> faults[] = {
        {"pick", "pick: needs KIND [N]"},
        {"pick clock 0", "pick: needs a KIND and a count of 1 or more"},
        {"pick dragon", "pick: no item of the kind dragon is on the board: neither an item id nor a type"},
        {"win cookie", "win: the level cannot be won without its cookie: it is a goal"},
    };
    for (const auto& [line, error] : faults)
        EXPECT_EQ(ErrorOf(game, line), error) << line;

    EXPECT_EQ(Succeed(game, "pick clock 2")["left"].asInt(), 1);
    EXPECT_EQ(ClocksOnBoard(), 1);
    // The board is cleared as the level ends, so it is counted at the match that completes the goals.
    Tracked owner;
    int clocksAtLastMatch = -1;
    Level::OnMatch.Subscribe(owner, [&](Level&, const auto&) { clocksAtLastMatch = ClocksOnBoard(); });
    Succeed(game, "win CLOCK");
    EXPECT_EQ(Level::current()->state(), Level::State::VICTORY);
    EXPECT_EQ(clocksAtLastMatch, 1) << "the last clock was left alone";
}

TEST(Commands, TreeNamesThePictureThatEachImageShows)
{
    Driver game{{.profile = PlayerAtLevel(10)}};
    Succeed(game, "home");
    std::map<std::string, std::string> pictures;
    const Json tree = Succeed(game, "tree");
    for (const Json& object : tree["objects"].items()) {
        if (object.Has("picture"))
            pictures[object["path"].asString()] = object["picture"].asString();
    }
    const auto pictureOf = [&](std::string_view ending) {
        const auto found
            = std::ranges::find_if(pictures, [&](const auto& each) { return each.first.ends_with(ending); });
        return found == pictures.end() ? "" : found->second;
    };
    // The first of the store's bundles: which slot shows which booster.
    EXPECT_EQ(pictureOf("RewardsContainer01/Booster01/RewardIcon"), "Rewards/BoosterMagnetIcon");
    EXPECT_EQ(pictureOf("RewardsContainer01/Booster02/RewardIcon"), "Rewards/BoosterUndoIcon");
}

TEST(Commands, AskServerSpeaksAsThePlayerWhoseTokenTheServerChecks)
{
    Driver game{{.profile = PlayerAtLevel(10)}};
    Succeed(game, "home");
    const Json own = Succeed(game, "ask-server POST user/appopen_v6")["reply"];
    EXPECT_EQ(own["status"].asInt(), 200);
    EXPECT_EQ(own["body"]["data"]["teams"]["user_light_id"].asInt(), Profile::instance().teams().userLightId);
    EXPECT_NE(Profile::instance().teams().userLightId, 0);
    const Json forged = Succeed(game, R"(ask-server POST user/appopen_v6 {"token": "forged"})")["reply"];
    EXPECT_EQ(forged.Dump(), Json::Object({{"status", 401}, {"body", "unknown token"}}).Dump());
    EXPECT_EQ(ErrorOf(game, "ask-server POST"), "ask-server: needs a METHOD and a PATH");
    EXPECT_EQ(ErrorOf(game, "ask-server POST user/appopen_v6 [1]"),
        "ask-server: the body of a request to the game server is a JSON object");

    // Each request with its headers, and the value of a credential hidden.
    const Json requests = Succeed(game, "http")["requests"];
    int asked = 0;
    for (const Json& request : requests.items()) {
        EXPECT_TRUE(request["headers"].isObject()) << request.Dump();
        asked += request["url"].asString().ends_with("user/appopen_v6") && request["body"]["token"] == "forged";
        if (request["url"].asString().find("country") != std::string::npos) {
            EXPECT_TRUE(request["headers"]["HTTPS-OSTREL-AUTH"].asString().starts_with("<hidden")) << request.Dump();
        }
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(requests.Dump().find(Settings::COUNTRY_ACCESS_TEXT), std::string::npos);
}

TEST(Commands, ATapOnAWindowThatIsStillOpeningFailsAndSaysWhy)
{
    Driver game{{.profile = PlayerAtLevel(10)}};
    Succeed(game, "home");
    Succeed(game, "tap SettingsButton");
    EXPECT_EQ(
        ErrorOf(game, "tap CloseButton"), R"(tap: "settings" is on top but still appearing, and takes no input yet)");
    EXPECT_EQ(ErrorOf(game, "tap 270 585"), R"(tap: "settings" is on top but still appearing, and takes no input yet)");
    Succeed(game, "until settings");
    Succeed(game, "tap CloseButton");
    Succeed(game, "wait 0.5");
    EXPECT_EQ(game.top(), "mainScreen");
}

} // namespace
} // namespace rummage
