#include "platform/Notifications.h"

#include "engine/core/PerRun.h"
#include "engine/values/Strings.h"

namespace rummage {
namespace {

PerRun<std::optional<Notification>> s_launch;

} // namespace

std::string Notification::link() const
{
    constexpr std::string_view KEY = "deep_link_value=";
    const size_t query = deepLink.find('?');
    for (size_t start = query; start != deepLink.npos; start = deepLink.find('&', start + 1)) {
        if (std::string_view(deepLink).substr(start + 1).starts_with(KEY)) {
            const size_t value = start + 1 + KEY.size();
            return UrlDecode(std::string_view(deepLink).substr(value, deepLink.find('&', value) - value));
        }
    }
    return deepLink;
}

std::optional<Notification>& Notifications::launch()
{
    return *s_launch;
}

} // namespace rummage
