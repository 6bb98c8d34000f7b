// A small stand-in for the game's servers: accounts, cloud save, referrals, the web shop, time, versions and country.
// It only turns requests into responses; LoopbackServer puts it on a socket and InProcessTransport skips the socket.
#pragma once

#include "server/Routes.h"

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace rummage::server {

class GameServer {
public:
    static constexpr size_t MAX_BODY_BYTES = 4 << 20;

    /// Tells the universal time.
    using Clock = std::function<DateTime()>;

    /// An empty path keeps the world in memory; without a clock, the machine's is used.
    /// Throws when the database cannot be opened.
    explicit GameServer(const std::filesystem::path& databaseFile = {}, Clock clock = {});

    /// Never throws, and may be called from any thread. Whatever it acknowledges has been committed.
    Response Handle(const Request& request);

    /// The country that every player is told to be in.
    void setCountry(std::string code);

    /// Sets a server value that an area declared. Throws std::invalid_argument, with nothing changed, for another
    /// name, a text that is no JSON or JSON of another type than the value's default (an array for an array).
    void SetValue(std::string_view name, std::string jsonText);
    /// The same from "NAME=JSON", as command lines give it.
    void SetValue(std::string_view assignment);
    /// A line for each declared server value: its name, meaning and default.
    std::string DescribeValues() const;

    /// For the driver only: tokens and ids follow from `seed`, and so can be guessed.
    void SeedIds(int64_t seed);

    /// The paths of every game endpoint below the game's id, for checks that try them all.
    std::vector<std::string> EndpointPaths() const;

    /// The part of a path below the version and the game's id; none for a path that is no game endpoint's.
    static std::optional<std::string> EndpointOf(const std::string& path);

private:
    Response Route(const Request& request);
    Response CallEndpoint(const Endpoint& endpoint, const Request& request);

    std::mutex m_mutex;
    Database m_db;
    Clock m_clock;
    SiteSettings m_settings;
    Routes m_routes;
};

} // namespace rummage::server
