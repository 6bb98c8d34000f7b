/*
 * Introduces the web shop with words that fit the place it was triggered from, and hands the visit
 * over to WebShopManager. The counts raised here are the ones that
 * WebShopManager::IsGoingToTrigger compares with its limit.
 */
#include "store/webshop/WebShopIntroPopup.h"

#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "store/StoreReports.h"
#include "store/webshop/WebShopManager.h"
#include "store/webshop/WebShopRedirectOverlay.h"

namespace rummage {

void WebShopIntroPopup::OnShow(const Params& params)
{
    // Coming back is no new showing, so it must not use up the limit or be reported again.
    if (isReturning())
        return;
    ProfileWebShop& saved = Profile::instance().webShop();
    // With neither parameter, as when the home button opens the popup, the texts stay as they are
    // and nothing is counted.
    if (params.Get<bool>("isTriggeredFromMainScreen")) {
        CountOne(saved.triggeredFromMainScreenAmount);
        ShowTexts("webShopTitleMainScreen", "webShopObjectiveMainScreen1", "webShopObjectiveMainScreen2");
    } else if (params.Get<bool>("isTriggeredFromGameScreen")) {
        CountOne(saved.triggeredFromGameScreenAmount);
        ShowTexts("webShopTitleGameScreen", "webShopObjectiveGameScreen1", "webShopObjectiveGameScreen2");
    }
    Profile::Save();
    StoreReports::PopupShown(name());
}

void WebShopIntroPopup::ShowTexts(std::string_view title, std::string_view objective1, std::string_view objective2)
{
    Bind<Text>("Title")->setText(StringManager::GetString(title));
    Bind<Text>("ObjectiveText01")->setText(StringManager::GetString(objective1));
    Bind<Text>("ObjectiveText02")->setText(StringManager::GetString(objective2));
}

void WebShopIntroPopup::OnUpdate()
{
    // While the redirect overlay is up, the back key must not act on the popup beneath it.
    if (!WebShopRedirectOverlay::instance().isActive())
        ClickOnBackKey();
}

void WebShopIntroPopup::OnButtonClicked(const std::string& name)
{
    // When the player calls the redirect off, the popup stays open.
    const auto closeIfLeaving = [this](bool isLeaving) {
        if (isLeaving)
            Close(false);
    };
    if (name == "VisitButton")
        WebShopManager::instance().GoToWebShop({this, closeIfLeaving});
    else if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
