/*
 * Puts two introductions into the home screen's chain, the side buttons' new places and an
 * unlocked booster. The layout step reads a flag in the profile, and the tutorial component sets
 * that flag at the first touch, which ends the tutorial for good.
 */
#include "home/prompts/HomeIntros.h"

#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "engine/templates/Components.h"
#include "engine/templates/Templates.h"
#include "engine/ui/pointer/Input.h"
#include "gameflow/boosters/BoosterUnlockedIntroManager.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileHomeButtons.h"
#include "profile/core/ProfileMeta.h"

namespace rummage {
namespace {

void NoteRearrangementShown()
{
    Profile::instance().homeButtons().isNewRearrangementShown = true;
    Profile::Save();
}

// Has three answers: false when the tutorial was seen or is switched off, a skip to the nickname
// step for a player in the first session, and true once the overlay stands.
StepAnswer ShowLayoutTutorialIfDue(HomePanel& panel)
{
    Profile& profile = Profile::instance();
    if (profile.homeButtons().isNewRearrangementShown
        || !Config::instance().GetValue("game.isNeedToShowNewRearrangementTutorial", false))
        return false;
    // A new player has never seen the buttons anywhere else.
    if (profile.meta().sessions <= 1) {
        // Saved although nothing was shown; otherwise the tutorial would turn up in the second
        // session, when the count of sessions no longer exempts the player.
        NoteRearrangementShown();
        return StepAnswer::SKIPS_TO_NICKNAME;
    }
    Templates::Instantiate("LayoutTutorialOverlay", panel.overlayParent());
    return true;
}

bool ShowBoosterIntroIfDue(HomePanel&)
{
    auto& intros = BoosterUnlockedIntroManager::instance();
    if (!intros.HandlePopup())
        return false;
    PopupManager::instance().Show("boosterUnlocked", {}, {{"boost", intros.GetUnlockedBoostInLevel()}});
    return true;
}

} // namespace

void IconsRearrangementTutorialElement::OnStart()
{
    HomePanel::instance().BringLeftAndRightElementsToFront(true);
}

void IconsRearrangementTutorialElement::Update()
{
    if (!Input::hasTouchBegun())
        return;
    // The flag is saved only at the touch, so a run that ends while the overlay is still up shows
    // it again next time.
    NoteRearrangementShown();
    // Undoes the raise made in OnStart, which would otherwise outlast the overlay.
    HomePanel::instance().BringLeftAndRightElementsToFront(false);
    object().Destroy();
}

void InstallHomeIntros()
{
    Components::Register<IconsRearrangementTutorialElement>();
    HomeHooks::unskippablePopups.Fill("layoutTutorial", ShowLayoutTutorialIfDue);
    HomeHooks::autoPopups.Fill("boosterUnlocked", ShowBoosterIntroIfDue);
    HomeHooks::pendingPopups.Fill(
        "boosterUnlocked", [](HomePanel&) { return BoosterUnlockedIntroManager::instance().IsGoingToShowPopup(); });
}

} // namespace rummage
