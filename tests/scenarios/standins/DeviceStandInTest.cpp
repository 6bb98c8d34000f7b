/*
 * Covers what a device adds to the game: gestures, notifications that open it or arrive while it
 * runs, and the "state" and "tree" listings. Commands go in as text and answer in JSON. Those
 * expected to work pass through Command, which checks for success, while those expected to be
 * refused use RunCommand and compare the error text.
 */
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/MultiTapDetector.h"
#include "engine/core/Assets.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/scenarios/standins/StandInsTest.h"
#include "tests/support/TempDir.h"

namespace rummage {
namespace {

using testing::HasSubstr;

constexpr const char* GIFT_LINK = "rummage://gift/coins";
constexpr int GIFT_COINS = 200;

// Reads the live profile rather than the saved one.
int Coins()
{
    return Profile::instance().player().coins.value();
}

TEST(DeviceStandIn, AControlCanBeLongPressedAndDoubleTapped)
{
    Driver game;
    game.Home();
    const TempDir fixture;
    // The two pads exist only in this test. Their template is written to a temporary folder, which
    // must be mounted before it can be instantiated by name.
    Files::WriteAt(fixture.path() / "Templates/GesturePads.xml", R"(
        <Surface name="GesturePads" sortOrder="1000">
          <Row anchor="center" spacing="60">
            <MultiTapDetector name="DoublePad" size="240"/>
            <LongPressDetector name="HoldPad" size="240"/>
          </Row>
        </Surface>)");
    Assets::Mount(fixture.path());
    const Ref<Object> pads = Templates::Instantiate("GesturePads", Scene::instance().root());
    Tracked owner;
    int doubleTaps = 0;
    int longPresses = 0;
    pads->Find("DoublePad")->Get<MultiTapDetector>()->OnMultiTap.Subscribe(owner, [&](int) { ++doubleTaps; });
    pads->Find("HoldPad")->Get<LongPressDetector>()->OnLongPress.Subscribe(owner, [&] { ++longPresses; });
    game.Step();

    Command(game, "tap DoublePad");
    // Keeps the single tap apart from the double tap that follows; close together they could be
    // counted as one gesture.
    game.Wait(1);
    EXPECT_EQ(doubleTaps, 0);
    Command(game, "double-tap DoublePad");
    EXPECT_EQ(doubleTaps, 1);

    Command(game, "long-press HoldPad 0.5");
    EXPECT_EQ(longPresses, 0) << "shorter than the detector waits for";
    // Without a number the press lasts long enough for the detector.
    Command(game, "long-press HoldPad");
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(RunCommand(game, "long-press HoldPad 99")["error"], "long-press: needs a number of seconds from 0 to 60");
}

TEST(DeviceStandIn, APushMessagesLinkIsFollowedWhetherItOpensTheGameOrReachesItWhileItRuns)
{
    const Json player = PlayerAtLevel(5);
    const int before = player["player"]["coins"].asInt();
    Driver game({.profile = player,
        .notification = Notification{.kind = Notification::Kind::PUSH,
            .deepLink = "https://www.rummage.example/open?c=1&deep_link_value=rummage%3A%2F%2Fgift%2Fcoins"}});
    game.Home();
    EXPECT_EQ(Coins(), before + GIFT_COINS);

    // The doubled braces come out of fmt::format as single ones. This is the gift already taken at
    // launch, so it opens an error window and the coins stay at 200 above the start.
    Command(game, fmt::format(R"(notify {{"kind":"push","link":"{}"}})", GIFT_LINK));
    game.Until("deepLinkRewardError");
    EXPECT_THAT(game.TextOf("Body"), HasSubstr("already"));
    EXPECT_EQ(Coins(), before + GIFT_COINS);
    const std::pair<const char*, const char*> WRONG[] = {
        {R"({"kind":"mail"})", R"(a notification needs "kind": "local", "push" or "engagement")"},
        {"{}", R"(a notification needs "kind": "local", "push" or "engagement")"},
        {R"({"kind":"push","url":"rummage://gift/coins"})", R"(has no member "url")"},
        {R"({"kind":"push","link":5})", R"(needs a text as "link")"},
        {R"({"kind":"push","data":[1]})", R"(needs an object as "data")"},
    };
    // The refusals are written without the command's name, which is put in front here.
    for (const auto& [notification, refusal] : WRONG)
        EXPECT_EQ(
            RunCommand(game, fmt::format("notify {}", notification))["error"], fmt::format("notify: {}", refusal));
}

TEST(DeviceStandIn, ALocalNotificationOpensTheGameAsUsual)
{
    // The text has the same form as the one the notify command takes.
    Driver game(
        {.profile = PlayerAtLevel(5), .notification = ParseNotification(R"({"kind":"local","id":"ComeBack01"})")});
    game.Home();
    // Must hold before the lines below reach through the result.
    ASSERT_TRUE(Notifications::launch());
    EXPECT_EQ(Notifications::launch()->id, "ComeBack01");
    EXPECT_EQ(Notifications::launch()->kind, Notification::Kind::LOCAL);
}

TEST(DeviceStandIn, StateListsTheBoardsItemsAndWhatTheTopWindowWasShownWith)
{
    Driver game({.profile = PlayerAtLevel(5)});
    game.Home();
    game.Play();
    const Json level = Command(game, "state")["level"];
    // Also guards the loop: its checks would pass unnoticed on a board listing fewer items than
    // the level counts.
    ASSERT_EQ(level["board"].size(), static_cast<size_t>(level["items"].asInt()));
    for (const Json& item : level["board"].items()) {
        EXPECT_FALSE(item["id"].asString().empty());
        EXPECT_FALSE(item["type"].asString().empty());
        EXPECT_GT(item["scale"].asFloat(), 0);
    }

    // A full tray brings up the offer to go on. No revive has been used in this level, so it is
    // shown with a count of 0.
    game.FillTray();
    game.Until("collectorFullFreePopup");
    const Json shown = Command(game, "state")["shownWith"];
    EXPECT_EQ(shown["revivesCount"], 0);
    EXPECT_EQ(shown["levelBadge"], "<rummage::LevelBadge>") << "a value of no plain type is named by its type";
}

TEST(DeviceStandIn, TheTreeTellsWhichLabelsReadTags)
{
    Driver game({.profile = PlayerAtLevel(5)});
    game.Show("profileEditPopup");
    // The nickname is the player's own text, so tags in it are not read, while the window's title
    // does read them.
    const Json objects = Command(game, "tree")["objects"];
    EXPECT_EQ(FindListed(objects, "path", "profileEditPopup/Frame/Panel/Row/NicknameText")["readsTags"], false);
    EXPECT_EQ(FindListed(objects, "path", "profileEditPopup/Frame/Header/Title")["readsTags"], true);
}

} // namespace
} // namespace rummage
