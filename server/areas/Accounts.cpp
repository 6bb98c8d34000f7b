// Accounts and their tokens. A token request names no device, so each makes an account; tokens never expire.
#include "engine/Settings.h"
#include "server/Routes.h"

namespace rummage::server {

namespace {

// AUTOINCREMENT keeps the id of a deleted account from being given to a later one. Tokens go with
// their account through the cascade, which needs foreign keys to be enforced.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    friendly_id TEXT NOT NULL,
    affiliate_id TEXT NOT NULL UNIQUE,
    permission TEXT NOT NULL,
    created TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
    token TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
)";

constexpr int TOKEN_LENGTH = 48;
constexpr int FRIENDLY_ID_LENGTH = 10;
/// The game only reports invite codes of this length.
constexpr int AFFILIATE_ID_LENGTH = 16;

// Makes the account first, since the token and the player row both store the id that its INSERT
// returns. The endpoint is open, so the secret is the one thing checked here, before anything is
// written.
Json GetToken(Call& call)
{
    if (call.Text("secret") != Settings::APP_SECRET)
        throw Refusal{Status::FORBIDDEN, "wrong secret"};

    std::string token = call.db.RandomId(TOKEN_LENGTH);
    std::string friendlyId = call.db.RandomId(FRIENDLY_ID_LENGTH);
    int64_t account = call.db.Number(
        "INSERT INTO accounts (friendly_id, affiliate_id, permission, created) VALUES (?, ?, ?, ?) RETURNING id",
        {friendlyId, call.db.RandomId(AFFILIATE_ID_LENGTH), NO_LOGIN, call.now.ToString()});
    call.db.Run("INSERT INTO tokens VALUES (?, ?)", {token, account});
    call.db.Run("INSERT INTO players (account) VALUES (?)", {account});
    return Json::Object({{"token", token}, {"friendlyid", friendlyId}});
}

// Each area adds its own keys to the same object. This is not a pure read: DescribeCloudSave also
// discards a pending download of the caller's token.
Json AppOpen(Call& call)
{
    Json data = Json::Object({{"permission", PermissionOf(call)}});
    DescribePlayer(call, data);
    DescribeReferrals(call, data);
    DescribeCloudSave(call, data);
    DescribeHolidayEvents(call, data);
    return data;
}

/// All that this server can tell of a player's habits is that they have paid in its shop.
Json Habits(Call& call)
{
    if (!call.db.First("SELECT 1 FROM shop_transactions WHERE account = ? AND cents > 0", {call.account}))
        return Json::Object();
    return Json::Object({{"habits", Json::Object({{"userLocalPredictionPayer", "yes"}})}});
}

// Deletes just the account row; tokens, saves and holiday items follow by their ON DELETE CASCADE.
// A new table that refers to accounts needs the same clause.
Json DeleteAccount(Call& call)
{
    call.db.Run("DELETE FROM accounts WHERE id = ?", {call.account});
    return Json::Object({{"permission", ""}});
}

} // namespace

// The account must exist, because value() throws when there is no row. In an open endpoint
// call.account is still 0, which no generated id equals.
std::string PermissionOf(Call& call)
{
    return call.db.First("SELECT permission FROM accounts WHERE id = ?", {call.account}).value().Text(0);
}

void AddAccounts(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    // Open because a client that asks for its first token has none to show.
    routes.endpoints["user/gettoken"] = {.handler = GetToken, .isOpen = true};
    routes.endpoints["user/appopen_v6"] = {AppOpen};
    routes.endpoints["user/habits"] = {Habits};
    routes.endpoints["account/delete_account_ostrel_v6"] = {DeleteAccount};
}

} // namespace rummage::server
