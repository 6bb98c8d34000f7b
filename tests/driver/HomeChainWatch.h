// Tells a test which steps of the home screen's chains of automatic popups act, as they act.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace rummage {

class HomePanel;

/// From now on in this run, `acted` hears the name of each step of the unskippable and the automatic chain that acts,
/// but those in `leftOut`. The chains are filled anew at each start, so call it from `Loader::OnEnded`.
void WatchHomeChain(
    std::span<const std::string_view> leftOut, std::function<void(std::string_view step, HomePanel& panel)> acted);

} // namespace rummage
