/*
 * Supplies the cards that the TierDrawer base works with. OnInit hands the bound controls to
 * InitDrawer, BuildCard looks up the parts of one card and appends them to m_tierVisuals, and
 * UpdateCard shows or hides those parts by the saved currentTier. Cards must be built in order
 * from tier 1, since UpdateCard finds tier n at index n - 1.
 */
#include "features/events/pictures/coloring/ColoringPageRewardTracker.h"

#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "profile/pictures/ProfileColoringPageEvent.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = ColoringPageEventManager;

} // namespace

void ColoringPageRewardTracker::OnInit()
{
    // BuildCard appends, so entries left from an earlier run would shift the indices that
    // UpdateCard relies on.
    m_tierVisuals.clear();
    InitDrawer({.animator = Bind<Animator>("Drawer"),
        .openButton = Bind("OpenButton"),
        .otherButton = Bind("RewardsButton"),
        .scrollView = Bind<ScrollView>("ScrollView")});
    // A tap beside the drawer puts it away, as the screen's other controls do.
    Bind<Button>("Drawer/Backdrop")->OnClick.Subscribe(this, [this] { CloseRewardDrawer(); });
}

int ColoringPageRewardTracker::scrollTier() const
{
    return Manager::entry().currentTier;
}

Object& ColoringPageRewardTracker::BuildCard(int tier)
{
    // The last tier uses the chest's own object; the others have a two-digit number in their name,
    // so tier 3 binds "ColoringPageRewardCard03".
    const bool isChest = tier == TIERS;
    Object& card
        = *Bind(isChest ? std::string("ColoringPageEndRewardCard") : fmt::format("ColoringPageRewardCard{:02}", tier));
    TierVisual visual{.root = &card,
        .isChest = isChest,
        .isFirst = tier == 1,
        .lockIcon = CardPart(&card, "LockIcon"),
        .checkmarkContainer = CardPart(&card, isChest ? "CheckmarkIcon" : "CheckmarkContainer"),
        .progressActiveContainer = CardPart(&card, "ProgressActiveContainer"),
        .bottomVisual = CardPart(&card, "ProgressStart"),
        .topVisual = CardPart(&card, "ProgressEnd"),
        .progressText = CardPart<Text>(&card, "ProgressText"),
        .closedChest = CardPart(&card, "Illustration"),
        .openChest = CardPart(&card, "IllustrationComplete"),
        .rewardObj = CardPart(&card, "RewardElement"),
        .rewardElement = CardPart<RewardElement>(&card, "RewardElement"),
        .tooltipRewards = isChest ? Bind<TooltipRewards>("ColoringPageEndRewardCard/TooltipRewards") : nullptr};
    // The first card has no neighbour before it and the chest none after it, so each hides the
    // progress part on that side.
    ShowPart(visual.bottomVisual, !visual.isFirst);
    ShowPart(visual.topVisual, !visual.isChest);
    if (visual.progressText)
        visual.progressText->setText(std::to_string(tier));
    m_tierVisuals.push_back(visual);
    return card;
}

void ColoringPageRewardTracker::UpdateCard(int tier, bool initializing)
{
    TierVisual& visual = m_tierVisuals[static_cast<size_t>(tier - 1)];
    const int current = Manager::entry().currentTier;
    // currentTier is the last tier done. At 3, cards 1 to 3 get the check mark, 4 to 10 the lock,
    // and card 4 alone the active progress part.
    const bool pending = tier >= current + 1;
    ShowPart(visual.lockIcon, pending);
    ShowPart(visual.checkmarkContainer, !pending);
    ShowPart(visual.progressActiveContainer, tier == current + 1);
    const std::vector<Reward> rewards = Manager::instance().GetRewards(tier);
    if (visual.isChest) {
        ShowPart(visual.closedChest, pending);
        ShowPart(visual.openChest, !pending);
        visual.tooltipRewards->Init(rewards);
        Button& button = *visual.root->Get<Button>();
        // This runs again on each update, so the old handler goes first; otherwise one tap would
        // animate the tooltip several times. Once the chest is done, no handler is put back.
        button.OnClick.Unsubscribe(this);
        if (pending)
            button.OnClick.Subscribe(this, [tooltip = visual.tooltipRewards] { tooltip->Animate(); });
        return;
    }
    ShowPart(visual.rewardObj, pending && !rewards.empty());
    // The reward's content is set on the initializing pass; later updates just show or hide the
    // element.
    if (initializing && pending && !rewards.empty() && visual.rewardElement)
        visual.rewardElement->Init(rewards.front());
}

void ColoringPageRewardTracker::StopTooltips()
{
    for (TierVisual& visual : m_tierVisuals) {
        if (visual.tooltipRewards)
            visual.tooltipRewards->Stop();
    }
}

void ColoringPageRewardTracker::UpdateButtons()
{
    // The open button gives way while the drawer is open; the other button stays hidden in both
    // states.
    openButton().setActive(!isOpen());
    otherButton().setActive(false);
}

} // namespace rummage
