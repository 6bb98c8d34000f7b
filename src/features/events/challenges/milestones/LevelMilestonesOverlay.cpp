/*
 * Runs the milestone overlay from grant to close. Animate draws the reward, claims it and plays
 * the entry; a button then plays the exit, shares a picture if asked, and Close hands over to the
 * main screen before the completion callback runs. m_isAnimating spans both animations and the
 * sharing, and taps are dropped while it is set.
 */
#include "features/events/challenges/milestones/LevelMilestonesOverlay.h"

#include "analytics/AnalyticsManager.h"
#include "app/ShareManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/TextGroup.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/Layout.h"
#include "features/events/challenges/milestones/LevelMilestones.h"
#include "home/MainScreen.h"

namespace rummage {

Ref<LevelMilestonesOverlay> LevelMilestonesOverlay::Create(Object& parent)
{
    const Ref<LevelMilestonesOverlay> overlay
        = Templates::Instantiate<LevelMilestonesOverlay>("LevelMilestonesOverlay", parent);
    if (overlay)
        overlay->setActive(false);
    return overlay;
}

void LevelMilestonesOverlay::OnCreate()
{
    m_animator = object().Get<Animator>();
    Bind<Button>("ClaimButton")->OnClick.Subscribe(this, [this] { OnButtonClicked(CloseType::CLOSE); });
    Bind<Button>("ClaimAndShareButton")->OnClick.Subscribe(this, [this] {
        OnButtonClicked(CloseType::CLOSE_AND_SHARE);
    });
}

void LevelMilestonesOverlay::Animate(std::function<void()> onComplete)
{
    m_closeCB = std::move(onComplete);
    const int level = LevelMilestonesManager::level();
    Bind<TextGroup>("LevelTextContainer")->setText(std::to_string(level));
    // Drawn once and kept, because another call could draw a different loop reward; the one
    // claimed must be the one shown and flown.
    const std::optional<Reward> reward = LevelMilestonesManager::instance().GetCurrentReward();
    FeedbackManager& feedback = FeedbackManager::instance();
    // Emptied first, so that the list holds just this milestone's reward when Close asks for the
    // feedback sequence.
    feedback.ClearFeedbackList();
    if (reward) {
        RewardManager::instance().Claim({*reward}, "levelMilestone");
        feedback.AddToFeedbackList(*reward);
        Bind<RewardElement>("RewardElement")->Init(*reward);
    }
    // A level without a reward still shows the overlay, with the reward element hidden.
    Bind("RewardElement")->setActive(reward.has_value());
    setActive(true);
    m_isAnimating = true;
    SoundEffectManager::Play("levelMilestonesOverlayIn");
    m_animator->Play("LevelMilestonesOverlayIn", this, [this] { m_isAnimating = false; });
}

void LevelMilestonesOverlay::OnButtonClicked(CloseType type)
{
    if (m_isAnimating)
        return;
    m_closeType = type;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"},
            {"uiName", type == CloseType::CLOSE_AND_SHARE ? "milestoneClaimAndShare" : "milestoneClaim"},
            {"uiLocation", object().name()}}));
    // Set again for the way out and cleared in Close, so a second tap can neither report nor close
    // twice.
    m_isAnimating = true;
    m_animator->Play("LevelMilestonesOverlayOut", this, [this] {
        if (m_closeType == CloseType::CLOSE)
            return Close();
        ShareMilestonesImage([this] { Close(); });
    });
}

void LevelMilestonesOverlay::ShareMilestonesImage(std::function<void()> done)
{
    const int level = LevelMilestonesManager::level();
    const Ref<Object> picture = Templates::Instantiate("LevelMilestonesShareImage", object());
    std::optional<Bitmap> bitmap;
    if (picture) {
        // The two extra pictures are independent: level 444 shows the first, 123 the second, 7
        // both and 124 neither.
        picture->Find("ShareImage02")->setActive(LevelMilestonesManager::IsPatternMilestoneLevel(level));
        picture->Find("ShareImage03")->setActive(LevelMilestonesManager::IsSpecialMilestoneLevel(level));
        picture->Find("LevelTextContainer")->Get<TextGroup>()->setText(std::to_string(level));
        // The texts have just changed, so the layout is brought up to date before the capture.
        Layout::Update();
        bitmap = Renderer::Capture(*picture, {SHARE_PICTURE_SIZE, SHARE_PICTURE_SIZE});
        picture->setActive(false);
        picture->Destroy();
    }
    // Without a picture the overlay still has to close, so `done` runs at once. After sharing it
    // runs whatever the result.
    if (!bitmap)
        return done();
    ShareManager::ShareImage("", *bitmap, this, [done](bool) { done(); });
}

void LevelMilestonesOverlay::Close()
{
    m_isAnimating = false;
    setActive(false);
    // With a main screen the callback waits for the feedback sequence; without one there is
    // nothing to wait for, and it runs directly.
    if (MainScreen* mainScreen = MainScreen::existing())
        mainScreen->TryToForceFeedbackSequence({this, [this] { m_closeCB(); }});
    else
        m_closeCB();
}

} // namespace rummage
