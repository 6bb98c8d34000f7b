// The game's time of day, for modules below the server clock. That clock installs itself here;
// until then, and once it is gone, this is the device's clock.
#pragma once

#include "engine/core/Ref.h"
#include "engine/values/DateTime.h"

#include <functional>

namespace rummage::Clock {

DateTime utcNow();
/// In the device's time zone.
DateTime now();
/// Whether the server's time is known.
bool isReady();

void Install(const Owner& owner, std::function<DateTime()> utcNow, std::function<bool()> isReady);

} // namespace rummage::Clock
