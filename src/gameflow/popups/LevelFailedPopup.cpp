#include "gameflow/popups/LevelFailedPopup.h"

#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

void LevelFailedPopup::TryShow(const ClosedCallback& callback, LevelBadge badge)
{
    if (Profile::instance().progress().savedLevel + 1
        < Config::instance().GetValue("game.preGamePopup.minimumLevel", 0))
        callback(true, {});
    else
        PopupManager::instance().Show("levelFailed", callback, {{"levelBadge", badge}});
}

void LevelFailedPopup::OnInit()
{
    m_mainAnimator = object().Get<Animator>();
}

void LevelFailedPopup::OnShow(const Params& params)
{
    if (params.empty())
        return;
    const bool wasFree = LivesManager::instance().isUsedUnlimitedLives();
    Bind("LoseLives")->setActive(!wasFree);
    Bind("UnlimentedLives")->setActive(wasFree);
    if (!Config::instance().GetValue("game.preGameBoosts.rememberSelection", true)) {
        ProfilePlayer& player = Profile::instance().player();
        player.extraTime.selected = player.superLightning.selected = false;
    }
    m_playedHeartSound = false;
}

void LevelFailedPopup::OnUpdate()
{
    if (m_mainAnimator->IsIn("Idle") && !std::exchange(m_playedHeartSound, true))
        SoundEffectManager::Play("levelFailedHeart");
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
    if (LivesManager::instance().TryToTakeOneLife())
        Close(false);
    else
        PopupManager::instance().Show("getMoreLives", {}, {{"from_level", true}});
}

} // namespace rummage
