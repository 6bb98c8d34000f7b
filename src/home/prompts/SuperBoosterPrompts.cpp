/*
 * Connects the super booster's manager to the home screen: two steps that may show something, a
 * query for a popup still to come, and a query for the active bonus. Both steps lead on to the
 * pre-game popup, the activation overlay by a delayed automatic opening and the start popup
 * directly, unless it is canceled.
 */
#include "home/prompts/SuperBoosterPrompts.h"

#include "app/windows/PopupManager.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "level/boosters/super/SuperBoosterActivationOverlay.h"
#include "level/boosters/super/SuperBoosterManager.h"

namespace rummage {
namespace {

constexpr float PRE_GAME_POPUP_DELAY = 0.15f;

bool CheckActivationOverlay(SuperBoosterManager& manager, HomePanel& panel)
{
    if (!manager.HandleActivationOverlay())
        return false;
    const auto overlay = SuperBoosterActivationOverlay::Create(panel.overlayParent());
    // The lambda holds its own copy of the overlay's handle, because it runs after this function
    // has returned.
    const auto onClosed = [&panel, overlay] {
        overlay->object().Destroy();
        // Turned off before the pre-game popup is scheduled, so that the automatic popup about
        // lives does not come up in its place.
        panel.DisableAutoOutOfLivesPopup();
        panel.EnableAutoOpenPreGamePopupWithDelay(PRE_GAME_POPUP_DELAY);
    };
    overlay->Animate({&panel, onClosed});
    return true;
}

bool CheckStartPopup(SuperBoosterManager& manager, HomePanel& panel)
{
    if (!manager.HandleStartPopup())
        return false;
    const auto onClosed = [&panel](bool canceled) {
        if (canceled)
            return;
        PopupManager::instance().Show(
            "preGame", {&panel, &HomePanel::OnPreGamePopupClosed}, {{"superBoosterTutorial", true}});
    };
    PopupManager::instance().Show("superBoosterStartPopup", {&panel, onClosed});
    return true;
}

} // namespace

void InstallSuperBoosterPrompts()
{
    SuperBoosterManager& manager = SuperBoosterManager::instance();
    HomeHooks::autoPopups.Fill("superBoosterActivation", manager, CheckActivationOverlay);
    HomeHooks::autoPopups.Fill("superBoosterStart", manager, CheckStartPopup);
    HomeHooks::pendingPopups.Fill("superBooster", manager, &SuperBoosterManager::IsGoingToShowPopup);
    HomeHooks::isSuperBoosterActive.Fill(manager, &SuperBoosterManager::isBonusActive);
}

} // namespace rummage
