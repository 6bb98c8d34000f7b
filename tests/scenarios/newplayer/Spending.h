// What a player does on the screens that the home screen moves to when a colour can be had: opens the screen by its
// button and takes every colour that the buckets held pay for, by taps. Left alone, a free first colour stays free,
// and the screen is moved to after every level.
#pragma once

#include "app/windows/ScreenManager.h"
#include "engine/scene/Scene.h"
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/ColoringPageEventScreen.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "features/events/pictures/decoration/DecorationExpansionEventScreen.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "tests/driver/Steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace rummage::Spending {

/// The decoration's screen at rest, past the overlays of a first visit and of a tier's prize.
inline void SettleOnDecoration(Driver& game)
{
    using Screen = DecorationExpansionEventScreen;
    const auto screen = [] { return dynamic_cast<Screen*>(ScreenManager::instance().GetCurrentScreen()); };
    for (int pass = 0; pass < 2; ++pass) {
        try {
            game.WaitFor("the decoration screen at rest", [&] {
                if (game.CanTap("DecorationEventTutorialOverlay/SkipButton"))
                    game.Tap("DecorationEventTutorialOverlay/SkipButton");
                else if (game.CanTap("RewardOverlayDecorationEvent/Background"))
                    game.Tap("RewardOverlayDecorationEvent/Background");
                else if (screen() && screen()->state() == Screen::State::SHOW_REWARD_OVERLAY)
                    game.TapAt({270, 585});
                return screen() && screen()->state() == Screen::State::IDLE && screen()->IsInputEnabled();
            });
        } catch (const DriverError& error) {
            throw DriverError(
                fmt::format("{}, in the state {}", error.what(), screen() ? static_cast<int>(screen()->state()) : -1));
        }
        game.Wait(0.7f);
    }
}

/// The step with the fewest colours whose next one the buckets pay for; none when there is no such step.
inline std::optional<int> CheapestStep()
{
    using Manager = DecorationExpansionEventManager;
    std::optional<int> cheapest;
    const auto& done = Manager::entry().stepsDone;
    for (int step = 0; step < Manager::MAX_STEPS; ++step) {
        const int colours = done[static_cast<size_t>(step)];
        const bool isAffordable
            = colours < Manager::MAX_COLOR_BUTTON_COUNT && Manager::instance().IsCurrencyEnoughForStep(colours + 1);
        if (isAffordable && (!cheapest || colours < done[static_cast<size_t>(*cheapest)]))
            cheapest = step;
    }
    return cheapest;
}

/// Takes the next colour of the step that has the fewest, while the buckets pay for one; true when any was taken.
inline bool SpendDecorationBuckets(Driver& game)
{
    using Manager = DecorationExpansionEventManager;
    using Screen = DecorationExpansionEventScreen;
    Manager& decoration = Manager::instance();
    if (!decoration.IsEventActive() || !decoration.CanUseSomeStep() || !CheapestStep())
        return false;
    game.Home();
    TapWhenThere(game, "DecorationExpansionEventButton");
    SettleOnDecoration(game);
    const auto screen = [] { return dynamic_cast<Screen*>(ScreenManager::instance().GetCurrentScreen()); };
    while (const std::optional<int> step = CheapestStep()) {
        const int colours = Manager::entry().stepsDone[static_cast<size_t>(*step)];
        TapWhenThere(game, fmt::format("Step{:02}Action/ActionContainer", *step + 1));
        game.WaitFor("the colour panel",
            [&] { return screen()->state() == Screen::State::IDLE_CHOOSE_SELECTION && screen()->IsInputEnabled(); });
        game.Tap(fmt::format("DecorationEventColorSelectionButton{:02}", colours + 1));
        game.Wait(0.5f);
        game.WaitFor("the preview",
            [&] { return screen()->state() == Screen::State::IDLE_CHOOSE_SELECTION && screen()->IsInputEnabled(); });
        TapWhenThere(game, "SelectButton");
        game.WaitFor("the colour to be bought",
            [&] { return Manager::entry().stepsDone[static_cast<size_t>(*step)] > colours; });
        SettleOnDecoration(game);
    }
    TapWhenThere(game, "ExitButton");
    game.Home();
    return true;
}

/// The colouring page at rest, past its help, its vessel and its roulette.
inline void SettleOnColouring(Driver& game)
{
    const auto isIdle = [] {
        const auto* screen = Scene::instance().root().GetInChildren<ColoringPageEventScreen>();
        if (!screen || screen->state() != ColoringPageEventScreen::State::IDLE)
            return false;
        const auto* roulette = screen->object().GetInChildren<ColoringPageChooseColorOverlay>();
        return !(roulette && roulette->isActive());
    };
    game.WaitFor("the idle page", [&] {
        if (game.IsVisible("Vessel"))
            game.TapAt({270, 585});
        else if (game.CanTap("SkipButton"))
            game.Tap("SkipButton");
        return isIdle() && !game.IsVisible("Vessel") && !game.IsVisible("ColoringPageTutorialOverlay");
    });
}

/// Takes colours from the roulette, the free one first, while the buckets pay for one; true when any was taken.
inline bool SpendColouringBuckets(Driver& game)
{
    ColoringPageEventManager& coloring = ColoringPageEventManager::instance();
    if (!coloring.IsEventActive() || coloring.ReachedFinalTier() || !coloring.AreColorsLeftToBuy()
        || !coloring.CanBuyColor())
        return false;
    game.Home();
    TapWhenThere(game, "ColoringPageEventButton");
    game.WaitFor("the page", [&] { return game.top() == ColoringPageEventScreen::NAME; });
    SettleOnColouring(game);
    while (coloring.CanBuyColor() && coloring.AreColorsLeftToBuy()) {
        const size_t before = ColoringPageEventManager::entry().unlockedColorsId.size();
        TapWhenThere(game, game.CanTap("NewColorFreeButton") ? "NewColorFreeButton" : "NewColorButton");
        game.WaitFor("the two colours", [&] {
            const auto* roulette = Scene::instance().root().GetInChildren<ColoringPageChooseColorOverlay>();
            return roulette && roulette->state() == ColoringPageChooseColorOverlay::State::Stopped;
        });
        game.Tap("ColorContainerLeft/ColorElement01");
        game.WaitFor(
            "the colour", [&] { return ColoringPageEventManager::entry().unlockedColorsId.size() == before + 1; });
        SettleOnColouring(game);
    }
    TapWhenThere(game, "ExitButton");
    game.Home();
    return true;
}

} // namespace rummage::Spending
