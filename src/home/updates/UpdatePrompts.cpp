/*
 * Offers the new look and celebrates a finished update as steps of the home screen's chain. Each
 * step asks whether its popup is due and answers true only after showing it. The overlay and the
 * celebration are among the popups that cannot be skipped, the intro among the automatic ones.
 */
#include "home/updates/UpdatePrompts.h"

#include "app/windows/PopupManager.h"
#include "backend/VersionUpdateManager.h"
#include "engine/templates/Components.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/updates/NewItems.h"
#include "home/updates/NewItemsPopups.h"
#include "home/updates/VersionPopups.h"

namespace rummage {
namespace {

bool CheckNewItemsUpdate(HomePanel&)
{
    if (!NewItems::ShouldShowUpdateOverlay())
        return false;
    PopupManager::instance().Show("newItemsUpdateOverlay");
    return true;
}

bool CheckNewGameVersion(HomePanel& panel)
{
    // Only asks, and leaves the mark of the finished update in place. NewGameVersionPopup checks
    // the same mark when it shows and grants its reward only if it still stands, so it must not be
    // cleared here.
    if (!VersionUpdateManager::CompletedUpdate())
        return false;
    PopupManager::instance().Show("newGameVersion", {&panel, &HomePanel::Refresh});
    return true;
}

bool CheckNewItemsIntro(HomePanel&)
{
    if (!NewItems::ShouldShowNewItemsIntro())
        return false;
    // With an interval of no days, a declined offer would otherwise reopen at once, for ever.
    VersionUpdateManager::instance().newItemsBehaviorDidWinALevel = false;
    PopupManager::instance().Show("newItemsIntro");
    return true;
}

} // namespace

void InstallUpdatePrompts()
{
    Components::Register<NewItemsUpdateOverlay, NewItemsIntroPopup, NewItemsChangePopup>();
    Components::Register<SuggestedUpdatePopup, NewGameVersionPopup>();

    HomeHooks::unskippablePopups.Fill("newItemsUpdate", CheckNewItemsUpdate);
    HomeHooks::unskippablePopups.Fill("newGameVersion", CheckNewGameVersion);
    HomeHooks::autoPopups.Fill("newItemsIntro", CheckNewItemsIntro);
}

} // namespace rummage
