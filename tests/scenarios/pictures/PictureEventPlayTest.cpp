/*
 * Plays the picture event through the whole game: a Driver starts it in a temporary folder, taps
 * what a player would tap, and the tests compare the saved event entry, the coin balance and what
 * is visible. Launch comes first in most tests, since the helpers work on the driver that it
 * makes. To reach a late stage quickly, tests write straight into the saved entry, save the
 * profile and often restart, so that the game loads the prepared state. Restarts also stand for
 * kills, after which rewards must be neither lost nor paid again. The last tests turn to layout,
 * measuring drawn boxes for overlaps.
 */
#include "engine/core/Rect.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "features/events/pictures/picture/PictureEventButton.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/events/pictures/picture/PictureEventScreen.h"
#include "game/EveryFeature.h"
#include "home/HomePanel.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/Item.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "profile/records/Reward.h"
#include "tests/driver/Drawn.h"
#include "tests/driver/Player.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rummage {
namespace {

using Status = RevealEventStatus;

// In seconds, the unit that the driver's Skip is given: 14 * DAY is 1,209,600.
constexpr double DAY = 24 * 3600;

// Holds one game at a time and the folder that it saves in. Calls that only look, such as isIdle,
// can be polled inside WaitFor, while the helpers that tap also wait for their effect.
class PictureEventPlay : public testing::Test {
protected:
    /// At level 20 on the first day of the first picture, which opens at level 21, unless told otherwise.
    void Launch(int level = 20, std::optional<DateTime> now = std::nullopt, bool goHome = true,
        const std::string& language = "English")
    {
        // The old driver must be gone by now: PlayerAtLevel runs an engine of its own, and it runs
        // here, well before emplace would destroy a driver still held. A second Launch in one test
        // therefore needs m_game reset first.
        DriverOptions options{.dataDir = m_data.path(), .profile = PlayerAtLevel(level), .language = language};
        // Without a date the default of DriverOptions stands, which the tests of the first picture
        // rely on.
        if (now)
            options.now = *now;
        // The coin checks compare whole balances, whoever paid, so other sources of gifts and
        // popups are switched off here. A feature that pays or pops up on the home screen by
        // default would have to join this list.
        options.config = Json::Object({{"pictureEvent.enabled", true}, {"pictureEvent.minimumLevel", 21},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
            {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        m_game.emplace(std::move(options));
        // Going home deals with whatever the start puts in the way, so a test about something
        // shown on that first start passes false and waits for it itself.
        if (goHome)
            game().Home();
    }

    // Dereferences the optional unchecked, so it is valid only between a launch and the reset of
    // m_game.
    Driver& game() { return *m_game; }
    static PictureEventManager& pictures() { return PictureEventManager::instance(); }
    // A reference into the live profile: writing through it changes the running game at once, but
    // it takes Profile::Save() before a restart can be counted on to bring the change back. Call
    // it afresh after a restart instead of keeping the reference.
    static ProfilePictureEvent& saved() { return PictureEventManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }

    /// The picture's screen is idle on the picture.
    static bool isIdle()
    {
        // No screen counts as not idle, so this can be polled from the moment the button is
        // tapped, before the screen exists.
        const auto* screen = Scene::instance().root().GetInChildren<PictureEventScreen>();
        return screen && screen->state() == PictureEventScreen::State::IDLE;
    }

    // Inside the fixture this hides the helper of the same name that takes the driver as its first
    // argument. Waiting for CanTap and not just for visibility keeps the tap from going out while
    // the element is still blocked.
    void TapWhenThere(std::string_view name)
    {
        game().WaitFor(name, [&] { return game().CanTap(name); });
        game().Tap(name);
    }

    /// Wins a level by taps, picking up every picture item on its board first; answers how many the level counted.
    int WinPickingItems()
    {
        game().Home();
        game().Play();
        PickUpAll(game(), ItemType::PICTURE_ITEMS);
        // Read while the level is still open, before the win is processed. It is the manager's own
        // count and not the result of PickUpAll, so comparing it later with the saved total checks
        // that the win banks what the level counted.
        const int picked = pictures().collectedInLevel();
        game().Win();
        LeaveWonLevel(game());
        return picked;
    }

    /// Taps the overlays of the screen until it is idle on the picture again.
    void CollectUntilIdle()
    {
        // The condition acts as well as looks: each poll may tap once, and waiting goes on until
        // nothing is left to tap away. That copes with any number of reward overlays in a row.
        game().WaitFor("the idle picture", [&] {
            if (game().IsVisible("Vessel"))
                game().TapAt({270, 585});
            // Both halves are needed, as the screen's state alone does not tell whether a reward
            // is still lying over it.
            return isIdle() && !game().IsVisible("Vessel");
        });
    }

    /// Ends the game and empties its folder, for the next case of a table.
    void StartAgainAsANewPlayer()
    {
        // The driver goes first, so that no running game still uses or writes the files being
        // removed. Only the folder's contents are deleted; the folder itself serves the next
        // Launch.
        m_game.reset();
        for (const auto& entry : std::filesystem::directory_iterator(m_data.path()))
            std::filesystem::remove_all(entry);
    }

    // Declared before the driver and so destroyed after it: the game shuts down while its folder
    // still exists. Swapping the two members would reverse that.
    TempDir m_data;
    std::optional<Driver> m_game;
};

// One continuous playthrough in which each stage starts from the state that the one before left,
// so stages can't be reordered or dropped on their own.
TEST_F(PictureEventPlay, APictureFromUnlockToItsTiersAndAfterItsEnd)
{
    // Level 20 is one short of the minimum of 21, so the event is locked now and a single win
    // opens it.
    Launch();
    EXPECT_EQ(pictures().status(), Status::LOCKED);

    // The win that unlocks it brings its start popup, and the popup the screen with its free first step.
    WinPickingItems();
    game().WaitFor("the start popup", [&] { return game().top() == "pictureEventStart"; });
    TapWhenThere("StartButton");
    game().WaitFor("the picture", [&] { return game().top() == "pictureEventScreen"; });
    // Ends on the saved step and not on the tap, because a tap sent during an animation may have
    // no effect; the next poll then tries again.
    game().WaitFor("the first step", [&] {
        if (game().CanTap("ActionContainerTutorial"))
            game().Tap("ActionContainerTutorial");
        return saved().stepsDone[0];
    });
    const int afterGift = coins();
    // Its gift, the tracker that the first visit scrolls through, and the help that follows it.
    game().WaitFor("the picture again", [&] {
        // One tap per poll, with the reward overlay first. The order of the branches decides which
        // is answered when several can be tapped at once.
        if (game().IsVisible("Vessel"))
            game().TapAt({270, 585});
        else if (game().CanTap("SkipButton"))
            game().Tap("SkipButton");
        else if (game().CanTap("CloseButton"))
            game().Tap("CloseButton");
        return isIdle();
    });
    EXPECT_EQ(saved().currentMainStep, 2);
    EXPECT_TRUE(saved().showedFTUE);
    game().Tap("ExitButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    // Only not less: the gift may already have been in the balance when afterGift was read, so a
    // strict comparison could fail on a correct payment.
    EXPECT_GE(coins(), afterGift);

    // Items come in levels and count up on the button; once a balance pays for a step, the screen builds it.
    int collected = 0;
    // A board may hold no picture items, so up to three levels are tried, stopping at the first
    // that yields some.
    for (int level = 0; level < 3 && collected == 0; ++level)
        collected += WinPickingItems();
    ASSERT_GT(collected, 0);
    // The unlocking win's count was not added to collected, so this also checks that nothing was
    // banked while the event was locked.
    EXPECT_EQ(saved().totalItemsCollected, collected);
    game().Home();
    // Written into the running game without a restart; the screen opened next finds these balances
    // and spends them on its own.
    saved().currency1 = saved().currency2 = saved().currency3 = 10;
    saved().progressTierCurrencyCollected = 6;
    const int before = coins();
    TapWhenThere("PictureEventButton");
    game().WaitFor("the picture", [&] { return game().top() == "pictureEventScreen"; });
    CollectUntilIdle();
    EXPECT_EQ(saved().currentMainStep, 3);
    // A single visit builds all three steps, which together make up main step 2, and so the main
    // step moves on to 3.
    EXPECT_TRUE(saved().stepsDone[1] && saved().stepsDone[2] && saved().stepsDone[3]);
    EXPECT_GT(coins(), before);
    EXPECT_EQ(saved().currentProgressTier, 1);

    // The first tier's reward is claimed once, and a kill right after it pays nothing twice.
    TapWhenThere("RewardsButton");
    // Cards are numbered from 1 and the claimed list from 0, so card 01 belongs to entry 0.
    // Polling the entry shows that the claim was recorded and not merely tapped.
    game().WaitFor("the claim", [&] {
        if (game().CanTap("PictureEventRewardCard01/ClaimButton"))
            game().Tap("PictureEventRewardCard01/ClaimButton");
        return saved().rewardsClaimedList[0] == 1;
    });
    EXPECT_FALSE(game().CanTap("PictureEventRewardCard01/ClaimButton"));
    // Taken after the claim: the balance must come back unchanged from the restart, which fails
    // both if the payment was lost and if it was made again.
    const int claimed = coins();
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().rewardsClaimedList[0], 1);
    EXPECT_EQ(coins(), claimed);

    // The picture ends with tiers unclaimed: they come home, also after a restart, and only once.
    saved().currentProgressTier = 3;
    Profile::Save();
    // Three tiers are reached and only the first is claimed, so two are still owed when the window
    // ends.
    game().Skip(14 * DAY);
    game().Wait(6);
    game().Restart();
    // Read between the restart and the way home, so the rise checked below can only come from what
    // the home screen pays after the restart.
    const int beforeRemaining = coins();
    game().Home();
    EXPECT_TRUE(saved().remainingRewards.empty());
    EXPECT_GT(coins(), beforeRemaining);
    EXPECT_EQ(saved().currentEventId, 1);
    const int afterRemaining = coins();
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), afterRemaining);
}

TEST_F(PictureEventPlay, AFinishedPictureWithoutAFrameOpensItsFinalChestOnceAndThenItsCompletedOverlay)
{
    Launch(30);
    ASSERT_EQ(pictures().status(), Status::ACTIVE);
    ASSERT_FALSE(pictures().hasAvatarFrameReward());
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    saved().stepsDone.fill(true);
    // One past the last main step, which together with every step done describes a picture with
    // nothing left to build.
    saved().currentMainStep = PictureEventManager::MAX_MAIN_STEPS + 1;
    saved().showedStartPopup = saved().showedFTUE = true;
    saved().additionalTimesRepeatLastReward = 0;
    saved().currentProgressTier = tiers;
    // Stops one short of the end: with 20 tiers, entries 0 to 18 are claimed and entry 19, the
    // final chest, stays open.
    for (int tier = 0; tier + 1 < tiers; ++tier)
        saved().rewardsClaimedList[tier] = 1;
    Profile::Save();

    TapWhenThere("PictureEventButton");
    game().WaitFor("the picture", [&] { return isIdle(); });
    TapWhenThere("RewardsButton");
    const int before = coins();
    // The claim is tapped only while its entry is still 0, so the wait can go on through the
    // reward without claiming a second time. Reward overlays are tapped away first, as the
    // completed overlay comes after them.
    game().WaitFor("the completed overlay", [&] {
        if (game().IsVisible("Vessel"))
            game().TapAt({270, 585});
        else if (saved().rewardsClaimedList[tiers - 1] == 0 && game().CanTap("PictureEventEndRewardCard/ClaimButton"))
            game().Tap("PictureEventEndRewardCard/ClaimButton");
        return game().IsVisible("PictureEventCompletedOverlay");
    });
    EXPECT_EQ(saved().rewardsClaimedList[tiers - 1], 1);
    EXPECT_TRUE(saved().showedCompleteOverlay);
    EXPECT_GT(coins(), before);
    EXPECT_FALSE(game().IsVisible("PictureEventRewardCard20")) << "the final chest takes the twentieth place";
    TapWhenThere("PictureEventCompletedOverlay");
    game().WaitFor("the finished picture", [&] { return isIdle(); });
    EXPECT_FALSE(game().IsVisible("RewardsTrackerContainer"));
    EXPECT_FALSE(game().IsVisible("CompletedTooltip")) << "no chest is left to earn";

    const int paid = coins();
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), paid);
    EXPECT_EQ(PictureEventButton::Choose(), PictureEventButton::ShowButton::VISIT);
}

TEST_F(PictureEventPlay, AFrameLeftOnAnEndedPictureIsWonOnceAndComesHomeOnItsOwnOverlay)
{
    // The second picture is the one with a frame; every tier before the frame's is claimed.
    Launch(30, DateTime(2026, 12, 29, 10));
    game().WaitFor("the second picture", [&] { return saved().isEventRunning && saved().currentEventId == 1; });
    ASSERT_TRUE(pictures().hasAvatarFrameReward());
    // Copied while the second picture runs, since the checks after the jump need the frame of the
    // picture that has ended.
    const int frame = pictures().properties()->avatarFrameIdReward;
    saved().currentProgressTier = PictureEventManager::MAX_PROGRESS_GOALS_BASE;
    // Leaves only the last base tier unclaimed, so the frame is the one thing that the ended
    // picture still owes.
    for (int tier = 0; tier + 1 < PictureEventManager::MAX_PROGRESS_GOALS_BASE; ++tier)
        saved().rewardsClaimedList[tier] = 1;
    Profile::Save();

    // The ended picture's frame comes on the home screen; a kill while it shows loses nothing and shows nothing twice.
    game().Skip(14 * DAY);
    game().WaitFor("the frame", [&] { return game().IsVisible("AvatarFrameRewardOverlay"); });
    EXPECT_EQ(game().TextOf("AvatarFrameRewardOverlay/TitleTextContainer"), "Royal frame unlocked!");
    EXPECT_TRUE(Profile::instance().player().unlockedSpecialFramesIds.contains(frame)) << "won before it is shown";
    EXPECT_TRUE(saved().remainingRewards.empty());
    // Killed with the overlay still up. The frame was already unlocked and the remaining list
    // empty, so the new start has nothing to show again.
    game().Restart();
    game().Home();
    EXPECT_FALSE(game().IsVisible("AvatarFrameRewardOverlay"));
    EXPECT_TRUE(Profile::instance().player().unlockedSpecialFramesIds.contains(frame));
}

TEST_F(PictureEventPlay, TheFrameTierIsClaimedFromItsCardOnceAcrossAKillOnItsOverlay)
{
    Launch(30, DateTime(2026, 12, 29, 10));
    game().WaitFor("the second picture", [&] { return saved().isEventRunning && saved().currentEventId == 1; });
    ASSERT_TRUE(pictures().hasAvatarFrameReward());
    const int frame = pictures().properties()->avatarFrameIdReward;
    // Counts from 1, as the cards do: the card's name takes frameTier itself, while its entry in
    // the claimed list is frameTier - 1.
    const int frameTier = PictureEventManager::MAX_PROGRESS_GOALS_BASE;
    // Marks the introductions as seen, so that none of them covers the tracker or takes the taps
    // meant for it.
    saved().showedStartPopup = saved().showedFTUE = saved().showedSeasonalFrameRewardFTUE = true;
    saved().stepsDone[0] = true;
    saved().currentMainStep = 2;
    saved().currentProgressTier = frameTier;
    for (int tier = 0; tier + 1 < frameTier; ++tier)
        saved().rewardsClaimedList[tier] = 1;
    Profile::Save();
    game().Restart();
    game().Home();

    TapWhenThere("PictureEventButton");
    game().WaitFor("the picture", [&] { return isIdle(); });
    TapWhenThere("RewardsButton");
    const std::string claim = fmt::format("PictureEventRewardCard{:02}/ClaimButton", frameTier);
    // Stops as soon as the overlay is visible and leaves it open, because the restart below has to
    // hit exactly that moment.
    game().WaitFor("the frame's overlay", [&] {
        if (saved().rewardsClaimedList[frameTier - 1] == 0 && game().CanTap(claim))
            game().Tap(claim);
        return game().IsVisible("AvatarFrameRewardOverlay");
    });
    EXPECT_TRUE(Profile::instance().player().unlockedSpecialFramesIds.contains(frame)) << "won before it is shown";
    EXPECT_EQ(saved().rewardsClaimedList[frameTier - 1], 1);

    game().Restart();
    game().Home();
    EXPECT_EQ(saved().rewardsClaimedList[frameTier - 1], 1);
    EXPECT_EQ(pictures().ClaimableRewardsCount(), 0);
    EXPECT_FALSE(game().IsVisible("AvatarFrameRewardOverlay"));
    TapWhenThere("PictureEventButton");
    game().WaitFor("the picture", [&] { return isIdle(); });
    // With no claim waiting, the tracker is opened by this button; the visits with a reward due
    // went through RewardsButton.
    TapWhenThere("OpenButton");
    // The card has to be visible before the next check, or its claim button would count as
    // untappable merely because the tracker had not opened yet.
    game().WaitFor(
        "the tracker", [&] { return game().IsVisible(fmt::format("PictureEventRewardCard{:02}", frameTier)); });
    EXPECT_FALSE(game().CanTap(claim));
}

TEST_F(PictureEventPlay, TheLighthousesHelpBeforeItIsBuiltShowsItsOwnIllustrationAndPromisesNoFinishedPicture)
{
    const struct {
        const char* language;
        const char* middleStep;
    } cases[] = {
        {"English", "Once the picture is built, keep collecting items to open more chests."},
        {"Spanish", "Cuando la imagen esté construida, sigue reuniendo objetos para abrir más cofres."},
    };
    // Each language gets a whole new game and an emptied folder, so no flag or step from the first
    // case reaches the second.
    for (const auto& [language, middleStep] : cases) {
        SCOPED_TRACE(language);
        Launch(30, DateTime(2026, 12, 30, 10), true, language);
        game().WaitFor("the lighthouse", [&] { return saved().isEventRunning && saved().currentEventId == 1; });
        ASSERT_TRUE(pictures().hasAvatarFrameReward());
        saved().showedStartPopup = saved().showedFTUE = saved().showedSeasonalFrameRewardFTUE = true;
        // Just the free first step is done, which keeps the picture unfinished; the help is
        // checked in the wording for that state.
        saved().stepsDone[0] = true;
        saved().currentMainStep = 2;
        Profile::Save();
        game().Restart();
        game().Home();
        TapWhenThere("PictureEventButton");
        game().WaitFor("the picture", [&] { return isIdle(); });
        ASSERT_EQ(pictures().status(), Status::ACTIVE) << "not yet built";

        TapWhenThere("InfoButton");
        game().WaitFor("the help", [&] { return game().IsVisible("PictureEventTutorialOverlay"); });
        // Find's result is dereferenced at once, which the wait above allows: the overlay is known
        // to be in the scene by then.
        const Object& help = *Scene::instance().root().Find("PictureEventTutorialOverlay");
        const Object& middle = *help.Find("Step2");
        EXPECT_EQ(middle.GetInChildren<Text>()->text(), middleStep);
        EXPECT_EQ(middle.GetInChildren<Image>()->picture(), "emoji:🏝️") << "the lighthouse's, not the cottage's";

        // A tap puts it away, and the screen takes its buttons again.
        game().WaitFor("the help to go", [&] {
            if (game().CanTap("PictureEventTutorialOverlay/SkipButton"))
                game().Tap("PictureEventTutorialOverlay/SkipButton");
            return !game().IsVisible("PictureEventTutorialOverlay");
        });
        TapWhenThere("ExitButton");
        game().WaitFor("home", [&] { return game().top() == "mainScreen"; });

        StartAgainAsANewPlayer();
    }
}

TEST_F(PictureEventPlay, ATrackerOpenOverThePicturesEndLeavesAndItsTierIsPaidOnceOnTheHomeScreen)
{
    Launch(30);
    ASSERT_EQ(pictures().status(), Status::ACTIVE);
    saved().showedStartPopup = saved().showedFTUE = true;
    saved().stepsDone[0] = true;
    saved().currentMainStep = 2;
    saved().currentProgressTier = 1;
    Profile::Save();
    game().Restart();
    game().Home();
    int tierCoins = 0;
    // Adds up only the coins of the tier, counting rewards of other types as 0: 20 coins and one
    // booster would give 20.
    for (const Reward& reward : pictures().GetProgressRewards("01"))
        tierCoins += reward.type == Reward::Type::COIN ? reward.amount : 0;
    // With no coins in the tier, the final comparison would hold even if nothing had been paid.
    ASSERT_GT(tierCoins, 0);

    TapWhenThere("PictureEventButton");
    game().WaitFor("the picture", [&] { return isIdle(); });
    TapWhenThere("RewardsButton");
    game().WaitFor("the tracker", [&] { return game().CanTap("PictureEventRewardCard01/ClaimButton"); });
    const int before = coins();
    // A day beyond the 14 that end the picture elsewhere in these tests, with the tracker and its
    // unclaimed card still open.
    game().Skip(15 * DAY);
    game().Wait(6);
    // The card may or may not outlast the end. If it does, it is tapped as a hasty player would,
    // and the tier must still not be paid both here and on the home screen.
    if (game().CanTap("PictureEventRewardCard01/ClaimButton"))
        game().Tap("PictureEventRewardCard01/ClaimButton");
    // The next picture starts in the same look at the schedule; its own gifts come later in the home screen's chain.
    game().WaitFor("what the picture left",
        [&] { return game().top() != "pictureEventScreen" && saved().remainingRewards.empty(); });
    // Exact on purpose: nothing paid would leave before, and a double payment would give before +
    // 2 * tierCoins.
    EXPECT_EQ(coins(), before + tierCoins);
}

TEST_F(PictureEventPlay, ThePositionTutorialPutsTheButtonBackInItsPlaceInTheRow)
{
    Launch(30, std::nullopt, false);
    game().WaitFor("the position tutorial", [&] { return game().IsVisible("ButtonMoveOverlay"); });
    // The same object is followed throughout: the tutorial moves it to another parent and back, so
    // the reference serves both measurements.
    Object& button = HomePanel::instance().GetButton<PictureEventButton>("pictureEvent")->object();
    ASSERT_EQ(button.parent()->name(), "Background") << "lifted above the dimness";
    const Rect lifted = button.Get<RectTransform>()->worldRect();

    game().TapAt({270, 300});
    game().WaitFor("the tutorial to go", [&] { return !game().IsVisible("ButtonMoveOverlay"); });
    game().Wait(0.5);
    // World coordinates make the two boxes comparable although the parents differ. They must match
    // exactly, so the lift may not shift or resize the button either.
    const Rect back = button.Get<RectTransform>()->worldRect();
    EXPECT_EQ(button.parent()->name(), "ButtonsStackBottom");
    EXPECT_EQ(back.min, lifted.min);
    EXPECT_EQ(back.max, lifted.max);
}

TEST_F(PictureEventPlay, ThePositionTutorialPointsAtTheButtonAndHidesNoneOfItInEitherCellOnEveryPhone)
{
    // A player who meets it on the first start with every feature on: the season pass's button takes the row's left
    // cell and the picture's the right one; without the pass, the picture's button stands alone on the left.
    for (const bool withThePass : {true, false}) {
        for (const std::string language : {"English", "Spanish"}) {
            for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{540, 1170}, glm::ivec2{540, 1260}}) {
                SCOPED_TRACE(testing::Message() << (withThePass ? "with" : "without") << " the pass, " << language
                                                << " " << size.x << "x" << size.y);
                m_game.reset(); // Making the profile runs an engine of its own.
                // Launch is not used, as it switches features off and fixes no window size. No
                // data folder is passed either, so the fixture's stays untouched and needs no
                // emptying between cases.
                DriverOptions options{.profile = PlayerAtLevel(30), .size = size, .language = language};
                options.config = EveryFeatureOn().SetAll(Json::Object({{"seasonPass.enabled", withThePass}}));
                m_game.emplace(std::move(options));
                game().WaitFor("the position tutorial", [&] { return game().IsVisible("ButtonMoveOverlay"); });
                game().Wait(0.5);
                // A single snapshot supplies every box below, so bubble, tail and button are all
                // measured at the same instant.
                const Json tree = game().Tree();
                // The bubble is whatever holds the overlay's tail, and one alone shows, on the screen or off it.
                std::vector<std::string> bubbles;
                for (const Json& object : tree.items()) {
                    const std::string path = object["path"].asString();
                    // Cutting the five characters of "/Tail" leaves the path of its parent:
                    // "a/ButtonMoveOverlay/b/Tail" becomes "a/ButtonMoveOverlay/b".
                    if (path.find("/ButtonMoveOverlay/") != path.npos && path.ends_with("/Tail"))
                        bubbles.push_back(path.substr(0, path.size() - 5));
                }
                // Must stop the test here, since front() on an empty list is undefined.
                ASSERT_EQ(bubbles.size(), 1u) << "bubbles with a tail";
                const std::string& bubblePath = bubbles.front();
                const Rect bubble = Around(tree, bubblePath);
                const Rect tail = Around(tree, bubblePath + "/Tail");
                const std::string lifted = "ButtonMoveOverlay/Background/PictureEventButton";
                const Rect button = Around(tree, lifted);
                // For a width of 540 the border is 270: the button's centre must lie left of it
                // without the pass, and at or right of it with the pass.
                EXPECT_EQ(button.center().x < 0.5f * size.x, !withThePass) << "the button's cell";
                EXPECT_TRUE(Holds(Screen(size), bubble)) << "the bubble " << Shown(bubble) << " leaves the screen";
                // The tip may miss the button by up to 8 pixels on each side and still count as
                // pointing at it.
                EXPECT_TRUE(button.Expanded(Vec2(8)).Contains(TipOf(tail, bubble)))
                    << "the tail " << Shown(tail) << " points past the button " << Shown(button);
                EXPECT_FALSE(bubble.Overlaps(button))
                    << "the bubble " << Shown(bubble) << " hides the button " << Shown(button);
                // Its tags, such as its call to claim, stand out of its box.
                for (const Json& object : tree.items()) {
                    const std::string path = object["path"].asString();
                    // Parts that lie wholly inside the button's box are skipped, as the check of
                    // the whole button already covers them.
                    if (path.find(lifted + "/") == path.npos || Holds(button, Around(tree, path)))
                        continue;
                    const Rect part = Around(tree, path);
                    EXPECT_FALSE(bubble.Overlaps(part))
                        << "the bubble " << Shown(bubble) << " hides " << path << " " << Shown(part);
                }
            }
        }
    }
}

TEST_F(PictureEventPlay, ALinkToTheRunningPictureCountsAmongThePopupsDue)
{
    Launch(30);
    game().Home();
    ASSERT_EQ(pictures().status(), Status::ACTIVE);
    HomePanel& panel = HomePanel::instance();
    // Other popups may be due as well, so the test compares with this starting count instead of
    // expecting a fixed number.
    const int due = panel.CountAutoPopupsToShow();
    panel.requests().Set("show", std::string("renovate"));
    EXPECT_EQ(panel.CountAutoPopupsToShow(), due + 1);
    // Takes the place of the first request under the same key; a target that is not the picture's
    // must bring the count back to where it began.
    panel.requests().Set("show", std::string("elsewhere"));
    EXPECT_EQ(panel.CountAutoPopupsToShow(), due);
}

/// Where a part of the tier bar is drawn: a label by its words at the size it is drawn at, anything else by its box.
Rect DrawnRect(const Object& part)
{
    const Rect box = part.Get<RectTransform>()->worldRect();
    const Text* label = part.Get<Text>();
    if (!label)
        return box;
    // The label may be shrunk to fit, and its preferred width is scaled to match: fitted from 24
    // to 18 the factor is 0.75, so a width of 100 is measured as 75 and the height as 18.
    const float scale = label->fittedFontSize() / label->fontSize();
    // Takes the words to be centred in their box; a label aligned to one side would be measured in
    // the wrong place.
    const Vec2 center = (box.min + box.max) / 2.f;
    return Rect::Around(center, {label->preferredWidth() * scale, label->fittedFontSize()});
}

TEST_F(PictureEventPlay, TheTierBarsMarksCountAndPrizeLieClearOfOneAnother)
{
    // Each picture early and late in its tiers, with the widest count of the tier on the bar: the cottage ends in a
    // chest, the lighthouse in its frame.
    const std::pair<DateTime, int> cases[] = {{DateTime(2026, 12, 16, 10), 0}, {DateTime(2026, 12, 16, 10), 16},
        {DateTime(2026, 12, 30, 10), 0}, {DateTime(2026, 12, 30, 10), 16}, {DateTime(2026, 12, 30, 10), 18}};
    for (const auto& [now, tier] : cases) {
        SCOPED_TRACE(fmt::format("{} at tier {}", now.ToString(), tier));
        Launch(30, now);
        game().WaitFor("the picture's event", [&] { return saved().isEventRunning; });
        saved().showedStartPopup = saved().showedFTUE = saved().showedSeasonalFrameRewardFTUE = true;
        saved().stepsDone[0] = true;
        saved().currentMainStep = 2;
        saved().currentProgressTier = tier;
        // One short of the goal, so the tier stays open with its count as high as it goes: a goal
        // of 10 puts 9 on the bar. Both counters get the same value, which leaves no gain between
        // them.
        const int goal = pictures().GetProgressGoalForTier(tier);
        saved().progressTierCurrencyCollected = saved().lastProgressTierCurrencyCollected = goal - 1;
        Profile::Save();
        game().Restart();
        game().Home();
        TapWhenThere("PictureEventButton");
        game().WaitFor("the picture", [&] { return isIdle(); });

        const Object& bar = *Scene::instance().root().GetInChildren<PictureEventScreen>()->object().Find("ProgressBar");
        std::vector<const Object*> parts;
        // Every named part must exist, even when hidden, so a renamed one fails here instead of
        // silently dropping out. Only active parts are compared, since which prize shows depends
        // on the picture and the tier.
        for (const char* name : {"Goal01", "Goal02", "Goal03", "RewardIcon", "AvatarFrameContainer", "ProgressText"}) {
            const Object* part = bar.Find(name);
            ASSERT_TRUE(part) << name;
            if (part->isActiveInHierarchy())
                parts.push_back(part);
        }
        // Guards the loops below, which would pass without comparing anything if the bar showed
        // fewer than two parts.
        EXPECT_GE(parts.size(), 3u) << "a mark, the prize and the count";
        // Starting the inner loop at one + 1 compares each pair once and no part with itself: four
        // parts make six pairs.
        for (size_t one = 0; one < parts.size(); ++one) {
            for (size_t other = one + 1; other < parts.size(); ++other)
                EXPECT_FALSE(DrawnRect(*parts[one]).Overlaps(DrawnRect(*parts[other])))
                    << parts[one]->name() << " and " << parts[other]->name();
        }
        StartAgainAsANewPlayer();
    }
}

} // namespace
} // namespace rummage
