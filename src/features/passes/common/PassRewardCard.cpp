/*
 * Draws one tier of a pass and turns presses on it into claims or tooltips. Attach binds the
 * objects and must come before Init, which sets the tier and the count it is drawn against;
 * UpdateState then derives both sides from that count and from the pass's records. A claim goes
 * through the pass, plays its feedback, redraws the card and calls back to the owner. Tooltips
 * open through PlayTooltip, which tries to fit them into the visible area, and Update puts away
 * what has left it.
 */
#include "features/passes/common/PassRewardCard.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardRow.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "features/passes/common/PassView.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

constexpr std::string_view ACTIVATE_TOOLTIP = "PremiumRewardContainer/ActivateTooltip";
constexpr std::string_view COLLECTED_TOOLTIP = "FreeRewardContainer/CollectedTooltip";
constexpr std::string_view PREMIUM_CHEST_TOOLTIP = "PremiumRewardContainer/ChestContainer/TooltipRewards";
constexpr std::string_view FREE_CHEST_TOOLTIP = "FreeRewardContainer/ChestContainer/TooltipRewards";
/// Every tooltip that a card may show, each put away at once when it leaves the view.
constexpr std::string_view TOOLTIPS[]
    = {ACTIVATE_TOOLTIP, COLLECTED_TOOLTIP, PREMIUM_CHEST_TOOLTIP, FREE_CHEST_TOOLTIP};

} // namespace

void PassRewardCard::Attach(PassView& pass, Callback<> onTierClaimed, Ref<RectTransform> visibleArea)
{
    m_pass = &pass;
    m_onTierClaimed = std::move(onTierClaimed);
    m_visibleArea = std::move(visibleArea);
    m_fill = Bind<Graphic>("ProgressContainer/ProgressFill");
    m_premiumSide = Bind("PremiumRewardContainer");
    // A template may lack the free side; the reference then stays null, and its uses here are
    // behind a check.
    m_freeSide = Find("FreeRewardContainer");
    // Wired once: a refresh redraws the card and adds no listener, so one press claims once.
    m_premiumSide->Get<Button>()->OnClick.Subscribe(this, [this] { TryShowPremiumRewardTooltip(); });
    Bind<Button>("PremiumRewardContainer/ClaimButton")->OnClick.Subscribe(this, [this] { ClaimPremiumRewards(); });
    // lockPath is virtual, so a subclass's own lock is wired here; in the base constructor the
    // override would not yet apply.
    Bind<Button>(lockPath())->OnClick.Subscribe(this, &PassRewardCard::ShowPremiumActivateTooltip);
    if (m_freeSide) {
        m_freeSide->Get<Button>()->OnClick.Subscribe(this, [this] { ShowTooltip(); });
        Bind<Button>("FreeRewardContainer/ClaimButton")->OnClick.Subscribe(this, [this] { ClaimFreeRewards(); });
    }
}

// With a shown tier of 3, cards 0 to 2 are finished and card 3 is not. Clearing the sound mark
// lets a card that is set up again play its sound at its next full fill.
void PassRewardCard::Init(int tier, int shownTier)
{
    m_tier = tier;
    m_shownTier = shownTier;
    m_lastAmountForSound = 0;
    m_fill->setFillAmount(0);
    ShowRewards();
    UpdateState();
}

void PassRewardCard::ShowRewards()
{
    const bool perks = showsPerksInstead();
    if (Ref<Object> firstReward = Find("PremiumRewardContainer/FirstRewardContainer"))
        firstReward->setActive(perks);
    ShowSideRewards("PremiumRewardContainer", perks ? std::vector<Reward>() : m_pass->premiumRewards(m_tier));
    if (m_freeSide)
        ShowSideRewards("FreeRewardContainer", m_pass->freeRewards(m_tier));
}

void PassRewardCard::ShowSideRewards(std::string_view side, const std::vector<Reward>& rewards)
{
    // A side with a chest lists its rewards in the chest's tooltip; one without shows its first reward.
    if (Ref<RewardRow> inChest
        = Find<RewardRow>(fmt::format("{}/ChestContainer/TooltipRewards/Bubble/Rewards", side))) {
        inChest->Init(rewards);
        return;
    }
    // Taking at most one keeps the range valid for an empty list, and the element is then hidden.
    const std::vector<Reward> first(rewards.begin(), rewards.begin() + std::min<size_t>(rewards.size(), 1));
    Bind(fmt::format("{}/RewardElement", side))->setActive(!first.empty());
    Bind<RewardRow>(fmt::format("{}/RewardElement", side))->Init(first);
}

void PassRewardCard::UpdateState()
{
    Bind("InactiveBackground")->setActive(!isFinished());
    Bind<Text>("ProgressContainer/ProgressionText")->setText(fmt::format("{}", m_pass->tierNumber(m_tier)));
    const bool full = isFinished();
    // An unfinished card hides its fill whatever amount it holds; SetProgressFillImmediate
    // switches it on again while progress plays.
    m_fill->object().setActive(full);
    if (full)
        m_fill->setFillAmount(1);
    Bind("ProgressContainer/ProgressionActiveIcon")->setActive(full);
    Bind("ProgressContainer/ProgressionInactiveIcon")->setActive(!full);
    ShowFreeSide();
    ShowPremiumSide();
}

void PassRewardCard::ShowFreeSide()
{
    if (!m_freeSide)
        return;
    const bool claimed = m_pass->isFreeClaimed(m_tier);
    Bind("FreeRewardContainer/CheckmarkIcon")->setActive(isFinished() && claimed);
    Bind("FreeRewardContainer/ClaimButton")->setActive(isFinished() && !claimed);
}

void PassRewardCard::ShowPremiumSide()
{
    const bool owned = m_pass->hasPremiumPass();
    // Drawing can write to the pass: an owned perks tier is marked claimed here, as it gets no
    // claim button. The claimed state is read after that, so the check mark takes the change into
    // account.
    if (owned && showsPerksInstead() && !m_pass->isPremiumClaimed(m_tier))
        m_pass->MarkPerksClaimed();
    const bool claimed = m_pass->isPremiumClaimed(m_tier);
    const bool claimable = owned && isFinished() && !claimed && !showsPerksInstead();
    Bind("PremiumRewardContainer/ClaimButton")->setActive(claimable);
    Bind("PremiumRewardContainer/CheckmarkIcon")->setActive(owned && isFinished() && claimed);
    Bind(lockPath())->setActive(!owned);
    Bind<Text>("PremiumRewardContainer/ActivateTooltip/TooltipText")
        ->setText(owned ? TooltipText("ScreenCollectedTooltip", "ScreenUnlockTooltip")
                        : TooltipText("ScreenUnlockedActivateTooltip", "ScreenActivateTooltip"));
}

std::string PassRewardCard::TooltipText(std::string_view finished, std::string_view unfinished) const
{
    return StringManager::GetString(fmt::format("{}{}", m_pass->stringPrefix(), isFinished() ? finished : unfinished));
}

void PassRewardCard::CompleteRemainingProgressAnimation()
{
    m_shownTier = m_pass->currentTier();
    UpdateState();
}

void PassRewardCard::ActivateInactiveBackground(bool isActive)
{
    Bind("InactiveBackground")->setActive(isActive);
}

void PassRewardCard::SetProgressFillImmediate(float amount)
{
    m_fill->object().setActive(true);
    m_fill->setFillAmount(amount);
    if (amount < 1)
        return;
    // The tracker's slide passes 1 again on each frame after the card is full, so the mark, set
    // only by a full fill, keeps the sound to once per Init.
    if (m_lastAmountForSound < 1)
        SoundEffectManager::Play("levelPassTierUnlock");
    m_lastAmountForSound = amount;
    Bind("ProgressContainer/ProgressionActiveIcon")->setActive(true);
    Bind("ProgressContainer/ProgressionInactiveIcon")->setActive(false);
}

Object& PassRewardCard::progressTrack() const
{
    return *Bind("ProgressContainer/ProgressBar");
}

bool PassRewardCard::ClaimFreeRewards()
{
    const std::vector<Reward> rewards = m_pass->freeRewards(m_tier);
    // isFinished goes by the shown count, so a card whose progress has yet to play refuses the
    // claim, even if the pass has already moved on, and ClaimFree is not reached.
    if (!isFinished() || !m_pass->ClaimFree(m_tier))
        return false;
    ShowClaimed(false, rewards);
    // The owner is told last, once the claim is recorded and the card redrawn; PassScreen then
    // refreshes its claim-all button.
    m_onTierClaimed();
    return true;
}

bool PassRewardCard::ClaimPremiumRewards()
{
    const std::vector<Reward> rewards = m_pass->premiumRewards(m_tier);
    if (!isFinished() || showsPerksInstead() || !m_pass->ClaimPremium(m_tier))
        return false;
    ShowClaimed(true, rewards);
    m_onTierClaimed();
    return true;
}

void PassRewardCard::ShowClaimed(bool isPremium, const std::vector<Reward>& rewards)
{
    PlayFeedback(isPremium ? "PremiumRewardContainer" : "FreeRewardContainer", rewards);
    UpdateState();
}

void PassRewardCard::PlayFeedback(std::string_view side, const std::vector<Reward>& rewards)
{
    // Each side keeps its own feedback, so both can play together, while a second claim on one
    // side replaces the first. Any name but the free side's selects the premium one.
    Ref<RewardReceiveFeedback>& feedback = side == "FreeRewardContainer" ? m_freeFeedback : m_premiumFeedback;
    if (feedback)
        feedback->object().Destroy();
    feedback = RewardReceiveFeedback::Create(*Bind(fmt::format("{}/RewardFeedbackContainer", side)));
    if (feedback && !rewards.empty())
        feedback->Animate(rewards);
}

void PassRewardCard::TryShowPremiumRewardTooltip()
{
    const bool claimable = m_pass->hasPremiumPass() && isFinished() && !m_pass->isPremiumClaimed(m_tier);
    if (!claimable)
        ShowPremiumActivateTooltip();
}

void PassRewardCard::ShowPremiumActivateTooltip()
{
    PlayTooltip(ACTIVATE_TOOLTIP);
    OnTooltipShown.Raise(*this);
}

void PassRewardCard::ShowPremiumChestRewardsTooltip()
{
    PlayTooltip(PREMIUM_CHEST_TOOLTIP);
    OnTooltipShown.Raise(*this);
}

void PassRewardCard::ShowTooltip()
{
    // An unclaimed side without a chest has nothing to list, so the press does nothing.
    if (m_pass->isFreeClaimed(m_tier))
        PlayTooltip(COLLECTED_TOOLTIP);
    else if (Find(FREE_CHEST_TOOLTIP))
        PlayTooltip(FREE_CHEST_TOOLTIP);
}

void PassRewardCard::PlayTooltip(std::string_view path)
{
    Object& tooltip = *Bind(path);
    tooltip.setActive(true);
    PlaceInView(tooltip);
    tooltip.Get<Animator>()->Play("Show");
}

void PassRewardCard::PlaceInView(Object& tooltip) const
{
    // A tooltip hangs over what it explains; at the top of the view it would be put away at once, so it hangs below.
    RectTransform& point = *tooltip.Get<RectTransform>();
    RectTransform& tail = *Ref(tooltip.Find("Bubble/Tail"))->Get<RectTransform>();
    // The sign only tells where the tooltip was last hung, so the size alone is kept: one left
    // below at -20 gives a gap of 20 and can hang at 20 again.
    const float gap = std::abs(point.anchoredPosition().y);
    const auto hang = [&](bool below) {
        point.setAnchors(Vec2(0.5f, below ? 0 : 1), Vec2(0.5f, below ? 0 : 1));
        point.setAnchoredPosition(Vec2(0, below ? -gap : gap));
        tail.setAnchors(Vec2(0.5f, below ? 1 : 0), Vec2(0.5f, below ? 1 : 0));
        // The rects have to be laid out anew before IsInView measures them, or it would judge the
        // previous place.
        Layout::Update();
        return IsInView(*tooltip.Find("Bubble"));
    };
    // The second try has already moved it below, so when neither place fits a third call puts it
    // back above.
    if (!hang(false) && !hang(true))
        hang(false);
}

void PassRewardCard::Update()
{
    for (std::string_view path : TOOLTIPS) {
        if (const Ref<Object> tooltip = Find(path);
            tooltip && tooltip->isActive() && !IsInView(*tooltip->Find("Bubble")))
            tooltip->setActive(false);
    }
    for (const Ref<RewardReceiveFeedback>& feedback : {m_freeFeedback, m_premiumFeedback}) {
        if (feedback && feedback->isAnimating() && !IsInView(feedback->object()))
            feedback->Stop();
    }
}

bool PassRewardCard::IsInView(Object& shown) const
{
    const Rect area = m_visibleArea->worldRect();
    const Rect rect = shown.Get<RectTransform>()->worldRect();
    // Both corners must lie inside, so what is only partly cut off by the edge also counts as out
    // of view.
    return area.Contains(rect.min) && area.Contains(rect.max);
}

void PassRewardCard::HidePremiumActivateTooltip()
{
    HideTooltip(ACTIVATE_TOOLTIP);
}

void PassRewardCard::HidePremiumChestRewardsTooltip()
{
    HideTooltip(PREMIUM_CHEST_TOOLTIP);
}

void PassRewardCard::HideTooltip(std::string_view path)
{
    // A missing tooltip is tolerated, since PassScreen hides both premium tooltips on its other
    // cards, whether or not they have a chest.
    if (const Ref<Object> tooltip = Find(path))
        tooltip->setActive(false);
}

} // namespace rummage
