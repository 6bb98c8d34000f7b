// One friend's phone in a world of devices that share a rummage-server: the game in a process of its own, which
// joins the one team, chats, asks for and gives lives, picks up keys and community items, claims what the chat and
// the team chest hand out, wins levels and leaves the team for a while, at random, until it is killed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace rummage {

/// What every device of one world shares.
struct FriendsWorld {
    std::filesystem::path folder;
    /// The address of the server.
    std::string url;
    /// The clock of every device's first start, as the server's clock stood then.
    std::string now;
};

/// The data folder of a device.
std::filesystem::path DeviceFolder(const FriendsWorld& world, int device);

/// What device 0 names its team.
inline constexpr const char* TEAM_NAME = "Friends";

/// Plays as device `device` in a child process, started afresh each time, and never returns: it plays on until it is
/// killed, or, when `isSettling`, only receives what waits for it (lives, chests, medals) and leaves with 0 when the
/// game logged no error.
[[noreturn]] void PlayAsDevice(const FriendsWorld& world, int device, uint64_t seed, bool isSettling);

} // namespace rummage
