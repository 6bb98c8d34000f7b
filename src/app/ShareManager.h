// Shares through the device's share sheet, and tells the caller when the player is back.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace rummage {

struct Bitmap;

namespace ShareManager {

/// The picture, with `message` beside it. `done` is told whether it was shared, unless `owner` has gone by then.
void ShareImage(const std::string& message, const Bitmap& picture, const Owner& owner, std::function<void(bool)> done);

} // namespace ShareManager

} // namespace rummage
