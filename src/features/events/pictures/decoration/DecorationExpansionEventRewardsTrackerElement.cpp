/*
 * Builds a card for each reward tier and redraws it from two numbers: the last tier paid, kept in
 * the saved entry, and the tier worked towards, asked of the manager. BuildCard appends what it
 * finds on a card to a shared list, and the update methods look it up again at tier - 1, so cards
 * have to be built in order from tier 1 and before the first update. The last tier is the chest,
 * which has its own card and a tooltip instead of a single reward.
 */
#include "features/events/pictures/decoration/DecorationExpansionEventRewardsTrackerElement.h"

#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/events/pictures/decoration/DecorationExpansionEventManager.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = DecorationExpansionEventManager;

Manager& decoration()
{
    return Manager::instance();
}

int TierCount()
{
    // Without properties there are no tiers, so no tier number matches the chest.
    return decoration().properties() ? static_cast<int>(decoration().properties()->targets.size()) : 0;
}

} // namespace

void DecorationExpansionEventRewardsTrackerElement::Init()
{
    // Has to come before InitDrawer: entries left from an earlier Init would stay in front, and
    // tier - 1 would then find an old card.
    m_tierVisuals.clear();
    InitDrawer({.animator = Bind<Animator>("Drawer"),
        .openButton = Bind("OpenButton"),
        .otherButton = Bind("RewardsCloseButton"),
        .scrollView = Bind<ScrollView>("ScrollView")});
}

int DecorationExpansionEventRewardsTrackerElement::tierCount() const
{
    return TierCount();
}

int DecorationExpansionEventRewardsTrackerElement::scrollTier() const
{
    return decoration().GetCurrentTier();
}

Object& DecorationExpansionEventRewardsTrackerElement::BuildCard(int k)
{
    // With ten tiers, k = 10 binds the chest card, while k = 3 binds DecorationEventRewardCard03.
    const bool isChest = k == TierCount();
    Object& card = *Bind(
        isChest ? std::string("DecorationEventEndRewardCard") : fmt::format("DecorationEventRewardCard{:02}", k));
    Object* reward = card.Find("RewardContainer");
    Object* progress = card.Find("ProgressContainer");
    TierVisual node{.root = &card,
        .isChest = isChest,
        .isFirst = k == 1,
        .lockIcon = CardPart(&card, "LockIcon"),
        .completeIcon = CardPart(&card, isChest ? "CheckmarkIcon" : "CompleteIcon"),
        .rewardIncompleteBackground = CardPart(reward, "IncompleteBackground"),
        .rewardCompleteBackground = CardPart(reward, "CompleteBackground"),
        .progressIncompleteBackground = CardPart(progress, "IncompleteBackground"),
        .progressCompleteBackground = CardPart(progress, "CompleteBackground"),
        .progressText = CardPart<Text>(&card, "ProgressText"),
        .closedChest = CardPart(&card, "Illustration"),
        .openChest = CardPart(&card, "IllustrationComplete"),
        .rewardObject = CardPart(&card, "Reward"),
        .rewardElement = CardPart<RewardElement>(&card, "RewardElement"),
        .chestTooltipRewards = CardPart<TooltipRewards>(&card, "TooltipRewards"),
        .progressStart = CardPart(progress, "ProgressStart"),
        .progressEnd = CardPart(progress, "ProgressEnd"),
        .progressStartActive = CardPart(progress, "ProgressStartActive"),
        .progressEndActive = CardPart(progress, "ProgressEndActive")};
    if (isChest) {
        if (Button* button = card.Get<Button>()) {
            // The handler keeps the tier number and looks the card up on the click, since a
            // reference into the vector could dangle once later cards make it grow. The tooltip
            // opens while the chest is unpaid.
            button->OnClick.Subscribe(this, [this, k] {
                const TierVisual& chest = m_tierVisuals[static_cast<size_t>(k - 1)];
                if (chest.chestTooltipRewards && Manager::entry().claimedReward < k)
                    chest.chestTooltipRewards->Animate();
            });
        }
    }
    m_tierVisuals.push_back(node);
    return card;
}

void DecorationExpansionEventRewardsTrackerElement::UpdateCard(int tier, bool initializing)
{
    TierVisual& node = m_tierVisuals[static_cast<size_t>(tier - 1)];
    UpdateTierVisual(node, tier);
    // While initializing, the lock follows the tiers paid instead of the tier worked towards. With
    // 3 paid and tier 4 current, card 4 starts locked and a later update unlocks it.
    const int current = initializing ? Manager::entry().claimedReward : decoration().GetCurrentTier();
    UpdateTierVisualInternal(node, tier, current, initializing);
}

void DecorationExpansionEventRewardsTrackerElement::UpdateTierVisual(TierVisual& node, int rewardTier)
{
    const int current = decoration().GetCurrentTier();
    // A card's start connector lights when its tier is reached as the current one, its end
    // connector one tier later. With current tier 4, card 3 has both lit and card 4 its start
    // alone. The first card has no start and the chest no end.
    ShowPart(node.progressStartActive, current >= rewardTier && !node.isFirst);
    ShowPart(node.progressEndActive, current - 1 >= rewardTier && !node.isChest);
    ShowPart(node.progressStart, !node.isFirst);
    ShowPart(node.progressEnd, !node.isChest);
    if (node.progressText)
        node.progressText->setText(std::to_string(rewardTier));
}

void DecorationExpansionEventRewardsTrackerElement::UpdateTierVisualInternal(
    TierVisual& node, int rewardIndex, int currentProgressTier, bool initializing)
{
    // One number stands for all paid tiers: a saved 3 marks cards 1, 2 and 3 as claimed. This
    // relies on tiers being paid in order.
    const bool claimed = Manager::entry().claimedReward >= rewardIndex;
    ShowPart(node.lockIcon, currentProgressTier < rewardIndex);
    ShowPart(node.completeIcon, claimed);
    ShowPart(node.progressCompleteBackground, claimed);
    ShowPart(node.rewardCompleteBackground, claimed);
    ShowPart(node.progressIncompleteBackground, !claimed);
    ShowPart(node.rewardIncompleteBackground, !claimed);
    const std::vector<Reward> rewards = decoration().GetRewards(rewardIndex);
    if (node.isChest) {
        ShowPart(node.closedChest, !claimed);
        ShowPart(node.openChest, claimed);
        // The chest lists its whole reward table in the tooltip. It returns here because the
        // single reward below belongs to the other cards.
        if (node.chestTooltipRewards)
            node.chestTooltipRewards->Init(rewards);
        return;
    }
    // An empty reward table hides the slot, and the same check guards front() below. The element
    // is filled while initializing; later updates change just its visibility.
    ShowPart(node.rewardObject, !claimed && !rewards.empty());
    if (initializing && !claimed && !rewards.empty() && node.rewardElement)
        node.rewardElement->Init(rewards.front());
}

void DecorationExpansionEventRewardsTrackerElement::UpdateButtons()
{
    // The two buttons are exclusive, so the drawer offers either opening or closing.
    openButton().setActive(!isOpen());
    otherButton().setActive(isOpen());
}

void DecorationExpansionEventRewardsTrackerElement::StopTooltips()
{
    for (TierVisual& node : m_tierVisuals) {
        if (node.chestTooltipRewards)
            node.chestTooltipRewards->Stop();
    }
}

} // namespace rummage
