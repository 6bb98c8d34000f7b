// The device's operating system as the game server wants it named.
#pragma once

#include <string>

namespace rummage {

struct Device;

namespace OperatingSystem {

/// "ANDROID", "IOS" and so on; "UNKNOWN" for one that the server has no name for.
std::string Name(const Device& device);

/// The first number in the device's description of it; empty without one.
std::string Version(const Device& device);

} // namespace OperatingSystem
} // namespace rummage
