/*
 * Turns a request into a response by way of the routes that the areas register. The constructor
 * collects their pages, endpoints, values and schemas in m_routes, which nothing here changes
 * afterwards. Handle takes the mutex, which guards the database and the settings, opens a
 * transaction and passes the request to Route, which picks a page or hands a POST to CallEndpoint.
 * Refusals and failures travel back to Handle as exceptions, so that unwinding undoes what the
 * request wrote.
 */
#include "server/GameServer.h"

#include "engine/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace rummage::server {

namespace {

/// Not the engine's clock, which belongs to the game's main thread.
DateTime MachineTime()
{
    std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(sinceEpoch.count());
}

/// What a value of the kind of `value` is, as a message names it.
const char* KindOf(const Json& value)
{
    if (value.isBool())
        return "true or false";
    if (value.isNumber())
        return "a number";
    if (value.isString())
        return "a text";
    if (value.isArray())
        return "an array";
    return value.isObject() ? "an object" : "null";
}

} // namespace

// Values start as their defaults, so SetValue can change only names that exist by then.
GameServer::GameServer(const std::filesystem::path& databaseFile, Clock clock)
    : m_db(databaseFile), m_clock(clock ? std::move(clock) : MachineTime)
{
    for (auto add : {AddAccounts, AddPlayers, AddSignIn, AddCloudSave, AddReferrals, AddWebShop, AddTeams,
             AddLeaderboards, AddHolidayEvents, AddSite})
        add(m_routes);
    for (const auto& [name, value] : m_routes.values)
        m_settings.values.emplace(name, value.defaultText);
    // One transaction for all the schemas: if a script throws, the ones before it are rolled back
    // too.
    Database::Transaction transaction(m_db);
    for (const char* schema : m_routes.schemas)
        m_db.RunScript(schema);
    transaction.Commit();
}

// Keeps the letters alone, in upper case: "u-s 1" becomes "US", and a code without letters becomes
// empty.
void GameServer::setCountry(std::string code)
{
    // Taken as unsigned char because isalpha and toupper are undefined for a negative char.
    std::erase_if(code, [](unsigned char c) { return !std::isalpha(c); });
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    std::scoped_lock lock(m_mutex);
    m_settings.country = std::move(code);
}

void GameServer::SetValue(std::string_view name, std::string jsonText)
{
    std::scoped_lock lock(m_mutex);
    const auto value = m_settings.values.find(name);
    if (value == m_settings.values.end())
        throw std::invalid_argument(fmt::format("there is no server value {}", name));
    const std::optional<Json> json = Json::TryParse(jsonText);
    if (!json)
        throw std::invalid_argument(fmt::format("the value of {} is no JSON: {}", name, jsonText));
    // The areas read a value as its default is.
    const char* kind = KindOf(Json::Parse(value->second));
    // Compared as text, not as pointers. Only the outermost kind counts: for a default of 5, 7
    // passes and "7" in quotes does not, but the elements of an array are not looked at.
    if (KindOf(*json) != std::string_view(kind))
        throw std::invalid_argument(fmt::format("the value of {} must be {}, not {}", name, kind, jsonText));
    value->second = std::move(jsonText);
}

// Splits at the first equals sign, so the JSON may hold more of them. It takes no lock itself,
// since the overload it calls does and the mutex is not recursive.
void GameServer::SetValue(std::string_view assignment)
{
    const size_t equals = assignment.find('=');
    if (equals == assignment.npos)
        throw std::invalid_argument(fmt::format("{} is not NAME=JSON", assignment));
    SetValue(assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

// Needs no lock, as it reads the declarations and not the current settings.
std::string GameServer::DescribeValues() const
{
    std::string text;
    for (const auto& [name, value] : m_routes.values)
        text += fmt::format("  {}: {} (default {})\n", name, value.meaning, value.defaultText);
    return text;
}

void GameServer::SeedIds(int64_t seed)
{
    std::scoped_lock lock(m_mutex);
    m_db.SeedIds(seed);
}

Response GameServer::Handle(const Request& request)
{
    // Checked before the lock, so that an oversized body does not wait for other requests.
    if (request.body.size() > MAX_BODY_BYTES)
        return {Status::TOO_LARGE, "the body is too large"};

    // Declared outside the try block, so the transaction ends, by commit or rollback, while the
    // mutex is still held.
    std::scoped_lock lock(m_mutex);
    try {
        Database::Transaction transaction(m_db);
        Response response = Route(request);
        // Reached whenever Route returns, even with an error status that a handler has set. Only
        // an exception skips it and rolls the writes back.
        transaction.Commit();
        return response;
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.reason};
    } catch (const std::exception& failure) {
        // Not the game's log, which belongs to its main thread.
        std::fprintf(stderr, "[GameServer] %s\n", failure.what());
        return {Status::INTERNAL_ERROR, "internal error"};
    }
}

std::vector<std::string> GameServer::EndpointPaths() const
{
    std::vector<std::string> paths;
    for (const auto& [path, endpoint] : m_routes.endpoints)
        paths.push_back(path);
    return paths;
}

// A path that ends right after the prefix gives an empty text, not none.
std::optional<std::string> GameServer::EndpointOf(const std::string& path)
{
    const std::string prefix = fmt::format("/1.0.0/{}/", Settings::GAME_ID);
    return path.starts_with(prefix) ? std::optional(path.substr(prefix.size())) : std::nullopt;
}

Response GameServer::Route(const Request& request)
{
    std::string path = request.path();
    // Pages are keyed by method and path, as in "GET /some/page", and are tried before endpoints.
    if (auto page = m_routes.pages.find(request.method + " " + path); page != m_routes.pages.end())
        return page->second({request, m_settings, m_db, m_clock()});

    auto endpoint = m_routes.endpoints.find(EndpointOf(path).value_or(""));
    if (request.method == "POST" && endpoint != m_routes.endpoints.end())
        return CallEndpoint(endpoint->second, request);
    throw Refusal{Status::NOT_FOUND, "no such path"};
}

Response GameServer::CallEndpoint(const Endpoint& endpoint, const Request& request)
{
    std::optional<Json> body = Json::TryParse(request.body);
    if (!body || !body->isObject())
        throw Refusal{Status::BAD_REQUEST, "the body must be a JSON object"};

    Call call{*body, m_db, m_clock(), m_settings};
    if (!endpoint.isOpen) {
        call.token = call.Text("token");
        call.account = m_db.Number("SELECT account FROM tokens WHERE token = ?", {call.token});
        // Number gives 0 when no row matches, so 0 stands for an unknown token and no account may
        // have that number.
        if (call.account == 0)
            throw Refusal{Status::UNAUTHORIZED, "unknown token"};
    }
    Json data = endpoint.handler(call);
    return Envelope(std::move(data), call.status.value_or(endpoint.successStatus));
}

} // namespace rummage::server
