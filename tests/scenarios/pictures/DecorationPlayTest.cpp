#include "app/windows/ScreenManager.h"
#include "engine/scene/Time.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventScreen.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "tests/driver/Player.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;
using Screen = DecorationExpansionEventScreen;
using Status = RevealEventStatus;

constexpr double HOUR = 3600;

class DecorationPlay : public testing::Test {
protected:
    /// At that level on the first day of the shipped schedule, with the event opening at level 21.
    void Launch(int level = 20)
    {
        DriverOptions options{
            .dataDir = m_data.path(), .profile = PlayerAtLevel(level), .now = DateTime(2026, 12, 15, 9)};
        options.config = Json::Object({{"decorationExpansionEvent.enabled", true},
            {"decorationExpansionEvent.minimumLevel", 21}, {"decorationExpansionEvent.autoOpenScreen", false},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
            {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false},
            {"pictureEvent.enabled", false}, {"coloringEvent.enabled", false}});
        m_game.emplace(std::move(options));
        game().Home();
    }

    Driver& game() { return *m_game; }
    static Manager& decoration() { return Manager::instance(); }
    static ProfileDecorationExpansionEvent& saved() { return Manager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    static Screen* screen() { return dynamic_cast<Screen*>(ScreenManager::instance().GetCurrentScreen()); }

    /// Wins a level by taps, picking up every bucket on its board first; answers how many the level counted.
    int WinPickingBuckets()
    {
        game().Home();
        game().Play();
        PickUpAll(game(), ItemType::DECORATION_ITEM);
        const int picked = decoration().currencyCollectCount();
        game().Win();
        LeaveWonLevel(game());
        return picked;
    }

    /// Until the screen takes taps, past the first visit's tutorial, which comes a moment after it has settled.
    void WaitIdle()
    {
        for (int pass = 0; pass < 2; ++pass) {
            game().WaitFor("the decoration screen at rest", [&] {
                if (game().CanTap("DecorationEventTutorialOverlay/SkipButton"))
                    game().Tap("DecorationEventTutorialOverlay/SkipButton");
                return screen() && screen()->state() == Screen::State::IDLE && screen()->IsInputEnabled();
            });
            game().Wait(0.7f);
        }
    }

    /// Opens a step's colour panel, taps a colour and paints with it.
    void Paint(int step, int colour)
    {
        TapWhenThere(game(), fmt::format("Step{:02}Action/ActionContainer", step + 1));
        game().WaitFor("the colour panel",
            [&] { return screen()->state() == Screen::State::IDLE_CHOOSE_SELECTION && screen()->IsInputEnabled(); });
        game().Tap(fmt::format("DecorationEventColorSelectionButton0{}", colour));
        game().WaitFor("the preview", [&] { return screen()->state() == Screen::State::IDLE_CHOOSE_SELECTION; });
        TapWhenThere(game(), "SelectButton");
        WaitIdle();
    }

private:
    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(DecorationPlay, FromItsUnlockThroughBucketsColoursAndTiersToTheFinalChestPaidOnce)
{
    Launch();
    EXPECT_EQ(decoration().status(), Status::LOCKED);
    EXPECT_TRUE(decoration().shouldShowButtonLocked());

    // The win that unlocks it starts the event; the start popup leads to the screen.
    WinALevel(game());
    game().WaitFor("the start popup", [&] { return game().top() == "decorationEventStart"; });
    EXPECT_EQ(decoration().status(), Status::ACTIVE);
    TapWhenThere(game(), "StartButton");
    WaitIdle();
    EXPECT_TRUE(saved().showedStartPopup);

    // The first colour is free.
    Paint(0, 1);
    EXPECT_EQ(saved().stepsDone[0], 1);
    EXPECT_EQ(saved().stepsSet[0], 1);
    EXPECT_EQ(saved().currency, 0);

    // The shared picture is of the scene alone; the buttons come back after it.
    game().Tap("ShareButton");
    game().WaitFor("the capture", [&] { return screen()->state() == Screen::State::SHARE_IMAGE; });
    for (const char* name : {"ExitButton", "OpenButton", "Step01Action", "ActionContainerTutorial"})
        EXPECT_FALSE(game().IsVisible(name)) << name;
    const auto picture = game().dataDir() / "services/shared/picture1.png";
    game().WaitFor("the shared picture", [&] { return std::filesystem::exists(picture); });
    WaitIdle();
    EXPECT_TRUE(game().CanTap("OpenButton"));
    TapWhenThere(game(), "ExitButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });

    // Buckets come in levels and are banked by the win.
    int banked = 0;
    while (saved().currency < 7)
        banked += WinPickingBuckets();
    EXPECT_EQ(saved().currency, banked);

    // Two more colours reach the first tier, whose coins are paid once, also across a kill.
    const int before = coins();
    game().Home();
    TapWhenThere(game(), "DecorationExpansionEventButton");
    WaitIdle();
    Paint(0, 2);
    Paint(1, 1);
    EXPECT_EQ(saved().claimedReward, 1);
    EXPECT_EQ(coins(), before + 20);

    // A colour already bought goes back on for nothing.
    const int buckets = saved().currency;
    Paint(0, 1);
    EXPECT_EQ(saved().stepsSet[0], 1);
    EXPECT_EQ(saved().stepsDone[0], 2);
    EXPECT_EQ(saved().currency, buckets);
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().claimedReward, 1);
    EXPECT_EQ(coins(), before + 20);

    // Nine tiers on, the last colour opens the final chest; a kill on it keeps it for the next visit, which pays it
    // once, and the finished scene needs no more buckets.
    for (int step = 0; step < Manager::MAX_STEPS; ++step)
        saved().stepsDone[step] = saved().stepsSet[step] = step == 9 ? 4 : 5;
    saved().claimedReward = 9;
    saved().currency = 8;
    Profile::Save();
    const int beforeChest = coins();
    TapWhenThere(game(), "DecorationExpansionEventButton");
    WaitIdle();
    TapWhenThere(game(), "Step10Action/ActionContainer");
    game().WaitFor("the colour panel",
        [&] { return screen()->state() == Screen::State::IDLE_CHOOSE_SELECTION && screen()->IsInputEnabled(); });
    game().Tap("DecorationEventColorSelectionButton05");
    game().Wait(0.5f);
    TapWhenThere(game(), "SelectButton");
    game().WaitFor("the final chest", [&] { return game().IsVisible("RewardOverlayDecorationEvent"); });
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(decoration().status(), Status::DONE);
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().claimedReward, 9);
    EXPECT_EQ(coins(), beforeChest);
    TapWhenThere(game(), "DecorationExpansionEventButton");
    game().WaitFor("the chest again", [&] {
        if (game().CanTap("RewardOverlayDecorationEvent/Background"))
            game().Tap("RewardOverlayDecorationEvent/Background");
        return saved().claimedReward == 10 && screen() && screen()->state() == Screen::State::IDLE;
    });
    EXPECT_EQ(coins(), beforeChest + 300);
    EXPECT_EQ(decoration().GeneratesItemsCountForLevel(), 0);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), beforeChest + 300);
    EXPECT_EQ(saved().claimedReward, 10);

    // When the window ends, the event and its buckets go, and the button leaves.
    game().Skip(21 * 24 * HOUR);
    game().Home();
    game().WaitFor("the next window", [&] { return saved().currentEventId == 1; });
    EXPECT_EQ(saved().stepsDone[0], 0);
    EXPECT_EQ(saved().claimedReward, 0);
}

TEST_F(DecorationPlay, TheScreenLeavesWhenTheNextEventStartsInTheLookThatEndsItsOwn)
{
    Launch(25);
    TapWhenThere(game(), "DecorationExpansionEventButton");
    WaitIdle();
    Paint(0, 1);
    ASSERT_EQ(saved().currentEventId, 0);

    // The first window ends at the last second of 4 January and the next begins at once; the look at the schedule
    // that notices the end, here in the same frame as the jump, starts the next event before the screen ever sees it
    // over.
    Time::Skip(20 * 24 * HOUR + 15 * HOUR + 30);
    decoration().CheckEvent();
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    EXPECT_EQ(saved().currentEventId, 1);
    EXPECT_EQ(saved().stepsDone[0], 0);
    EXPECT_EQ(decoration().status(), Status::ACTIVE);
}

TEST_F(DecorationPlay, TheButtonOpensNothingWhenTheEventEndsDuringTheFadeToTheScreen)
{
    Launch(25);
    game().Tap("DecorationExpansionEventButton");
    // Past the last window of the schedule: nothing starts in its place.
    Time::Skip(2 * 365 * 24 * HOUR);
    bool opened = false;
    for (int frame = 0; frame < 40; ++frame) {
        game().Wait(0.05f);
        opened = opened || screen();
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(decoration().status(), Status::OVER);
    EXPECT_EQ(game().top(), "mainScreen");
}

} // namespace
} // namespace rummage
