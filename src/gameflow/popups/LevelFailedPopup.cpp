/*
 * Offers another try after a failed attempt and answers through the closed callback, where true
 * means canceled. TryShow decides whether the popup opens at all. OnInit has to set up the booster
 * row before the other handlers use it.
 */
#include "gameflow/popups/LevelFailedPopup.h"

#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "gameflow/pregame/PreGameBoosters.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "level/tutorials/TutorialOverlay.h"

namespace rummage {

void LevelFailedPopup::TryShow(const ClosedCallback& callback, LevelBadge badge)
{
    if (!PreGamePopup::shouldShowBoostPopup())
        callback(true, {});
    else
        PopupManager::instance().Show("levelFailed", callback, {{"levelBadge", badge}});
}

void LevelFailedPopup::OnInit()
{
    m_mainAnimator = object().Get<Animator>();
    m_boosters = Bind<PreGameBoosters>("PreGameBoosters");
    m_boosters->Init(*Bind<TutorialOverlay>("SuperBoosterTutorialOverlay"));
}

void LevelFailedPopup::OnShow(const Params& params)
{
    // Coming back from a covering popup must not replay the heart sound or reset the booster
    // choice.
    if (params.empty() || isReturning())
        return;
    const bool wasFree = LivesManager::instance().isUsedUnlimitedLives();
    Bind("LoseLives")->setActive(!wasFree);
    Bind("UnlimentedLives")->setActive(wasFree);
    m_boosters->OnShow();
    m_playedHeartSound = false;
}

void LevelFailedPopup::OnUpdate()
{
    // The exchange runs only once Idle is reached. It sets the flag and returns the old value, so
    // just the first such frame plays the sound.
    if (m_mainAnimator->IsIn("Idle") && !std::exchange(m_playedHeartSound, true))
        SoundEffectManager::Play("levelFailedHeart");
    if (!m_boosters->isOverlayShowing())
        ClickOnBackKey();
}

void LevelFailedPopup::OnButtonClicked(const std::string& name)
{
    if (name == "TryAgainButton")
        TryAgain();
    else if (name == "CloseButton")
        Close(true);
}

void LevelFailedPopup::TryAgain()
{
    // Without a life the popup does not close, so the player can press again after getting one.
    if (LivesManager::instance().TryToTakeOneLife())
        Close(false);
    else
        PopupManager::instance().Show("getMoreLives", {}, {{"from_level", true}});
}

} // namespace rummage
