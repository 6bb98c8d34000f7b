/*
 * Fetches one profile at a time and opens the popup with the result. GetPlayerProfile raises a
 * flag and the busy overlay, and the reply's handler takes both down before it shows either the
 * profile or the oops popup.
 */
#include "social/profiles/PublicPlayerProfileManager.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerManager.h"
#include "profile/Profile.h"
#include "profile/social/ProfileTeams.h"
#include "social/profiles/PublicPlayerProfile.h"

namespace rummage {
namespace {

void ShowOops()
{
    PopupManager::instance().Show("serverResponse", {},
        {{"title", StringManager::GetString("serverTitleMessageOops")},
            {"body", StringManager::GetString("serverBodyMessageOops")},
            {"confirm", StringManager::GetString("publicProfileOk")}});
}

} // namespace

bool PublicPlayerProfileManager::IsOwn(int userLightId)
{
    // An id of 0 is never the player's own, even while the saved id is 0 too.
    return userLightId != 0 && userLightId == Profile::instance().teams().userLightId;
}

void PublicPlayerProfileManager::GetPlayerProfile(int userLightId)
{
    if (m_isFetching)
        return;
    // Set before the request goes out, so that a second tap cannot start another; the reply clears
    // it on success and on failure alike.
    m_isFetching = true;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "popup"}, {"uiName", POPUP}, {"uiLocation", IsOwn(userLightId) ? "own" : "other"}}));
    BusyOverlay::instance().Show(*this);
    ServerManager::instance().RequestUserProfile(userLightId, this, [this, userLightId](const ServerReply& reply) {
        m_isFetching = false;
        BusyOverlay::instance().Hide();
        // A reply without a record and a record that FromReply rejects end the same way, in the
        // oops popup.
        const std::optional<PublicPlayerProfile> profile
            = reply.hasRecord() ? PublicPlayerProfile::FromReply(userLightId, reply.data) : std::nullopt;
        if (!profile)
            return ShowOops();
        PopupManager::instance().Show(POPUP, {}, {{"profile", *profile}});
    });
}

} // namespace rummage
