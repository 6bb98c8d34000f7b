#include "engine/scene/Scene.h"
#include "features/events/pictures/coloring/ColoringManager.h"
#include "features/events/pictures/coloring/ColoringPageChallengeProgress.h"
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/ColoringPageEventScreen.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "tests/driver/Steps.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace rummage {
namespace {

using Status = RevealEventStatus;
using ScreenState = ColoringPageEventScreen::State;

constexpr double DAY = 24 * 3600;
// Taps on the first page, in pixels of the driver's window, and the areas that they land in.
constexpr Vec2 SKY_TAP{130, 420};
constexpr Vec2 GROUND_TAP{200, 760};
constexpr int SKY = 1;
constexpr int GROUND = 2;

class ColoringPagePlay : public testing::Test {
protected:
    /// At that level on the first day of the first page, which opens at level 27.
    void Launch(int level)
    {
        DriverOptions options{.dataDir = m_data.path(), .profile = PlayerAtLevel(level)};
        options.config = Json::Object({{"coloringEvent.enabled", true}, {"coloringEvent.minimumLevel", 27},
            {"starTournament.enabled", false}, {"winStreak.enabled", false}, {"removeAdsSale.enabled", false},
            {"superBooster.enabled", false}, {"tutorials.inGameEnabled", false}, {"dailyBonus.enabled", false}});
        m_game.emplace(std::move(options));
        game().Home();
    }

    Driver& game() { return *m_game; }
    static ColoringPageEventManager& coloring() { return ColoringPageEventManager::instance(); }
    static ProfileColoringPageEvent& saved() { return ColoringPageEventManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }
    static int price() { return coloring().GetCurrencyPriceForColor(); }

    static ColoringPageEventScreen* screen()
    {
        return Scene::instance().root().GetInChildren<ColoringPageEventScreen>();
    }

    /// The screen is idle, with its bar at rest and no roulette up.
    static bool isIdle()
    {
        const ColoringPageEventScreen* open = screen();
        if (!open || open->state() != ScreenState::IDLE)
            return false;
        const auto* bar = open->object().GetInChildren<ColoringPageChallengeProgress>();
        const auto* roulette = open->object().GetInChildren<ColoringPageChooseColorOverlay>();
        return !bar->isAnimating() && !(roulette && roulette->isActive());
    }

    /// Taps the screen's overlays away until it is idle on the page.
    void SettleOnThePage()
    {
        game().WaitFor("the idle page", [&] {
            if (game().IsVisible("Vessel"))
                game().TapAt({270, 585});
            else if (game().CanTap("SkipButton"))
                game().Tap("SkipButton");
            return isIdle() && !game().IsVisible("Vessel") && !game().IsVisible("ColoringPageTutorialOverlay");
        });
    }

    void OpenTheScreen()
    {
        game().Home();
        TapWhenThere(game(), "ColoringPageEventButton");
        game().WaitFor("the page", [&] { return game().top() == ColoringPageEventScreen::NAME; });
        SettleOnThePage();
    }

    /// Gets a colour from the roulette by a tap on its left colour, and waits for the page again.
    int TakeAColour(std::string_view button)
    {
        const size_t before = saved().unlockedColorsId.size();
        TapWhenThere(game(), button);
        game().WaitFor("the two colours", [&] {
            const auto* roulette = screen()->object().GetInChildren<ColoringPageChooseColorOverlay>();
            return roulette && roulette->state() == ColoringPageChooseColorOverlay::State::Stopped;
        });
        game().Tap("ColorContainerLeft/ColorElement01");
        game().WaitFor("the colour", [&] { return saved().unlockedColorsId.size() == before + 1; });
        SettleOnThePage();
        return saved().unlockedColorsId.back();
    }

    /// Wins a level by taps, picking up every bucket on its board first; answers how many it picked up.
    int WinPickingBuckets()
    {
        game().Home();
        game().Play();
        const int picked = PickUpAll(game(), ItemType::COLORING_PAGE_ITEMS);
        game().Win();
        LeaveWonLevel(game());
        return picked;
    }

    /// Whether the canvas shows paint in that area.
    static bool isPainted(int area)
    {
        const auto* canvas = screen()->object().GetInChildren<ColoringManager>();
        const AreaTexture* texture = canvas ? canvas->areaTexture(area) : nullptr;
        return texture && std::ranges::any_of(texture->bitmap.pixels, [](const Pixel& pixel) { return pixel.a > 0; });
    }

    TempDir m_data;
    std::optional<Driver> m_game;
};

TEST_F(ColoringPagePlay, APageFromItsUnlockIsPaintedAndKeptWithColoursBoughtByBucketsOfLevels)
{
    Launch(26);
    EXPECT_EQ(coloring().status(), Status::LOCKED);

    // The win that unlocks it brings its start popup once, and the popup the screen with its help.
    WinPickingBuckets();
    HomeTo(game(), "coloringPageStartPopup");
    TapWhenThere(game(), "StartButton");
    game().WaitFor("the page", [&] { return game().top() == ColoringPageEventScreen::NAME; });
    game().WaitFor("its help", [&] { return game().IsVisible("ColoringPageTutorialOverlay"); });
    SettleOnThePage();
    EXPECT_TRUE(saved().showedTutorialOverlay);

    // The free colour costs nothing and completes the first tier, which pays at once.
    const int beforeFree = coins();
    const int free = TakeAColour("NewColorFreeButton");
    EXPECT_NE(free, 0);
    EXPECT_EQ(saved().currency, 0);
    EXPECT_EQ(saved().currentTier, 1);
    EXPECT_EQ(coins(), beforeFree + 20);
    EXPECT_TRUE(game().IsVisible("NewColorDisabledButton"));
    EXPECT_FALSE(game().IsVisible("NewColorFreeButton"));

    // Taps paint the areas in the selected colour; a second tap on the swatch lets it go, and paints nothing.
    game().Tap("ColoringPageColorElement02");
    game().TapAt(SKY_TAP);
    game().TapAt(GROUND_TAP);
    ASSERT_EQ(saved().savedOperations.size(), 2u);
    EXPECT_EQ(saved().savedOperations[0].fillAreaId, SKY);
    EXPECT_EQ(saved().savedOperations[1].fillAreaId, GROUND);
    EXPECT_EQ(saved().savedOperations[0].colorId, free);
    game().Tap("ColoringPageColorElement02");
    game().TapAt(SKY_TAP);
    EXPECT_EQ(saved().savedOperations.size(), 2u);

    // The clear popup cancelled keeps the painting, which comes back after a kill.
    game().Tap("RefreshButton");
    game().WaitFor("the clear popup", [&] { return game().top() == ColoringPageEventScreen::CLEAR_POPUP; });
    TapWhenThere(game(), "CancelButton");
    EXPECT_EQ(saved().savedOperations.size(), 2u);
    game().Restart();
    OpenTheScreen();
    EXPECT_TRUE(isPainted(SKY));
    EXPECT_TRUE(isPainted(GROUND));

    // Buckets come in levels; once they pay for a colour, the home screen opens the page by itself.
    game().Tap("ExitButton");
    game().WaitFor("home", [&] { return game().top() == "mainScreen"; });
    int collected = 0;
    for (int level = 0; level < 12 && collected < price(); ++level)
        collected += WinPickingBuckets();
    ASSERT_GE(collected, price());
    EXPECT_EQ(saved().currency, collected);
    HomeTo(game(), ColoringPageEventScreen::NAME);
    SettleOnThePage();
    const int shuffles = Profile::instance().player().shuffles;
    TakeAColour("NewColorButton");
    EXPECT_EQ(saved().currency, collected - price());
    EXPECT_EQ(saved().currentTier, 2);
    EXPECT_EQ(Profile::instance().player().shuffles, shuffles + 1);

    // Cleared, the page loses its paint and keeps its colours and tiers.
    game().Tap("RefreshButton");
    game().WaitFor("the clear popup", [&] { return game().top() == ColoringPageEventScreen::CLEAR_POPUP; });
    TapWhenThere(game(), "ConfirmButton");
    game().WaitFor("the page", [&] { return isIdle(); });
    EXPECT_TRUE(saved().savedOperations.empty());
    EXPECT_FALSE(isPainted(SKY));
    EXPECT_EQ(saved().unlockedColorsId.size(), 3u);
    EXPECT_EQ(saved().currentTier, 2);
}

TEST_F(ColoringPagePlay, TiersArePaidOnceAcrossKillsAndThePageLeavesWithItsWindow)
{
    Launch(30);
    game().WaitFor("the page", [&] { return coloring().status() == Status::ACTIVE; });
    saved().showedStartPopup = true;
    saved().showedTutorialOverlay = true;
    saved().unlockedColorsId = {0, 1};
    saved().currency = 10 * price();
    saved().currentTier = 2;
    Profile::Save();

    // A kill while the bar fills leaves the tier full; the next visit pays it, and only once.
    OpenTheScreen();
    game().Tap("NewColorButton");
    game().WaitFor("the two colours", [&] {
        const auto* roulette = screen()->object().GetInChildren<ColoringPageChooseColorOverlay>();
        return roulette && roulette->state() == ColoringPageChooseColorOverlay::State::Stopped;
    });
    game().Tap("ColorContainerLeft/ColorElement01");
    game().WaitFor("the colour", [&] { return saved().unlockedColorsId.size() == 3; });
    game().Restart();
    game().Home();
    EXPECT_EQ(saved().currentTier, 2);
    EXPECT_EQ(saved().amountColorsBought, 1);
    OpenTheScreen();
    EXPECT_EQ(saved().currentTier, 3);
    EXPECT_EQ(saved().amountColorsBought, 0);
    const int afterTier = coins();
    game().Restart();
    OpenTheScreen();
    EXPECT_EQ(saved().currentTier, 3);
    EXPECT_EQ(coins(), afterTier);

    // The tenth tier pays through its overlay; afterwards nothing more is paid, and the finished tooltip shows.
    saved().currentTier = 9;
    saved().amountColorsBought = coloring().tierGoal() - 1;
    Profile::Save();
    game().Restart();
    OpenTheScreen();
    const int beforeLast = coins();
    TakeAColour("NewColorButton");
    EXPECT_TRUE(coloring().ReachedFinalTier());
    EXPECT_EQ(coins(), beforeLast + 150);
    EXPECT_EQ(coloring().status(), Status::DONE);
    game().Restart();
    OpenTheScreen();
    EXPECT_TRUE(game().IsVisible("FinishedTooltip"));
    EXPECT_EQ(coins(), beforeLast + 150);

    // At the end of its window the screen leaves by itself, and the next page starts fresh.
    game().Skip(7 * DAY);
    game().WaitFor("home", [&] { return game().top() != ColoringPageEventScreen::NAME; });
    game().WaitFor(
        "the next page", [&] { return saved().currentEventId == 1 && coloring().status() == Status::ACTIVE; });
    EXPECT_EQ(saved().currentTier, 0);
    EXPECT_EQ(saved().unlockedColorsId, std::vector<int>{0});
    EXPECT_TRUE(saved().savedOperations.empty());
}

} // namespace
} // namespace rummage
