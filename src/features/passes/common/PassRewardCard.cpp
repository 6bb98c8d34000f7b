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
#include "features/passes/common/PassView.h"

#include <fmt/core.h>

namespace rummage {

void PassRewardCard::Attach(PassView& pass, Callback<> onTierClaimed, Ref<RectTransform> visibleArea)
{
    m_pass = &pass;
    m_onTierClaimed = std::move(onTierClaimed);
    m_visibleArea = std::move(visibleArea);
    m_fill = Bind<Graphic>("ProgressContainer/ProgressFill");
    m_premiumSide = Bind("PremiumRewardContainer");
    m_freeSide = Find("FreeRewardContainer");
    // Wired once: a refresh redraws the card and adds no listener, so one press claims once.
    m_premiumSide->Get<Button>()->OnClick.Subscribe(this, &PassRewardCard::OnPremiumPressed);
    Bind<Button>("PremiumRewardContainer/ClaimButton")->OnClick.Subscribe(this, [this] { ClaimPremium(); });
    if (m_freeSide) {
        m_freeSide->Get<Button>()->OnClick.Subscribe(this, &PassRewardCard::OnFreePressed);
        Bind<Button>("FreeRewardContainer/ClaimButton")->OnClick.Subscribe(this, [this] { ClaimFree(); });
    }
}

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
    const std::vector<Reward> premium = m_pass->premiumRewards(m_tier);
    const bool perks = showsPerksInstead();
    if (Ref<Object> firstReward = Find("PremiumRewardContainer/FirstRewardContainer"))
        firstReward->setActive(perks);
    Bind("PremiumRewardContainer/RewardElement")->setActive(!perks && !premium.empty());
    Bind<RewardRow>("PremiumRewardContainer/RewardElement")->Init(premium);
    if (m_freeSide) {
        const std::vector<Reward> free = m_pass->freeRewards(m_tier);
        Bind("FreeRewardContainer/RewardElement")->setActive(!free.empty());
        Bind<RewardRow>("FreeRewardContainer/RewardElement")->Init(free);
    }
}

void PassRewardCard::UpdateState()
{
    Bind("InactiveBackground")->setActive(!isFinished());
    Bind<Text>("ProgressContainer/ProgressionText")->setText(fmt::format("{}", m_pass->tierNumber(m_tier)));
    const bool full = isFinished();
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
    const bool claimed = m_pass->isPremiumClaimed(m_tier);
    const bool claimable = owned && isFinished() && !claimed && !showsPerksInstead();
    Bind("PremiumRewardContainer/ClaimButton")->setActive(claimable);
    Bind("PremiumRewardContainer/CheckmarkIcon")->setActive(owned && isFinished() && claimed);
    Bind("PremiumRewardContainer/LockIcon")->setActive(!owned);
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

bool PassRewardCard::ClaimFree()
{
    const std::vector<Reward> rewards = m_pass->freeRewards(m_tier);
    if (!isFinished() || !m_pass->ClaimFree(m_tier))
        return false;
    PlayFeedback("FreeRewardContainer", rewards);
    OnTierClaimed();
    return true;
}

bool PassRewardCard::ClaimPremium()
{
    const std::vector<Reward> rewards = m_pass->premiumRewards(m_tier);
    if (!isFinished() || showsPerksInstead() || !m_pass->ClaimPremium(m_tier))
        return false;
    PlayFeedback("PremiumRewardContainer", rewards);
    OnTierClaimed();
    return true;
}

void PassRewardCard::OnTierClaimed()
{
    UpdateState();
    m_onTierClaimed();
}

void PassRewardCard::PlayFeedback(std::string_view side, const std::vector<Reward>& rewards)
{
    Ref<RewardReceiveFeedback>& feedback = side == "FreeRewardContainer" ? m_freeFeedback : m_premiumFeedback;
    if (feedback)
        feedback->object().Destroy();
    feedback = RewardReceiveFeedback::Create(*Bind(fmt::format("{}/RewardFeedbackContainer", side)));
    if (feedback && !rewards.empty())
        feedback->Animate(rewards);
}

void PassRewardCard::OnPremiumPressed()
{
    const bool claimable = m_pass->hasPremiumPass() && isFinished() && !m_pass->isPremiumClaimed(m_tier);
    if (!claimable)
        ShowTooltip("PremiumRewardContainer/ActivateTooltip");
}

void PassRewardCard::OnFreePressed()
{
    if (m_pass->isFreeClaimed(m_tier))
        ShowTooltip("FreeRewardContainer/CollectedTooltip");
}

void PassRewardCard::ShowTooltip(std::string_view path)
{
    OnTooltipShown.Raise(*this);
    Object& tooltip = *Bind(path);
    tooltip.setActive(true);
    tooltip.Get<Animator>()->Play("Show");
}

void PassRewardCard::Update()
{
    for (std::string_view path : {"PremiumRewardContainer/ActivateTooltip", "FreeRewardContainer/CollectedTooltip"}) {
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
    return area.Contains(rect.min) && area.Contains(rect.max);
}

void PassRewardCard::HideTooltips()
{
    Bind("PremiumRewardContainer/ActivateTooltip")->setActive(false);
    if (m_freeSide)
        Bind("FreeRewardContainer/CollectedTooltip")->setActive(false);
}

} // namespace rummage
