/*
 * Runs command lines through RunCommand and compares the JSON they answer: ok true when a line is
 * carried out, or ok false with an error text. Each test makes a Driver of its own, and its lines
 * act on the state that the lines before them left, so their order matters. Succeed carries the
 * lines that must work, and ErrorOf fetches the text of those that must fail. Several tests then
 * look past the answer, at the level, the profile or the popups, to see that the game did what the
 * answer says.
 */
#include "tests/driver/Commands.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"
#include "profile/social/ProfileTeams.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rummage {
namespace {

TEST(Commands, ALineThatCannotBeCarriedOutSaysWhatItLacks)
{
    Driver game;
    // The blanks after "until" show that spaces alone are no argument, and "skip -3" that a number
    // out of range is refused as well as a missing one.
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
        // Comparing the dumps compares the whole answer, so a member too many fails the test just
        // as a wrong text does.
        EXPECT_EQ(answer.Dump(), Json::Object({{"ok", false}, {"error", error}}).Dump()) << line;
    }
    // The same game still obeys after nine refused lines. Spaces around the name are passed over,
    // and the answer holds ok and nothing else.
    EXPECT_EQ(RunCommand(game, "  home ").Dump(), Json::Object({{"ok", true}}).Dump());
}

/// Carries out the line, which must succeed, and answers what it answered.
Json Succeed(Driver& game, std::string_view line)
{
    Json answer = RunCommand(game, line);
    // EXPECT and not ASSERT, because a fatal assertion may only stand in a function that returns
    // void. The test therefore runs on after a failure, with the line and its answer printed.
    EXPECT_TRUE(answer["ok"].asBool()) << line << ": " << answer.Dump();
    return answer;
}

// Leaves ok unchecked: callers compare the whole text, which a line that succeeded would not give.
std::string ErrorOf(Driver& game, std::string_view line)
{
    return RunCommand(game, line)["error"].asString();
}

/// Those still to be picked.
int ClocksOnBoard()
{
    // Needs a level in play, since the current level is used without a check for null. The state
    // is tested too, so a clock that is picked but still among the items is not counted.
    return static_cast<int>(std::ranges::count_if(Level::current()->board().items(),
        [](const Item* item) { return item->type() == ItemType::CLOCK && item->state() == Item::State::IDLE; }));
}

// Level 45 holds three clocks; cookies are among its goals.
TEST(Commands, PickTakesItemsOfOneKindAndWinLeavesThatKindOnTheBoard)
{
    Driver game{{.profile = PlayerAtLevel(45)}};
    Succeed(game, "play");
    // The counts below start from this one, so the test stops here if the board holds another
    // number.
    ASSERT_EQ(ClocksOnBoard(), 3);
    // None of these may take a clock: the pick of 2 that follows must still find 3 and leave 1.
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
    // No count can be -1, so the check below also fails if no match is ever reported.
    int clocksAtLastMatch = -1;
    // Each match overwrites the number, which leaves the count at the last one.
    Level::OnMatch.Subscribe(owner, [&](Level&, const auto&) { clocksAtLastMatch = ClocksOnBoard(); });
    // In capitals here and in small letters above: both name the same kind.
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
        // Only the end of the path is compared, so the test does not depend on where the store
        // hangs in the tree. If several paths end alike, the first in the map's sorted order is
        // taken.
        const auto found
            = std::ranges::find_if(pictures, [&](const auto& each) { return each.first.ends_with(ending); });
        // A path that is not found gives an empty name, which fails the comparison.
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
    // Without this, the check above would also pass if both ids were 0.
    EXPECT_NE(Profile::instance().teams().userLightId, 0);
    // A token in the body replaces the player's own. The command still succeeds, because the
    // server's refusal is carried in the reply's status.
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
        // Adds 1 for the forged request alone: the first request to this address carried another
        // token.
        asked += request["url"].asString().ends_with("user/appopen_v6") && request["body"]["token"] == "forged";
        if (request["url"].asString().find("country") != std::string::npos) {
            EXPECT_TRUE(request["headers"]["HTTPS-OSTREL-AUTH"].asString().starts_with("<hidden")) << request.Dump();
        }
    }
    EXPECT_EQ(asked, 1);
    // Searches the whole dump, so the credential may not show in an address or a body either.
    EXPECT_EQ(requests.Dump().find(Settings::COUNTRY_ACCESS_TEXT), std::string::npos);
}

bool IsAppearing(std::string_view popup)
{
    const Popup* shown = PopupManager::instance().GetPopup(popup);
    return shown && shown->displayState() == Popup::DisplayState::APPEARING;
}

TEST(Commands, ATapLandsOnAPopupThatIsStillAppearing)
{
    Driver game{{.profile = PlayerAtLevel(10)}};
    Succeed(game, "home");
    Succeed(game, "tap SettingsButton");
    // Stops the test if the popup has already settled, as the tap below would then prove nothing
    // about one still appearing.
    ASSERT_TRUE(IsAppearing("settings"));
    Succeed(game, "tap CloseButton");
    Succeed(game, "wait 0.5");
    EXPECT_EQ(game.top(), "mainScreen");

    // The pre-game popup's play button, in its pulse too, takes the life and starts the level.
    const int lives = Profile::instance().lives().count;
    Succeed(game, "tap ButtonPlay");
    ASSERT_TRUE(IsAppearing("preGame"));
    Succeed(game, "tap PlayButton");
    game.WaitFor("the level", [] { return Level::current() != nullptr; });
    EXPECT_EQ(Profile::instance().lives().count, lives - 1);
}

TEST(Commands, ATapThatTheGameWouldDropFailsAndSaysWhy)
{
    Driver game{{.profile = PlayerAtLevel(10)}};
    Succeed(game, "home");
    BusyOverlay::instance().Show();
    EXPECT_EQ(ErrorOf(game, "tap ButtonPlay"),
        R"(tap: "ButtonPlay" is out of a finger's reach: the busy overlay )"
        R"(is up while the game waits, and takes the tap; "mainScreen" is on top)");
    EXPECT_EQ(ErrorOf(game, "tap 270 585"), "tap: the busy overlay is up while the game waits, and takes the tap");
    BusyOverlay::instance().Hide();

    // Between the screens, the fade takes the taps; then the game screen drops them until the level is in play.
    Succeed(game, "tap ButtonPlay");
    Succeed(game, "until preGame");
    Succeed(game, "tap PlayButton");
    // This wait and the two after it stop at successive stages of one fade: covered, fading in,
    // over. Each tap must directly follow its wait, or it would meet a later stage and get another
    // message.
    game.WaitFor("the game screen", [&] { return game.top() == "game"; });
    const std::string unreachable = R"(tap: "PauseButton" is out of a finger's reach: the display is )";
    EXPECT_EQ(ErrorOf(game, "tap PauseButton"),
        unreachable + R"(covered between screens, and the fade takes the tap; "game" is on top)");
    game.WaitFor("the fade in", [] { return Fader::instance().animating(); });
    EXPECT_EQ(
        ErrorOf(game, "tap PauseButton"), unreachable + R"(fading in, and the fade takes the tap; "game" is on top)");
    game.WaitFor("the end of the fade", [] { return !Fader::instance().isActive(); });
    Succeed(game, "tap PauseButton");
    Succeed(game, "until pause");

    // A switched-off control, and one under the popup's dimmed background, which takes the tap instead.
    PopupManager::instance().GetCurrentPopup()->Bind<Button>("ResumeButton")->setInteractable(false);
    EXPECT_EQ(ErrorOf(game, "tap ResumeButton"), R"(tap: "ResumeButton" is switched off, and takes no taps)");
    EXPECT_EQ(ErrorOf(game, "tap PauseButton"),
        R"(tap: "PauseButton" is out of a finger's reach: "pause" is open, )"
        R"(and its dimmed background takes the tap; "pause" is on top)");

    // Once the level is won, the level-complete panel lies over the pause button. The game screen drops taps on its
    // own buttons then, but the panel's continue button answers, as a tutorial's does over a screen that waits.
    PopupManager::instance().GetCurrentPopup()->Bind<Button>("ResumeButton")->setInteractable(true);
    Succeed(game, "tap ResumeButton");
    game.Wait(0.5f);
    Level::current()->CheatWin();
    game.WaitFor("the victory", [] { return Level::current()->state() == Level::State::VICTORY; });
    EXPECT_EQ(ErrorOf(game, "tap PauseButton"),
        R"(tap: "PauseButton" is out of a finger's reach: "Object/ScreenManager/game/LevelCompletePanel/)"
        R"(AnimationContainer/Dim" lies over it and takes the tap; "game" is on top)");
    // Victory is declared before the button can be reached, so the tap has to wait for it.
    game.WaitFor("the continue button", [&] { return game.CanTap("ContinueButton"); });
    Succeed(game, "tap ContinueButton");
    game.WaitFor("the way home", [&] { return game.top() == "mainScreen"; });
}

} // namespace
} // namespace rummage
