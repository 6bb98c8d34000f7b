/*
 * Holds the nickname check that can put off a race's start until a name is chosen, and the report
 * of a press on a start button.
 */
#include "features/events/races/windows/RaceEntry.h"

#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"

namespace rummage {

bool RaceEntry::HasNickname()
{
    return !ServerManager::IsNullEmptyOrNullText(Profile::instance().server().nickname);
}

bool RaceEntry::RequireNickname(Component& owner, std::function<void()> then)
{
    if (HasNickname())
        return true;
    PopupManager::instance().Show("nickname", {&owner, [then = std::move(then)](bool canceled) {
                                                   // A popup closed without cancelling is not proof of
                                                   // a name, so the profile is asked again before
                                                   // `then` runs.
                                                   if (!canceled && HasNickname())
                                                       then();
                                               }});
    return false;
}

void RaceEntry::ReportStartButton(std::string_view location)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", "StartButton"}, {"uiLocation", location}}));
}

} // namespace rummage
