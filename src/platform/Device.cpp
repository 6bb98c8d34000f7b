#include "platform/Device.h"

#include "engine/Engine.h"
#include "engine/core/PerRun.h"
#include "engine/io/Preferences.h"
#include "engine/values/Random.h"
#include "engine/values/Strings.h"

namespace rummage {

namespace {

constexpr const char* IDENTIFIER_KEY = "DeviceIdentifier";

PerRun<Device> s_device;

} // namespace

Device& Device::current()
{
    return *s_device;
}

std::string Device::uniqueIdentifier()
{
    if (!Preferences::HasKey(IDENTIFIER_KEY)) {
        // A generator of its own, so that the first run draws the same shared numbers as a later one.
        Random random(static_cast<int64_t>(Engine::instance().options().seed));
        Preferences::SetString(IDENTIFIER_KEY, Replace(random.NewGuid(), "-", ""));
    }
    return Preferences::GetString(IDENTIFIER_KEY);
}

} // namespace rummage
