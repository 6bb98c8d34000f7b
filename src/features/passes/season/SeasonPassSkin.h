// The running season's art: each season names its pictures in its own folder, and a picture that is missing leaves
// the template's.
#pragma once

#include <string>
#include <string_view>

namespace rummage {

class Component;

namespace SeasonPassSkin {

/// The name of the season's picture of `key`; it may not exist.
std::string Picture(std::string_view key);

/// Puts the season's picture of `key` on the Image at `path` under `owner`, when both exist.
void Apply(const Component& owner, std::string_view path, std::string_view key);

} // namespace SeasonPassSkin
} // namespace rummage
