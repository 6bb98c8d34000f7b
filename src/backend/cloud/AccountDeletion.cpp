/*
 * Sends the account's identifiers to the server's deletion path and ties the wipe of the local
 * profile to the reply.
 */
#include "backend/cloud/AccountDeletion.h"

#include "analytics/AnalyticsIdentity.h"
#include "backend/server/ServerManager.h"
#include "backend/server/ServerPaths.h"
#include "engine/Settings.h"
#include "profile/Profile.h"

namespace rummage::AccountDeletion {

void Delete(const Owner& owner, std::function<void(bool)> callback)
{
    // Here the callback runs before Delete returns; otherwise it runs with the reply.
    if (!ServerManager::hasToken())
        return callback(false);

    AnalyticsIdentity& identity = AnalyticsIdentity::current();
    const Json body = Json::Object({{"hashed_id", identity.userID()}, {"af_id", identity.attributionID},
        {"package_id", Settings::APP_IDENTIFIER}});
    // The wipe must follow the server's even if whoever asked has gone.
    ServerManager& server = ServerManager::instance();
    server.AddRequest(ServerPath::DELETE_ACCOUNT, body, server, [owner, callback](const ServerReply& reply) {
        if (reply.isSuccess()) {
            Profile::Reset();
            Profile::Save();
        }
        // Only the callback depends on the owner, since it may use what went with it. The wipe
        // above is done either way.
        if (owner.isAlive())
            callback(reply.isSuccess());
    });
}

} // namespace rummage::AccountDeletion
