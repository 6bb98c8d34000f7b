/*
 * Draws the chests as stops along a progress bar and opens the one that is due on arrival. The
 * manager holds all the state: each refresh reads targets and score from it and places stops and
 * fill on the same scale, where the last chest's target is the full bar. On arrival the chest goes
 * first, and only then does the base class handle a tournament that is over, since that step may
 * start the next one.
 */
#include "features/events/tournaments/star/StarTournamentScreen.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Checked.h"
#include "features/events/tournaments/star/StarTournamentManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace rummage {
namespace {

constexpr int CHESTS = StarTournamentManager::CHEST_PRESENTS_AMOUNT;

StarTournamentManager& Stars()
{
    return StarTournamentManager::instance();
}

std::string PresentName(int chest)
{
    return fmt::format("Present0{}", chest);
}

/// Where that many stars lie on the bar, from 0 to 1.
float ShareOfLastChest(int stars)
{
    // Needs a non-empty target list, which RefreshVisual checks before it calls anything that
    // leads here. Stars beyond the last target stay at 1.
    return std::clamp(Divide(static_cast<float>(stars), static_cast<float>(Stars().chestsTarget().back())), 0.f, 1.f);
}

} // namespace

StarTournamentScreen::StarTournamentScreen() : TournamentScreen(Stars()) { }

void StarTournamentScreen::RefreshVisual()
{
    TournamentScreen::RefreshVisual();
    const bool hasChests = !Stars().chestsTarget().empty();
    Bind("Chests")->setActive(hasChests);
    if (!hasChests)
        return;
    InitPresents();
    UpdateBarProgress();
    RefreshPresentsVisibility();
}

void StarTournamentScreen::InitPresents()
{
    for (int chest = 1; const int target : Stars().chestsTarget()) {
        const auto stop = Bind<RectTransform>(fmt::format("Stop0{}", chest));
        // Both anchors get the same point, so the stop sits there unstretched: targets 10, 20 and
        // 40 land at 0.25, 0.5 and 1.
        const Vec2 place(ShareOfLastChest(target), 0.5f);
        stop->setAnchors(place, place);
        stop->Bind<Text>("TargetText")->setText(std::to_string(target));
        stop->Bind<TooltipRewards>("Tooltip")->Init(Stars().GetChestRewards(chest++));
    }
}

void StarTournamentScreen::UpdateBarProgress()
{
    const int stars = Stars().entry().score;
    Bind<Graphic>("ProgressBar/Fill")->setFillAmount(ShareOfLastChest(stars));
    const int nextChest = Stars().GetChestAfter(stars);
    const auto label = Bind<Text>("ProgressText");
    // Past the last target there is nothing left to count down to, so the label goes.
    label->setActive(nextChest > 0);
    if (nextChest > 0) {
        // With targets 10, 20 and 40, 25 stars lead to chest 3 and leave 15.
        const int starsLeft = At(Stars().chestsTarget(), nextChest - 1) - stars;
        label->setText(StringManager::FormatString("starTournamentStarsLeft", starsLeft));
    }
}

void StarTournamentScreen::RefreshPresentsVisibility()
{
    // Compares with the settled stars, not the score: a chest that is reached but unopened stays
    // in sight until it is claimed.
    for (int chest = 1; const int target : Stars().chestsTarget())
        Bind(PresentName(chest++))->setActive(Stars().entry().lastStarsCollected < target);
}

void StarTournamentScreen::OnArrived()
{
    const int chest = Stars().GetCurrentChest();
    if (chest == 0) {
        // No target lies between the settled stars and the score here, so settling loses no chest.
        Stars().SettleChests();
        return TournamentScreen::OnArrived();
    }
    std::vector<Reward> rewards = Stars().GetChestRewards(chest);
    // A gift that holds nothing is not opened: it waits for the next visit, and counts and reports nothing.
    if (rewards.empty()) {
        Stars().PassOverEmptyChest(chest);
        return TournamentScreen::OnArrived();
    }
    // Keeps the chest by its number, because GetCurrentChest no longer returns it once it is
    // claimed. The refresh then hides the opened present.
    const auto claim = [this, chest](const std::vector<Reward>& taken) {
        Stars().ClaimChest(chest, taken);
        RefreshPresentsVisibility();
    };
    PlayReward("RewardOverlayStarTournamentGift", PresentName(chest), std::move(rewards), claim,
        [this] { TournamentScreen::OnArrived(); });
}

void StarTournamentScreen::OnEventButtonClicked(const std::string& name)
{
    // A tap on one present closes the tooltips of the others, and a tap on any other button closes
    // them all.
    for (int chest = 1; chest <= CHESTS; ++chest) {
        const auto tooltip = Bind<TooltipRewards>(PresentName(chest) + "/Tooltip");
        if (name == PresentName(chest))
            tooltip->Animate();
        else
            tooltip->Stop();
    }
}

} // namespace rummage
