/*
 * Plays the debug pages of several timed events by taps and checks the clock, the event managers
 * and the saved entries. A test starts the game with chosen features on, takes references to a
 * manager and its profile entry, opens a page and taps its rows. A jump moves the clock that the
 * features share, so an event can start, end or change, and the entry then shows it. The order of
 * pages within a test matters, because a page starts from the time the one before it left. After a
 * restart, managers and entries are fetched again.
 */
#include "backend/OnlineTimeManager.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "tests/scenarios/debugmenu/DebugMenuTest.h"

#include <algorithm>

namespace rummage {
namespace {

/// The pages of the picture-reveal events, the holiday challenge, the juice bar, the pinata party and the cards
/// shuffle, played by taps with their features switched on.
class EventPagesTest : public DebugMenuTest {
protected:
    static OnlineTimeManager& clock() { return OnlineTimeManager::instance(); }
    static bool Near(DateTime reading, DateTime target)
    {
        // The later date goes first in the subtraction, so the distance is not negative and a jump
        // that falls short counts like one that overshoots.
        const TimeSpan distance = reading > target ? reading - target : target - reading;
        return distance < TimeSpan::FromSeconds(2);
    }

    /// At the driver's first day, 2026-12-15 12:00, with `features` switched on; start popups may still be open.
    void Start(const std::vector<std::string>& features)
    {
        DriverOptions options;
        options.profile = PlayerAtLevel(60);
        // The level 60 player stays below the interstitial minimum of 1000, and in-game tutorials
        // are off, so neither should come between the taps.
        options.config = Json::Object({{"ads.interstitials.minimumLevel", 1000}, {"tutorials.inGameEnabled", false}});
        for (const std::string& key : features)
            options.config.Set(key, true);
        Launch(options);
        WaitForFirstScreen();
    }

    void WaitForFirstScreen()
    {
        // An empty screen name or "splash" means the game is still starting and has no page to tap
        // yet.
        game().WaitFor("the first screen", [&] { return !game().top().empty() && game().top() != "splash"; });
    }

    std::string Toast()
    {
        game().Step(2);
        return game().TextOf("ToastText");
    }

    void ScrollAndTap(std::string_view name)
    {
        ScrollTo(name);
        // The list may still glide after the scroll, and the tap needs the row at rest.
        game().Wait(1);
        game().Tap(name);
    }

    /// Drags the page down until the named row, above the fold, can be tapped, and taps it once the page rests.
    void ScrollBackAndTap(std::string_view name)
    {
        // Forty drags is the limit, so a name that is not on the page ends the loop instead of
        // hanging the test.
        for (int drag = 0; drag < 40 && !game().CanTap(name); ++drag)
            game().Drag({270, 500}, {270, 900});
        game().Wait(1);
        game().Tap(name);
    }
};

TEST_F(EventPagesTest, ThePictureEventIsChosenMovedToItsEndAndItsStepsSetAndAJumpOutlivesARestart)
{
    Start({"pictureEvent.enabled"});
    PictureEventManager& picture = PictureEventManager::instance();
    ProfilePictureEvent& saved = PictureEventManager::entry();
    ASSERT_TRUE(saved.isEventRunning);
    OpenPage("Picture Event");
    EXPECT_EQ(game().TextOf("Name/Value"), "Cottage");

    // The last record of a scene wins: its second scene last opens on 2027-11-30.
    ScrollAndTap("Event #2");
    // The jump goes one second past midnight, so that the new time lies inside the window and not
    // on its edge.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 11, 30, 0, 0, 1)));
    EXPECT_EQ(picture.currentEventId(), 2);
    EXPECT_EQ(saved.endTime, DateTime(2027, 12, 13, 23, 59, 59));
    ScrollTo("Name");
    EXPECT_EQ(game().TextOf("Name/Value"), "Lighthouse");

    ScrollAndTap("To the event's end");
    // The window ends at 23:59:59, and the row stops one minute short of it.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 12, 13, 23, 58, 59)));

    // A balance of 40 lets the test see that setting the main step also empties currency1.
    saved.currency1 = 40;
    ScrollTo("Current Main Step (1-8)");
    Enter("Current Main Step (1-8)/InputField", "3");
    EXPECT_EQ(saved.currentMainStep, 3);
    // Entering 3 marks indexes 0 to 3 as done and leaves 4 and up not done.
    for (int step = 0; step < ProfilePictureEvent::MAX_STEPS; ++step)
        EXPECT_EQ(saved.stepsDone[step], step <= 3) << step;
    EXPECT_EQ(saved.currency1, 0);
    Enter("Current Progress Bar Tier/InputField", "25");
    // The typed 25 is above the limit, so the manager's own maximum is stored instead.
    EXPECT_EQ(saved.currentProgressTier, picture.MAX_PROGRESS_GOALS_CURERRENT());
    EXPECT_EQ(game().SavedProfile()["pictureEvent"]["currentMainStep"].asInt(), 3);

    // "None" goes an hour before the first window: no event runs, and its end, now unset, moves no clock.
    ScrollBackAndTap("None");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 14, 23)));
    EXPECT_FALSE(saved.isEventRunning);
    // Taken after "None" has moved the clock, so the next check sees just what the end row does.
    const TimeSpan offset = clock().offset();
    ScrollAndTap("To the event's end");
    EXPECT_EQ(clock().offset(), offset);
    EXPECT_EQ(game().TextOf("Name/Value"), "-");

    ScrollAndTap("Event #2");
    game().Pause();
    game().Restart();
    WaitForFirstScreen();
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 11, 30, 0, 0, 1)));
    // The first screen can appear before the event runs again, so status and id are polled
    // together, on a manager fetched after the restart.
    game().WaitFor("the second scene again", [&] {
        return PictureEventManager::instance().status() == RevealEventStatus::ACTIVE
            && PictureEventManager::instance().currentEventId() == 2;
    });
}

TEST_F(EventPagesTest, TheColouringPageCheatsAndTheDecorationStepsAndDefaultChoice)
{
    Start({"coloringEvent.enabled", "decorationExpansionEvent.enabled"});
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    ProfileColoringPageEvent& page = ColoringPageEventManager::entry();
    ASSERT_TRUE(page.isEventRunning);
    OpenPage("Coloring Page Event");
    ScrollAndTap("Cheat paint all areas/Toggle");
    game().Wait(1);
    EXPECT_TRUE(coloring.cheatDebugPaint());
    Enter("Current Tier/InputField", "15");
    // MAX_REWARDS is 10, as the saved value checked below shows, so the typed 15 is held to 10.
    EXPECT_EQ(page.currentTier, ColoringPageEventManager::MAX_REWARDS) << "no tier past the last";
    game().Tap("Unlock All Colors (breaks progression)");
    EXPECT_EQ(Toast(), "All Colors Unlocked. This will break the progression of the feature!");
    EXPECT_TRUE(coloring.GetAvailableColors().empty());
    // Equal counts, with no colour left available, show that the whole palette was unlocked.
    EXPECT_EQ(page.unlockedColorsId.size(), coloring.properties()->colorsDetails.size());
    EXPECT_EQ(game().SavedProfile()["coloringPage"]["currentTier"].asInt(), 10);

    // "Reset" ends the page and starts the window that still holds now, from a fresh entry.
    ScrollBackAndTap("Reset");
    EXPECT_EQ(Toast(), "Current Coloring Page Event was reset");
    EXPECT_TRUE(page.isEventRunning);
    EXPECT_EQ(page.currentTier, 0);
    // A fresh entry is not bare: the colour with id 0 is unlocked from the start.
    EXPECT_EQ(page.unlockedColorsId, std::vector<int>{0});

    game().Back();
    OpenPage("Decoration Expansion Event");
    ProfileDecorationExpansionEvent& decoration = DecorationExpansionEventManager::entry();
    ScrollTo("Step 4");
    game().Wait(1);
    game().Tap("Step 4/S 3");
    // Row "Step 4" is index 3, and "S 3" is stored as 3 in both arrays. Index 2 stays at 0, so the
    // steps before it are not filled in, unlike with the picture event's main step.
    EXPECT_EQ(decoration.stepsDone[3], 3);
    EXPECT_EQ(decoration.stepsSet[3], 3);
    EXPECT_EQ(decoration.stepsDone[2], 0);

    // Its "None" lands a second after the first window's end, in the second window.
    ScrollBackAndTap("DebugToggleGroupControl/None");
    // The first window ends on 4 January at 23:59:59, and one second later is midnight on the 5th.
    // Here "None" therefore leaves an event running, where the picture event's "None" leaves none.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 1, 5)));
    EXPECT_TRUE(decoration.isEventRunning);
    EXPECT_EQ(DecorationExpansionEventManager::instance().currentEventId(), 2);
    EXPECT_EQ(decoration.stepsDone[3], 0) << "the new event starts bare";
}

TEST_F(EventPagesTest, HolidayJuiceBarPinataAndShuffleMoveTheirEventsAsTheirRowsSay)
{
    Start({"holidayChallenges.enabled", "juiceBar.enabled", "pinataParty.enabled", "cardsShuffle.enabled",
        "collectibles.isActive"});
    ProfileHolidayChallenge& holiday = HolidayChallengeManager::saved();
    OpenPage("Holiday Challenge");
    game().Tap("None");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 14, 23)));
    EXPECT_FALSE(holiday.isEventRunning);
    game().Tap("Christmas");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 15, 0, 0, 1)));
    ASSERT_TRUE(holiday.isEventRunning);
    EXPECT_EQ(holiday.currentChallengeID, "Christmas");
    // Both amounts start above zero, so the test can see that setting the step clears the two of
    // them.
    holiday.currency = 70;
    holiday.lastCurrency = 80;
    Enter("Current Step (1-10)/InputField", "12");
    EXPECT_EQ(holiday.currentStepNum, 10);
    EXPECT_EQ(holiday.currency, 0);
    EXPECT_EQ(holiday.lastCurrency, 0);
    // A case holds the last amount, then the expected currency and last amount. Entering 50 lowers
    // a last amount of 80 to 50 but leaves 30 alone: the smaller of the two is kept.
    const std::pair<int, std::pair<int, int>> currencies[] = {{80, {50, 50}}, {30, {50, 30}}};
    for (const auto& [last, expected] : currencies) {
        holiday.lastCurrency = last;
        Enter("Currency/InputField", "50");
        EXPECT_EQ(holiday.currency, expected.first);
        EXPECT_EQ(holiday.lastCurrency, expected.second) << last;
    }

    game().Back();
    JuiceBarManager& juiceBar = JuiceBarManager::instance();
    ProfileJuiceBar& bar = JuiceBarManager::entry();
    ASSERT_EQ(juiceBar.status(), JuiceBarStatus::ACTIVE);
    OpenPage("Juice Bar");
    // Copied before the tap, since the entry can change once the clock moves.
    const DateTime end = bar.endTime;
    game().Tap("End Current Event");
    EXPECT_EQ(Toast(), "Time is set to the end of the current event");
    EXPECT_TRUE(Near(clock().utcNow(), end.AddSeconds(-10)));
    // Counts the filled slots first: a change of fruits must empty the list of orders yet leave as
    // many slots filled as before.
    const size_t open = std::ranges::count_if(bar.currentOrders, [](const auto& order) { return order.has_value(); });
    game().Tap("Banana, Cherry, Grape");
    EXPECT_EQ(Toast(), "Juice Bar Event has been changed to Banana, Cherry, Grape");
    EXPECT_EQ(bar.challengeName, "Banana, Cherry, Grape");
    EXPECT_TRUE(bar.orders.empty());
    EXPECT_EQ(std::ranges::count_if(bar.currentOrders, [](const auto& order) { return order.has_value(); }), open);
    // The manager must hand out items from the new set at once, and the first fruit is that set's
    // first item.
    EXPECT_EQ(juiceBar.itemId(JuiceBarFruit::FRUIT_1), bar.currentItemSet.front().itemId);

    // Done: every prize taken, nothing left to end.
    bar.prizesClaimed = juiceBar.tiersCount();
    game().WaitFor("the bar done", [&] { return juiceBar.status() == JuiceBarStatus::DONE; });
    const TimeSpan offset = clock().offset();
    game().Tap("End Current Event");
    EXPECT_EQ(Toast(), "Nothing changed: the event is not running");
    EXPECT_EQ(clock().offset(), offset);

    game().Back();
    OpenPage("Pinata Party");
    game().Tap("Start New Event (Game & Time Travel)");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 18, 11))) << "the next Friday's window";
    game().WaitFor("the party", [] { return PinataPartyManager::instance().status() == PinataPartyStatus::ACTIVE; });
    for (int press = 0; press < 2; ++press)
        game().Tap("Fwd to Last Chance");
    // This is eight days after the start on 18 December, and the second press must not add to it.
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2026, 12, 26, 11)));

    game().Back();
    OpenPage("Cards Shuffle");
    ProfileCardsShuffle& shuffle = CardsShuffleManager::entry();
    ScrollAndTap("Spring20");
    EXPECT_TRUE(Near(clock().utcNow(), DateTime(2027, 3, 20, 0, 0, 1)));
    ASSERT_TRUE(shuffle.isEventRunning);
    EXPECT_EQ(shuffle.eventId, "Spring");
    ScrollTo("Current Main Step (1-25)");
    Enter("Current Main Step (1-25)/InputField", "30");
    // The label allows 1 to 25, so the typed 30 is held to 25.
    EXPECT_EQ(shuffle.currentStep, 25);
    ScrollAndTap("Reset FTUE (running count)");
    EXPECT_EQ(Toast(), "Cards Shuffle FTUE Flow has been reset");
    EXPECT_EQ(shuffle.currentStep, 1);
    // Step and count both go back to 1, not 0, and the row on the page must show the new count.
    EXPECT_EQ(shuffle.runningCount, 1);
    EXPECT_EQ(game().TextOf("FTUE Running Count/Value"), "1");

    game().Back();
    OpenPage("Community Collection");
    EXPECT_TRUE(ShownRows().empty());

    // The shuffle's jump outlives a restart once the game has lost focus.
    game().Pause();
    game().Restart();
    WaitForFirstScreen();
    const DateTime now = clock().utcNow();
    // The jump landed one second after midnight. The scrolling, taps and restart since then can
    // take longer than Near allows, so a time up to five minutes past midnight is accepted.
    EXPECT_TRUE(now > DateTime(2027, 3, 20) && now < DateTime(2027, 3, 20, 0, 5)) << now.ToIso8601();
    EXPECT_TRUE(CardsShuffleManager::entry().isEventRunning);
    EXPECT_EQ(CardsShuffleManager::entry().eventId, "Spring");
}

} // namespace
} // namespace rummage
