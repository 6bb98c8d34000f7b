/*
 * Plugs the star event into the rest of the game through named hook slots. InstallStarRise
 * registers the components, creates the manager and hands it to slots for the home screen, the
 * level, the pre-game and level-complete views, and lost items. The home steps share one pattern:
 * ask the manager whether there is something to do, answer false if not, otherwise show it and
 * answer true. Stars travel from the earnings slot, under the name starRiseStarsAwarded, to the
 * home button that animates them.
 */
#include "features/events/challenges/starrise/StarRiseFeature.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/challenges/starrise/StarRiseButton.h"
#include "features/events/challenges/starrise/StarRiseManager.h"
#include "features/events/challenges/starrise/StarRisePanelLevelComplete.h"
#include "features/events/challenges/starrise/StarRisePreGameCard.h"
#include "features/events/challenges/starrise/StarRiseProgressBarWithReward.h"
#include "features/events/challenges/starrise/StarRiseRewardTracker.h"
#include "features/events/challenges/starrise/StarRiseScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

// An active event whose milestones are finished no longer counts, so it puts no multiplier at
// stake and gets no stars row.
bool IsCounting(const StarRiseManager& starRise)
{
    return starRise.isActive() && starRise.CanContinueProgressRewards();
}

// The manager hands over what is left, and an empty list means there is no step to run. The
// overlay is visual only, so it must not be relied on to pay the rewards.
StepAnswer GiveRemainingRewards(StarRiseManager& starRise, HomePanel& panel)
{
    std::vector<Reward> rewards = starRise.HandleGiveRemainingRewards();
    if (rewards.empty())
        return false;
    panel.PlayRewardOverlay(RewardOverlay::GENERIC, std::move(rewards),
        {.rewardName = "remainingStarRiseRewards",
            .onlyVisual = true,
            .subtitleText = StringManager::GetString("starRiseTitle")});
    return true;
}

StepAnswer StartEvent(StarRiseManager& starRise, HomePanel& panel)
{
    if (!starRise.HandleStartEventPopup())
        return false;
    // Runs after this step has returned, so it holds the panel by reference and the panel must
    // still exist then. Cancelling just refreshes the panel; accepting reports the interaction and
    // moves to the screen.
    const auto closed = [&panel](bool canceled, const Params&) {
        if (canceled)
            return panel.Refresh();
        panel.ReportInteraction("forcePopup", "starRise");
        panel.MoveToScreen("starRise");
    };
    PopupManager::instance().Show("starRiseStartedPopup", {&panel, closed});
    return true;
}

StepAnswer MoveToScreenIfComplete(const StarRiseManager& starRise, HomePanel& panel)
{
    if (!starRise.HandleMoveToScreen())
        return false;
    panel.ReportInteraction("forcePopup", "starRise");
    panel.MoveToScreen("starRise");
    return true;
}

ScreenMove ToScreen()
{
    // The button is looked up when the move happens, not at installation, and may be absent.
    // Returning true in both cases means a missing button does not hold up the screen.
    const auto dimButton = [] {
        if (StarRiseButton* button = HomePanel::instance().GetButton<StarRiseButton>("starRise"))
            button->DisableFullStateBtn();
        return true;
    };
    return {.screen = "starRiseScreen", .beforeOpening = dimButton};
}

/// The multiplier that giving the level up would cost.
std::optional<LostProgress> MultiplierAtStake(const StarRiseManager& starRise)
{
    // A multiplier of 1 is the lowest step, so there is nothing to lose and no illustration is
    // offered.
    if (!IsCounting(starRise) || starRise.multiplier() <= 1)
        return std::nullopt;
    const auto pose = [&starRise](Object& illustration) {
        // The position runs backwards: the highest multiplier gives 0 and lower ones give more.
        // With a maximum of 4, a multiplier of 3 would give 1 / 4 = 0.25. The cast before the
        // division keeps the fraction.
        const float at = static_cast<float>(StarRiseManager::MAX_STARS_MULTIPLIER - starRise.multiplier())
            / StarRiseManager::MAX_STARS_MULTIPLIER;
        illustration.Get<Animator>()->Play("LostItemsStarRiseProgress", at);
    };
    return LostProgress{.isCounted = true, .illustration = "LoseStarRise", .pose = pose};
}

void FillHomeSlots(StarRiseManager& starRise)
{
    HomeHooks::buttons.Fill("starRise", {"StarRiseButton", PLACEMENT::LEFT, "STAR_RISE"});
    HomeHooks::screenMoves.Fill("starRise", ToScreen());
    // Remaining rewards go into the unskippable slot, while the start popup and the move to the
    // screen are automatic popups.
    HomeHooks::unskippablePopups.Fill("starRiseRemainingRewards", starRise, GiveRemainingRewards);
    HomeHooks::autoPopups.Fill("starRiseStart", starRise, StartEvent);
    HomeHooks::autoPopups.Fill("starRise", starRise, MoveToScreenIfComplete);
    HomeHooks::pendingPopups.Fill("starRise", starRise, &StarRiseManager::IsGoingToShowPopup);
}

} // namespace

void InstallStarRise(Scene& scene)
{
    Components::Register<StarRiseButton, StarRiseScreen, StarRiseProgressBarWithReward, StarRiseRewardTracker>();
    Components::Register<StarRisePanelLevelComplete, StarRisePreGameCard>();
    // The manager has to exist before the slots are filled, because they are given a reference to
    // it and the earnings lambda captures it. It must outlive them.
    auto& starRise = scene.AddManager<StarRiseManager>();
    FillHomeSlots(starRise);
    LevelHooks::counterResets.Fill("starRise", starRise, &StarRiseManager::ForgetLevelStars);
    GameScreenHooks::startedFeatures.Fill(
        "starRise", starRise, [](StarRiseManager& manager, Level&) { return IsCounting(manager); });
    PreGameHooks::cards.Fill("starRise", "StarRisePreGameCard");
    // An empty optional means no stars row, so the level-complete view gets one just while the
    // event is enabled and counting.
    LevelCompleteHooks::starsRows.Fill("starRise", starRise, [](const StarRiseManager& manager, const Level&) {
        const bool shows = manager.isEnabled() && IsCounting(manager);
        return shows ? std::optional(StarsRow{"StarRisePanelLevelComplete", "starRiseFirstTryTitle"}) : std::nullopt;
    });
    LostItemsHooks::streaks.Fill("starRise", starRise, MultiplierAtStake);
    GameScreenHooks::levelLost.Fill("starRise", starRise, &StarRiseManager::OnLevelLost);
    GameScreenHooks::earnings.Fill(
        "starRise", {{"starRiseStarsAwarded", [&starRise](const LevelOutcome& outcome) {
                          // A level not won with this feature yields 0, and the home button starts
                          // no animation for 0 stars.
                          return outcome.WasWonWith("starRise") ? starRise.calculatedStarsToAdd() : 0;
                      }}});
}

} // namespace rummage
