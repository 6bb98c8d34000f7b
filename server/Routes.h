// What an area of the server is made of: its tables, its game endpoints and its plain pages.
// Each file of areas/ adds its own. A handler runs in one transaction and answers bad input by throwing a Refusal.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Json.h"
#include "server/Database.h"
#include "server/Message.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rummage::server {

/// A value of the world that one device cannot reach by play, which whoever runs the server may set.
struct ServerValue {
    /// JSON, as the area reads it when nobody has set it.
    std::string defaultText;
    /// One line for the help of the programs that set it.
    std::string meaning;
};

/// What the operator of a server sets.
struct SiteSettings {
    std::string country = "US";
    /// Every declared server value by name, as JSON text.
    std::map<std::string, std::string, std::less<>> values;

    /// The JSON text of a declared value; throws for a name that no area declared.
    const std::string& Value(std::string_view name) const;
};

/// One request for a page.
struct Visit {
    const Request& request;
    const SiteSettings& settings;
    Database& db;
    DateTime now;
};

/// One request to a game endpoint. Unless the endpoint is open, its token has been checked and names `account`.
struct Call {
    static constexpr size_t MAX_TEXT_BYTES = 256;

    /// Members of the body, which must be there, of that type and within those bounds.
    std::string Text(const char* key, size_t maxBytes = MAX_TEXT_BYTES) const;
    int64_t Int(const char* key, int64_t min = 0) const { return IntOf(body[key], key, min); }
    static int64_t IntOf(const Json& value, const char* name, int64_t min = 0);

    const Json& body;
    Database& db;
    DateTime now;
    const SiteSettings& settings;
    std::string token;
    int64_t account = 0;
    /// A code other than the endpoint's success to answer with, when its changes are to be kept all the same.
    std::optional<int> status;
};

struct Endpoint {
    Json (*handler)(Call&); ///< Answers the reply's "data".
    int successStatus = Status::OK;
    bool isOpen = false; ///< Takes no token.
};

struct Routes {
    std::vector<const char*> schemas;
    std::map<std::string, Endpoint> endpoints;               ///< By path below the game id.
    std::map<std::string, Response (*)(const Visit&)> pages; ///< By method, a blank and the path.
    std::map<std::string, ServerValue> values;               ///< By name, which is camelCase.
};

void AddAccounts(Routes& routes);
void AddPlayers(Routes& routes);
void AddSignIn(Routes& routes);
void AddCloudSave(Routes& routes);
void AddReferrals(Routes& routes);
void AddWebShop(Routes& routes);
void AddTeams(Routes& routes);
void AddLeaderboards(Routes& routes);
void AddHolidayEvents(Routes& routes);
void AddSite(Routes& routes);

/// The areas' shares of the app-open reply.
void DescribePlayer(Call& call, Json& data);
void DescribeReferrals(Call& call, Json& data);
void DescribeCloudSave(Call& call, Json& data);
/// The caller's team and help counts, into the "teams" object of the app-open reply.
void DescribeTeam(Call& call, Json& teams);
/// The medals of that account in the season that runs.
int64_t SeasonMedals(Call& call, int64_t account);
/// Counts level wins of the caller towards its team's league week.
void CountTeamWin(Call& call, int64_t levels);
/// Adds keys to the team chest of the caller's team, if it has one.
void CountTeamChestKeys(Call& call, int64_t keys);
/// Adds community items to the caller's count in the holiday collection.
void CountHolidayItems(Call& call, int64_t items);
/// The sum of the holiday collection, as "holiday_items_sum" of the app-open reply.
void DescribeHolidayEvents(Call& call, Json& data);

/// The caller's save permission: the provider last signed in with, or NO_LOGIN.
std::string PermissionOf(Call& call);
inline constexpr const char* NO_LOGIN = "ostrel";

/// Base64 of gzip of {"data": data}: the form of every reply that the game reads as JSON.
Response Envelope(Json data, int status = Status::OK);

/// A small web page. `content` is markup; the title is too.
Response Page(std::string_view title, std::string_view content);

} // namespace rummage::server
