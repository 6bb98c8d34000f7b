// Links the sign-in stand-in's test accounts to game accounts. Their code is "test.<provider>.<name>"; it holds no
// secret, which is one reason why this server only listens on the loopback interface.
#include "server/Routes.h"

#include <algorithm>
#include <cctype>

namespace rummage::server {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS logins (
    provider TEXT NOT NULL,
    name TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    PRIMARY KEY (provider, name));
)";

std::string VerifiedName(const Call& call, const std::string& provider)
{
    std::string code = call.Text("authcode");
    std::string prefix = "test." + provider + ".";
    std::string name = code.starts_with(prefix) ? code.substr(prefix.size()) : "";
    if (name.empty() || !std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c); }))
        throw Refusal{Status::FORBIDDEN, "not a test account of this provider"};
    return name;
}

/// Hands everything that an unlinked account is still owed, and its token, to `owner`.
void Merge(Call& call, int64_t owner)
{
    for (const char* sql :
        {"UPDATE tokens SET account = ? WHERE account = ?", "UPDATE referrals SET inviter = ? WHERE inviter = ?",
            "UPDATE shop_customers SET account = ? WHERE account = ?",
            "UPDATE shop_transactions SET account = ? WHERE account = ?"})
        call.db.Run(sql, {owner, call.account});
    call.db.Run("DELETE FROM accounts WHERE id = ?", {call.account});
}

/// The account that the login leads to.
int64_t Link(Call& call, const std::string& provider, const std::string& name)
{
    int64_t owner = call.db.Number("SELECT account FROM logins WHERE provider = ? AND name = ?", {provider, name});
    if (owner == call.account)
        return owner;

    if (owner != 0 && PermissionOf(call) == NO_LOGIN) {
        Merge(call, owner);
        return owner;
    }
    // A linked account's token lies in its cloud copy, so other devices may hold it and it must stay where it is.
    // It is good for one download of the owner's copy, in which the game finds the owner's token.
    if (call.db.First("SELECT 1 FROM saves WHERE account = ?", {owner})) {
        call.db.Run("REPLACE INTO pending_downloads VALUES (?, ?)", {call.token, owner});
        return owner;
    }
    call.db.Run("REPLACE INTO logins VALUES (?, ?, ?)", {provider, name, call.account});
    return call.account;
}

Json SignIn(Call& call, const std::string& provider)
{
    std::string name = VerifiedName(call, provider);
    call.db.Run("DELETE FROM pending_downloads WHERE token = ?", {call.token});
    int64_t account = Link(call, provider, name);
    auto linked
        = call.db.First("UPDATE accounts SET permission = ? WHERE id = ? RETURNING friendly_id", {provider, account});
    return Json::Object({{"login", name}, {"permission", provider}, {"ostreluid", linked.value().Text(0)}});
}

Json SignInWithGoogle(Call& call)
{
    return SignIn(call, "google");
}

Json SignInWithApple(Call& call)
{
    if (call.Text("user_data_uid") != VerifiedName(call, "ios"))
        throw Refusal{Status::FORBIDDEN, "the code belongs to another user"};
    return SignIn(call, "ios");
}

Json SignInWithFacebook(Call& call)
{
    Json data = SignIn(call, "facebook");
    data.Set("avatar_url", "");
    return data;
}

Json GetPermission(Call& call)
{
    return Json::Object({{"permission", PermissionOf(call)}});
}

} // namespace

void AddSignIn(Routes& routes)
{
    routes.schemas.push_back(SCHEMA);
    routes.endpoints["user/signin_google"] = {SignInWithGoogle};
    routes.endpoints["user/signin_ios"] = {SignInWithApple};
    routes.endpoints["user/signin_facebook"] = {SignInWithFacebook};
    routes.endpoints["user/get/permission"] = {GetPermission};
}

} // namespace rummage::server
