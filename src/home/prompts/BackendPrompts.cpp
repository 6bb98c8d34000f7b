/*
 * Fills four steps of the home panel's chain of popups: three about the game's version and one
 * that suggests linking an account. Each step asks its manager whether the popup is due, shows it
 * if so and answers true; false means that it has shown nothing. The version popups share one
 * closing handler, which reads the stored result of the version check to tell a mandatory update
 * from a suggested one.
 */
#include "home/prompts/BackendPrompts.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "backend/VersionUpdateManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "config/Config.h"
#include "engine/Application.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/core/ProfileVersionUpdate.h"

namespace rummage {
namespace {

// Serves both version popups, so it looks up the kind of update when the popup closes instead of
// being told. The event goes out before the cancel check, so a refusal is reported as well as a
// download.
void OnVersionUpdatePopupClosed(bool canceled)
{
    const bool isMandatory = Profile::instance().versionUpdate().result == VersionAction::MANDATORY_UPDATE;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiName", canceled ? "cancel" : "download"},
            {"uiLocation", isMandatory ? "mandatoryUpdate" : "suggestedUpdate"}}));
    if (canceled)
        return;
    Application::OpenUrl(Config::instance().GetValue("general.storeUrl", ""));
    // Comes after the store has been opened, as the outdated game has nothing more to do once the
    // player has gone to fetch the new one.
    Application::Quit();
}

void ShowSuggestionVersionPopup(HomePanel& panel, bool openedFromSaveProgress)
{
    // The two cases differ only in the body text and in the name reported for the popup. The
    // closing handler is the same, so a button pressed here after a save mismatch is still
    // reported under the location "suggestedUpdate", unless the stored result is mandatory.
    const char* body = openedFromSaveProgress ? "suggestedUpdatePopupSaveProgressBody" : "suggestedUpdatePopupBody";
    PopupManager::instance().Show("suggestedUpdate", {&panel, OnVersionUpdatePopupClosed},
        {{"title", StringManager::GetString("suggestedUpdatePopupTitle")}, {"body", StringManager::GetString(body)}});
    panel.ReportInteraction("popup", openedFromSaveProgress ? "suggestedUpdateSaveProgress" : "suggestedUpdate");
}

bool CheckMandatoryUpdate(HomePanel& panel)
{
    if (!VersionUpdateManager::instance().HandleMandatoryUpdate())
        return false;
    PopupManager::instance().Show("mandatoryUpdate", {&panel, OnVersionUpdatePopupClosed});
    panel.ReportInteraction("popup", "mandatoryUpdate");
    return true;
}

bool CheckSuggestedUpdate(HomePanel& panel)
{
    if (!VersionUpdateManager::instance().HandleSuggestedUpdate())
        return false;
    ShowSuggestionVersionPopup(panel, false);
    return true;
}

bool CheckSaveProgressMismatch(HomePanel& panel)
{
    if (!SaveProgressManager::instance().HandleMismatchVersionPopup())
        return false;
    ShowSuggestionVersionPopup(panel, true);
    return true;
}

bool CheckSuggestSaveProgress(HomePanel& panel)
{
    if (!SaveProgressManager::instance().HandleSuggestSaveProgressPopup())
        return false;
    // Signing in may replace the whole profile.
    PopupManager::instance().Show("facebookConnectPopup", {&panel.mainScreen(), &MainScreen::Refresh});
    return true;
}

} // namespace

void InstallBackendPrompts()
{
    HomeHooks::unskippablePopups.Fill("mandatoryUpdate", CheckMandatoryUpdate);
    HomeHooks::unskippablePopups.Fill("suggestedUpdate", CheckSuggestedUpdate);
    HomeHooks::unskippablePopups.Fill("saveProgressMismatch", CheckSaveProgressMismatch);
    HomeHooks::autoPopups.Fill("suggestSaveProgress", CheckSuggestSaveProgress);
}

} // namespace rummage
