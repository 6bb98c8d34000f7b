// One opaque copy of the profile for each linked account, with a stamp that rises with every upload.
#include "server/GameServer.h"
#include "server/Routes.h"

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS saves (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    blackbox TEXT NOT NULL,
    version TEXT NOT NULL,
    updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS pending_downloads (
    token TEXT PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
)";

void RequireLogin(Call& call)
{
    if (PermissionOf(call) == NO_LOGIN)
        throw Refusal{Status::FORBIDDEN, "sign in first"};
}

/// The account that the caller's token has just signed in to, if it is not its own; 0 otherwise.
/// Every cloud-save request takes it, so it never outlives the download that follows the sign-in.
int64_t TakePendingDownload(Call& call)
{
    return call.db.Number("DELETE FROM pending_downloads WHERE token = ? RETURNING account", {call.token});
}

Json GetLastUpdate(Call& call)
{
    RequireLogin(call);
    Json data = Json::Object();
    DescribeCloudSave(call, data);
    return data;
}

Json GetData(Call& call)
{
    RequireLogin(call);
    int64_t owner = TakePendingDownload(call);
    auto save
        = call.db
              .First("SELECT blackbox, version, updated FROM saves WHERE account = ?", {owner ? owner : call.account})
              .value_or(Database::Row{{"", "", 0}});
    return Json::Object({{"blackbox", save.Text(0)}, {"last_version", save.Text(1)}, {"last_updated", save.Int(2)}});
}

Json SetData(Call& call)
{
    RequireLogin(call);
    TakePendingDownload(call);
    std::string blackbox = call.Text("blackbox", GameServer::MAX_BODY_BYTES);
    if (blackbox.empty())
        throw Refusal{Status::BAD_REQUEST, "blackbox is empty"};

    // One count for all accounts: a device that changes account still holds the stamp of the one before.
    int64_t stamp
        = call.db.Number("SELECT max(?, coalesce(max(updated), 0) + 1) FROM saves", {call.now.unixMilliseconds()});
    call.db.Run("REPLACE INTO saves VALUES (?, ?, ?, ?)",
        {call.account, std::move(blackbox), call.Text("last_version"), stamp});
    return Json::Object({{"last_updated", stamp}});
}

} // namespace

void DescribeCloudSave(Call& call, Json& data)
{
    TakePendingDownload(call);
    auto save = call.db.First("SELECT version, updated FROM saves WHERE account = ?", {call.account})
                    .value_or(Database::Row{{"", 0}});
    data.Set("last_version", save.Text(0));
    data.Set("last_updated", save.Int(1));
}

void AddCloudSave(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["user/get/lastupdate"] = {GetLastUpdate};
    routes.endpoints["user/get/data"] = {GetData};
    routes.endpoints["user/set/data"] = {SetData};
}

} // namespace rummage::server
