/*
 * Shows one tier of the star ladder and lets the player claim it. Init sets the target, the
 * padlock and the claimed state from the caller's values; later changes come through SetProgress,
 * SetPromotionPurchased and SetClaimed, which all end in RefreshClaimButtonState. Update advances
 * the fill and three timers: the claim animation, the padlock's unlocking and the delayed click
 * sound. A claim goes from a press through canClaim() to SetClaimed(), which has StarSaleManager
 * grant the reward and mark it in the profile.
 */
#include "features/sales/offers/star/StarSaleCard.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/sales/offers/star/StarSaleManager.h"
#include "profile/Profile.h"

#include <fmt/core.h>

#include <cmath>

namespace rummage {
namespace {

StarSaleManager& Sale()
{
    return StarSaleManager::instance();
}

} // namespace

void StarSaleCard::OnCreate()
{
    m_animator = object().Get<Animator>();
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_progressText = Bind<Text>("ProgressText");
    m_lockedContainer = Bind("LockedContainer");
    object().Get<Button>()->OnClick.Subscribe(this, &StarSaleCard::OnPressed);
    Bind<Button>("ClaimButton")->OnClick.Subscribe(this, &StarSaleCard::OnClaimButtonClicked);
    // The event reports presses of any button, so the card picks out its own. The sound waits
    // BUTTON_SOUND_DELAY because the press may turn out to be the start of a scroll, in which case
    // OnDragged() cancels it.
    Button::OnAnyPress.Subscribe(this, [this](Button& button) {
        if (&button.object() == &object()) {
            m_isButtonSoundScheduled = true;
            m_buttonSoundDelayTimer = BUTTON_SOUND_DELAY;
        }
    });
    HideTooltips();
}

void StarSaleCard::Init(
    int cardIndex, int currentStars, int requiredStars, int coinsAmount, bool hasPurchasedPromotion, bool isClaimed)
{
    m_cardIndex = cardIndex;
    m_hasPurchasedPromotion = hasPurchasedPromotion;
    // At least 1, because SetProgress divides by it. It must be set before SetProgress is called
    // below.
    m_requiredStars = std::max(1, requiredStars);
    Bind<Text>("CollectTextContainer")
        ->setText(StringManager::FormatString("starTierSaleMissionStateCollect", m_requiredStars));
    // A negative timer means that nothing is running. Resetting both lets a card that is
    // initialised again in mid-animation start from rest.
    m_claimAnimationTimer = m_lockedUnlockAnimationTimer = -1;
    m_lockedContainer->setActive(!hasPurchasedPromotion);
    Bind<Text>("CoinsAmountText")->setText(fmt::format("{}", coinsAmount));
    SetProgress(currentStars, false);
    SetClaimed(isClaimed);
}

void StarSaleCard::ShowProgress(float fill, int stars)
{
    m_progressFill->setFillAmount(fill);
    m_progressText->setText(fmt::format("{}/{}", stars, m_requiredStars));
}

// The new count is stored at once, so hasFullProgress() already answers for it while the bar is
// still filling. The bar starts from the fill it shows now, not from the old count, so a second
// call during an animation continues without a jump. With a target of 20, 25 stars give a fill of
// 1 and the text "25/20".
void StarSaleCard::SetProgress(int stars, bool animate)
{
    const int from = m_currentStars;
    m_currentStars = std::max(0, stars);
    const float fill = std::clamp(static_cast<float>(m_currentStars) / m_requiredStars, 0.f, 1.f);
    const float present = m_progressFill->fillAmount();
    if (animate && std::abs(present - fill) > 1e-6f) {
        // Assigning the whole struct also puts its timer back to 0.
        m_progressAnimation
            = {.fromFill = present, .toFill = fill, .fromStars = from, .toStars = m_currentStars, .isAnimating = true};
    } else {
        m_progressAnimation.isAnimating = false;
        ShowProgress(fill, m_currentStars);
    }
    RefreshClaimButtonState();
}

void StarSaleCard::UpdateFill()
{
    auto& animation = m_progressAnimation;
    if (!animation.isAnimating)
        return;
    animation.timer += Time::deltaTime();
    if (animation.timer < PROGRESS_FILL_ANIMATION_DURATION) {
        const float fill = Easing::Apply(
            animation.fromFill, animation.toFill, animation.timer, PROGRESS_FILL_ANIMATION_DURATION, Easing::OUT_CUBIC);
        // The small addend keeps float error from losing a star: with a target of 10, a fill of
        // 0.29999998 would floor to 2 but is shown as 3. The clamp below keeps the running count
        // from passing the target or the final count.
        const int shown = static_cast<int>(std::floor(std::clamp(fill, 0.f, 1.f) * m_requiredStars + 0.0001f));
        ShowProgress(fill, std::clamp(shown, 0, std::min(m_requiredStars, animation.toStars)));
        return;
    }
    // The flag is dropped before the refresh, since ShouldShowClaimButton() hides the button while
    // the bar is moving.
    animation.isAnimating = false;
    ShowProgress(animation.toFill, m_currentStars);
    RefreshClaimButtonState();
    // A tier reached now says so, bought or not.
    if (animation.fromStars < m_requiredStars && animation.toStars >= m_requiredStars && !m_isClaimed) {
        m_animator->Play("Claim");
        SoundEffectManager::Play("StarSaleButtonClaim");
    }
}

// The card's flag and the profile's are separate. A tier that the profile already has as claimed
// only changes its look here; one that it lacks also gets the feedback and the grant. This is why
// Init can pass a saved claim through without paying it again.
void StarSaleCard::SetClaimed(bool isClaimed)
{
    m_isClaimed = isClaimed;
    const std::vector<bool>& claimed = Profile::instance().starSale().rewardsClaimed;
    if (isClaimed && m_cardIndex >= 0 && m_cardIndex < static_cast<int>(claimed.size()) && !claimed[m_cardIndex]) {
        const StarSaleEngagementData& data = Sale().current();
        if (Object* container = object().Find("RewardFeedbackContainer");
            container && m_cardIndex < static_cast<int>(data.tierCount())) {
            container->setActive(true);
            const std::vector<Reward> rewards = RewardManager::instance().GetRewards(data.tiersRewards[m_cardIndex]);
            Ref<RewardReceiveFeedback> feedback = RewardReceiveFeedback::Create(*container);
            feedback->Animate(rewards, {this, [feedback] {
                                            if (feedback)
                                                feedback->object().Destroy();
                                        }});
            FeedbackManager::instance().AddToFeedbackList(rewards);
        }
        // The grant marks the tier in its own save; a tier whose draw is empty stays to be claimed.
        Sale().Claim(m_cardIndex);
    }
    RefreshClaimButtonState();
}

void StarSaleCard::SetPromotionPurchased(bool hasPurchasedPromotion)
{
    const bool wasLocked = !m_hasPurchasedPromotion;
    m_hasPurchasedPromotion = hasPurchasedPromotion;
    // Only the change from locked to bought is animated, and only on a card in view. In the other
    // cases the padlock is simply set to the state it should have.
    if (!hasPurchasedPromotion || !wasLocked) {
        m_lockedContainer->setActive(!hasPurchasedPromotion);
    } else if (isVisibleInViewport()) {
        m_lockedContainer->Get<Animator>()->Play("Unlock");
        SoundEffectManager::Play("StarSaleButtonUnlock");
        // The padlock must stay active for its animation to be seen; Update hides it when this
        // time has passed.
        m_lockedUnlockAnimationTimer = m_lockedContainer->Get<Animator>()->LengthOf("StarSaleCardLockedUnlock");
    } else {
        m_lockedContainer->setActive(false);
    }
    RefreshClaimButtonState();
}

// A card outside a scroll view counts as visible as long as it is active. Inside one, a partial
// overlap with the viewport is enough.
bool StarSaleCard::isVisibleInViewport() const
{
    if (!object().isActiveInHierarchy())
        return false;
    const ScrollView* scroll = object().GetInParents<ScrollView>();
    if (!scroll)
        return true;
    const Rect view = scroll->viewport().worldRect();
    const Rect card = object().Get<RectTransform>()->worldRect();
    return card.Overlaps(view);
}

bool StarSaleCard::canClaim() const
{
    return !m_isClaimed && m_claimAnimationTimer < 0 && m_hasPurchasedPromotion && hasFullProgress();
}

// Unlike canClaim(), this does not ask for the promotion, so a reached tier shows its button
// before the purchase too, and canClaim() then turns the press down. It also waits for the bar to
// finish filling.
bool StarSaleCard::ShouldShowClaimButton() const
{
    return !m_isClaimed && m_claimAnimationTimer < 0 && !m_progressAnimation.isAnimating && hasFullProgress();
}

void StarSaleCard::RefreshClaimButtonState()
{
    Bind("ClaimButton")->setActive(ShouldShowClaimButton());
    Bind("ClaimedContainer")->setActive(m_isClaimed);
}

void StarSaleCard::HideTooltips()
{
    Bind("RewardTooltip")->setActive(false);
    Bind("LockedTooltip")->setActive(false);
}

void StarSaleCard::ShowTooltip(bool reward)
{
    // The two tooltips exclude each other, so the other one is hidden first.
    Bind(reward ? "LockedTooltip" : "RewardTooltip")->setActive(false);
    Object& shown = *Bind(reward ? "RewardTooltip" : "LockedTooltip");
    shown.setActive(true);
    if (Animator* animator = shown.Get<Animator>())
        animator->Play("In");
}

// Before the purchase, a press shakes the padlock and shows the reward tooltip for a reached tier
// or the locked one for an unreached tier. After it, an unreached tier shows the locked tooltip,
// and a reached one is claimed as if its button had been pressed. A claimed card only informs the
// callback.
void StarSaleCard::OnPressed()
{
    m_onCardPressed();
    if (m_isClaimed)
        return;
    if (m_hasPurchasedPromotion) {
        if (!hasFullProgress())
            ShowTooltip(false);
        else if (m_claimAnimationTimer < 0 && !m_progressAnimation.isAnimating)
            OnClaimButtonClicked();
        return;
    }
    m_lockedContainer->Get<Animator>()->Play("Feedback");
    SoundEffectManager::Play("StarSaleButtonLock");
    ShowTooltip(hasFullProgress());
}

void StarSaleCard::OnClaimButtonClicked()
{
    if (!canClaim())
        return;
    SetClaimed(true);
    m_animator->Play("Claimed");
    SoundEffectManager::Play("StarSaleButtonClaimed");
    // Zero or more marks the timer as running, and canClaim() refuses until it has run out.
    m_claimAnimationTimer = std::max(0.f, m_animator->LengthOf("Claim"));
}

void StarSaleCard::Update()
{
    UpdateFill();
    // The countdown acts once, in the frame in which it falls below zero; from then on the first
    // test fails.
    if (m_claimAnimationTimer >= 0 && (m_claimAnimationTimer -= Time::deltaTime()) < 0)
        RefreshClaimButtonState();
    if (m_lockedUnlockAnimationTimer >= 0 && (m_lockedUnlockAnimationTimer -= Time::deltaTime()) < 0)
        m_lockedContainer->setActive(false);
    if (m_isButtonSoundScheduled && (m_buttonSoundDelayTimer -= Time::deltaTime()) <= 0) {
        m_isButtonSoundScheduled = false;
        SoundEffectManager::Play("buttonClick");
    }
}

} // namespace rummage
