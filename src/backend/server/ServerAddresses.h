// Where the game's own hosts are: the build's settings, unless one server has been named to stand in for them all.
// Every address is a scheme and a host, with no slash at its end.
#pragma once

#include <string>
#include <string_view>

namespace rummage::ServerAddresses {

/// Sends everything to `url` for the rest of this run. Refuses all but HTTPS and plain HTTP to this machine, and a
/// port outside 1 to 65535.
[[nodiscard]] bool UseServer(std::string_view url);

std::string gameServer();
/// The game server that builds for testers talk to.
inline constexpr std::string_view STAGING_GAME_SERVER = "https://staging.rummage.example";
std::string timeServer();
/// The version manifest, the country lookup and the legal pages.
std::string webHost();
std::string webShop();

} // namespace rummage::ServerAddresses
