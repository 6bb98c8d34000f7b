#include "app/windows/ScreenManager.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/core/Ref.h"
#include "engine/scene/Time.h"
#include "features/events/orders/pinata/BatRushManager.h"
#include "features/events/orders/pinata/PinataBreakOverlay.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "features/events/orders/pinata/PinataPartyScreen.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/events/ProfilePinataParty.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace rummage {
namespace {

using Status = PinataPartyStatus;
using ScreenState = PinataPartyScreen::State;

constexpr double HOUR = 3600;

class PinataPartyPlay : public testing::Test {
protected:
    /// At level 20 on the Saturday of a party, which opens at level 21.
    /// `hurried`: a tap speeds up long reward animations.
    void Launch(bool hurried = false)
    {
        DriverOptions options{
            .dataDir = m_data.path(), .profile = PlayerAtLevel(20), .now = DateTime(2026, 12, 19, 12, 0, 0)};
        options.config = Json::Object(
            {{"pinataParty.enabled", true}, {"pinataParty.minimumLevel", 21}, {"pinataParty.skipButtonActive", true},
                {"pinataParty.pinataSaleShowingAllowed", 1}, {"pinataParty.pinataSaleBuyingAllowed", 1},
                {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
                {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        options.config.Set("timeScaler.enabled", hurried);
        m_game.emplace(std::move(options));
        game().Home();
    }

    Driver& game() { return *m_game; }
    static PinataPartyManager& party() { return PinataPartyManager::instance(); }
    static ProfilePinataParty& saved() { return PinataPartyManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    static PinataPartyScreen* screen()
    {
        return dynamic_cast<PinataPartyScreen*>(ScreenManager::instance().GetCurrentScreen());
    }

    /// Waits for that popup, sending the sales that come before it away.
    void WaitForPopup(const std::string& id)
    {
        game().WaitFor(id, [&] {
            const std::string top = game().top();
            if (top != id && top != "mainScreen" && top != "game")
                game().Back();
            return game().top() == id;
        });
    }

    /// From the unlock through the intro to the screen, then back home.
    void OpenTheParty()
    {
        WinALevel(game());
        WaitForPopup("pinataPartyStartPopup");
        TapWhenThere(game(), "StartButton");
        WaitUntilIdle();
    }

    void WaitUntilIdle()
    {
        game().WaitFor("the pinatas", [&] { return screen() && screen()->state() == ScreenState::IDLE; });
    }

    /// Breaks pinata `n` by taps on it, and waits until its candies are on the bar.
    void Break(int n)
    {
        TapWhenThere(game(), fmt::format("PinataSelectContainer/Pinata0{}/BreakButton", n));
        const std::string pinata = fmt::format("PinataBreakOverlay/Pinata0{}/TouchArea", n);
        game().WaitFor("the broken pinata", [&] {
            if (game().CanTap(pinata))
                game().Tap(pinata);
            game().Wait(0.3f);
            return screen()->state() != ScreenState::ACTIVE_PINATA_BREAK;
        });
        WaitUntilIdle();
    }

private:
    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(PinataPartyPlay, FromItsUnlockThroughAFreePinataAndAStreakToTheLastChance)
{
    Launch();
    EXPECT_EQ(party().status(), Status::LOCKED);
    EXPECT_TRUE(party().shouldShowButtonLocked());
    WinALevel(game());
    WaitForPopup("pinataPartyStartPopup");
    EXPECT_EQ(party().status(), Status::ACTIVE);
    EXPECT_EQ(saved().batsCollected, 3);
    TapWhenThere(game(), "StartButton");
    WaitUntilIdle();
    EXPECT_TRUE(party().isIntroShown());

    // The first pinata gives the twenty candies of the first gift, which is paid once across a kill.
    const int before = coins();
    Break(1);
    EXPECT_EQ(saved().claimedGiftsCount, 1);
    EXPECT_EQ(saved().candiesCollected, 0);
    EXPECT_EQ(saved().batsCollected, 0);
    EXPECT_EQ(coins(), before + 25);
    EXPECT_EQ(game().TextOf("TopBarPanel/ProgressBar/ProgressText"), "0/80");
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before + 25);
    EXPECT_EQ(saved().claimedGiftsCount, 1);

    // Won levels bring 1, 2 and 3 bats as the streak rises, and the button counts them in.
    for (const int bats : {1, 2, 3}) {
        const int held = saved().batsCollected;
        WinALevel(game());
        EXPECT_EQ(saved().batsCollected, held + bats);
    }
    EXPECT_EQ(BatRushManager::instance().currentLevel(), 3);
    game().Home();
    EXPECT_TRUE(game().IsVisible("PinataPartyButton"));

    // At the end, bats that can still break a pinata open the last chance, which the home screen opens by itself;
    // leaving it ends the event.
    game().Skip(47 * HOUR);
    game().WaitFor("the last chance", [&] {
        if (game().top() == "mainScreen" && game().CanTap("PinataPartyButton"))
            game().Tap("PinataPartyButton");
        return screen() && screen()->state() == ScreenState::IDLE;
    });
    EXPECT_EQ(party().status(), Status::LAST_CHANCE);
    EXPECT_EQ(game().TextOf("TimerText"), "Last chance!");
    TapWhenThere(game(), "TopUIContainer/ExitButton");
    WaitForPopup("pinataPartyReminderPopup");
    EXPECT_EQ(game().TextOf("CurrencyAmountText"), "6");
    TapWhenThere(game(), "QuitButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    EXPECT_EQ(party().status(), Status::OVER);
    EXPECT_FALSE(party().hasEvent());
    EXPECT_EQ(saved().finishedEventStartTime, DateTime(2026, 12, 18, 11));
}

// The intro's close button leads to the screen, whose exit stays hidden until the free pinata is broken: the way home
// runs through the pinata that the hand points at.
TEST_F(PinataPartyPlay, HomeFindsItsWayPastTheIntroAndTheFirstVisit)
{
    Launch();
    WinALevel(game());
    WaitForPopup("pinataPartyStartPopup");
    game().Home();
    EXPECT_TRUE(party().isIntroShown());
    EXPECT_TRUE(saved().freePinataUsed);
    EXPECT_EQ(game().top(), "mainScreen");
}

TEST_F(PinataPartyPlay, AnIntroLeftOpenTillThePartyEndsGoesWithoutOpeningIt)
{
    Launch();
    WinALevel(game());
    WaitForPopup("pinataPartyStartPopup");
    game().Skip(47 * HOUR);
    game().WaitFor("the intro to go", [&] { return game().top() != "pinataPartyStartPopup"; });
    EXPECT_TRUE(party().isEventTimeOver());
    EXPECT_FALSE(party().isIntroShown());
}

TEST_F(PinataPartyPlay, TheTwelfthGiftIsPaidOnceAtItsClaimAlsoAcrossAKill)
{
    Launch();
    OpenTheParty();
    saved().claimedGiftsCount = 11;
    saved().candiesCollected = 1190;
    Profile::Save();
    const int before = coins();
    TapWhenThere(game(), "PinataSelectContainer/Pinata01/BreakButton");
    game().WaitFor("the chest", [&] {
        if (game().CanTap("PinataBreakOverlay/Pinata01/TouchArea"))
            game().Tap("PinataBreakOverlay/Pinata01/TouchArea");
        game().Wait(0.3f);
        return game().IsVisible("RewardOverlayContainer/RewardOverlayPinataParty");
    });
    EXPECT_EQ(saved().claimedGiftsCount, 11);
    game().Restart();
    game().Home();
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(saved().claimedGiftsCount, 11);
    EXPECT_EQ(saved().candiesCollected, 1210);

    // The gift still waits, and the screen pays it as it opens.
    TapWhenThere(game(), "PinataPartyButton");
    game().WaitFor("the chest paid", [&] {
        if (game().CanTap("RewardOverlayContainer/RewardOverlayPinataParty"))
            game().Tap("RewardOverlayContainer/RewardOverlayPinataParty");
        return saved().claimedGiftsCount == 12 && screen() && screen()->state() == ScreenState::IDLE;
    });
    EXPECT_EQ(coins(), before + 500);
    EXPECT_EQ(saved().candiesCollected, 10);
    EXPECT_EQ(game().TextOf("TopBarPanel/ProgressBar/ProgressText"), "All gifts collected!");

    // With every gift taken, leaving ends the event; the next starts on the coming Friday.
    TapWhenThere(game(), "TopUIContainer/ExitButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    EXPECT_FALSE(party().hasEvent());
    EXPECT_EQ(coins(), before + 500);
    EXPECT_EQ(party().GetNextEventTiming().startTime, DateTime(2026, 12, 25, 11));
}

TEST_F(PinataPartyPlay, APinataWithoutACostTakesTheBatsItShowsAndAClearedEventSendsTheScreenHome)
{
    Launch();
    OpenTheParty();
    game().Back();
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    saved().cachedBatsCost = {3, 0, 30};
    saved().batsCollected = 40;
    saved().freePinataUsed = true;
    Profile::Save();
    TapWhenThere(game(), "PinataPartyButton");
    WaitUntilIdle();
    EXPECT_EQ(game().TextOf("PinataSelectContainer/Pinata02/BreakButton/CurrencyAmountText"), "30");
    Break(2);
    EXPECT_EQ(saved().batsCollected, 10);

    // The event ends with too few bats for a last chance while the screen is open: the screen leaves by itself.
    saved().batsCollected = 0;
    game().Skip(48 * HOUR);
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    EXPECT_FALSE(party().hasEvent());
    EXPECT_EQ(party().status(), Status::OVER);
}

TEST_F(PinataPartyPlay, ASavedTableOfAnotherLengthOpensTheDrawerWithTheCardsThereAre)
{
    Launch();
    OpenTheParty();
    // The drawer has twelve cards; a damaged save may count fewer gifts or more.
    for (const std::vector<int>& targets : {std::vector<int>{20, 80, 120}, std::vector<int>(14, 100)}) {
        saved().cachedCandyTargets = targets;
        Profile::Save();
        game().Restart();
        game().Home();
        TapWhenThere(game(), "PinataPartyButton");
        WaitUntilIdle();
        TapWhenThere(game(), "OpenButton");
        game().Wait(1);
        EXPECT_TRUE(game().IsVisible("PinataPartyEndRewardCard"));
    }
}

TEST_F(PinataPartyPlay, TheSaleBringsFiftyBatsOnceAndASkipBreaksAtOnceWithEveryCandy)
{
    Launch();
    OpenTheParty();
    Break(1);
    EXPECT_EQ(saved().batsCollected, 0);

    // A pinata out of reach offers the sale; the purchase pays its coins and fifty bats, once across a kill.
    const int before = coins();
    TapWhenThere(game(), "PinataSelectContainer/Pinata02/BreakButtonDisabled");
    game().WaitFor("the sale", [&] { return game().top() == "pinataPartySalePopup" && game().CanTap("BuyButton"); });
    EXPECT_EQ(game().TextOf("RewardPinata/Row/Column/RewardAmountText"), "x50");
    game().Tap("BuyButton");
    game().WaitFor("the store's sheet", [&] { return game().CanTap("TestStoreSheet/BuyButton"); });
    game().Wait(1);
    game().Tap("TestStoreSheet/BuyButton");
    game().WaitFor("the thanks", [&] { return game().top() == "purchaseFeedback"; });
    game().Back();
    WaitUntilIdle();
    EXPECT_EQ(saved().batsCollected, 50);
    EXPECT_EQ(saved().pinataSaleBought, 1);
    EXPECT_EQ(coins(), before + 600);
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().batsCollected, 50);
    EXPECT_EQ(coins(), before + 600);
    EXPECT_FALSE(party().shouldShowPinataSale(true));

    // From the second break on the skip is offered; it asks once in the event and hands back every candy.
    TapWhenThere(game(), "PinataPartyButton");
    WaitUntilIdle();
    // Every candy won so far, in the wallet and spent on gifts.
    const auto candiesWon = [] {
        int won = saved().candiesCollected;
        for (int gift = 0; gift < saved().claimedGiftsCount; ++gift)
            won += party().candyTarget(gift);
        return won;
    };
    for (const bool asks : {true, false}) {
        const int candies = candiesWon();
        TapWhenThere(game(), "PinataSelectContainer/Pinata02/BreakButton");
        game().WaitFor("the pinata", [&] { return game().CanTap("PinataBreakOverlay/Pinata02/TouchArea"); });
        game().Wait(0.5f);
        TapWhenThere(game(), "PinataBreakOverlay/SkipButton");
        game().Wait(0.5f);
        EXPECT_EQ(game().top() == "pinataPartyBreakPopup", asks);
        if (asks)
            TapWhenThere(game(), "BreakButton");
        game().WaitFor("the skipped break", [&] { return screen()->state() != ScreenState::ACTIVE_PINATA_BREAK; });
        WaitUntilIdle();
        EXPECT_GE(candiesWon() - candies, saved().cachedPinataRewardsMin[1]);
        EXPECT_LE(candiesWon() - candies, saved().cachedPinataRewardsMax[1]);
        EXPECT_TRUE(saved().skipBreakPopupShowed);
    }
    EXPECT_EQ(saved().batsCollected, 20);
}

TEST_F(PinataPartyPlay, TheBreakExplainsItselfAndAHurriedCountLeavesTheGameAtItsPace)
{
    Launch(true);
    OpenTheParty();
    Tracked owner;
    std::vector<std::string> opened;
    Application::OnOpenUrl.Subscribe(owner, [&](const std::string& url) { opened.push_back(url); });

    // The info button of a break shows the tip with the help link, and leaves the screen's tutorial alone.
    TapWhenThere(game(), "PinataSelectContainer/Pinata01/BreakButton");
    game().WaitFor("the pinata", [&] { return game().CanTap("PinataBreakOverlay/Pinata01/TouchArea"); });
    TapWhenThere(game(), "PinataBreakOverlay/InfoButton");
    game().Wait(0.5f);
    EXPECT_TRUE(game().IsVisible("PinataBreakOverlay/TooltipInfo"));
    EXPECT_FALSE(game().IsVisible("PinataPartyTutorialOverlay"));
    game().Tap("PinataBreakOverlay/TooltipInfo/TooltipText");
    game().Step();
    EXPECT_EQ(opened, std::vector<std::string>{Settings::PINATA_PARTY_HELP_URL});
    game().Wait(3);
    EXPECT_FALSE(game().IsVisible("PinataBreakOverlay/TooltipInfo"));

    // Taps during the candies' count hurry it; once the break is over the game runs at its own pace again.
    const std::string pinata = "PinataBreakOverlay/Pinata01/TouchArea";
    bool hurried = false;
    game().WaitFor("the broken pinata", [&] {
        if (game().CanTap(pinata))
            game().Tap(pinata);
        game().Wait(0.1f);
        hurried = hurried || Time::timeScale() > 1;
        return screen()->state() != ScreenState::ACTIVE_PINATA_BREAK;
    });
    WaitUntilIdle();
    EXPECT_TRUE(hurried);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(saved().claimedGiftsCount, 1) << saved().candiesCollected;

    // The chest at the end of the drawer lists what it holds.
    TapWhenThere(game(), "OpenButton");
    game().Wait(1);
    for (int drag = 0; drag < 4 && !game().CanTap("PinataPartyEndRewardCard"); ++drag) {
        game().Drag({500, 1000}, {40, 1000});
        game().Wait(0.5f);
    }
    game().Tap("PinataPartyEndRewardCard");
    game().Wait(0.5f);
    EXPECT_TRUE(game().IsVisible("PinataPartyEndRewardCard/TooltipRewards"));
}

} // namespace
} // namespace rummage
