#include "backend/server/ServerAddresses.h"

#include "engine/Settings.h"
#include "engine/core/PerRun.h"

namespace rummage::ServerAddresses {

namespace {

PerRun<std::string> s_server;

bool IsLoopback(std::string_view url)
{
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(host))
            continue;
        const std::string_view port = url.substr(host.size());
        return port.empty() || (port[0] == ':' && port.find_first_not_of("0123456789", 1) == port.npos);
    }
    return false;
}

std::string Choose(const char* setting)
{
    return s_server->empty() ? setting : *s_server;
}

} // namespace

bool UseServer(std::string_view url)
{
    while (url.ends_with('/'))
        url.remove_suffix(1);
    if (!url.starts_with("https://") && !IsLoopback(url))
        return false;
    *s_server = url;
    return true;
}

std::string gameServer()
{
    return Choose(Settings::GAME_SERVER_URL);
}

std::string timeServer()
{
    return Choose(Settings::TIME_SERVER_URL);
}

std::string webHost()
{
    return Choose(Settings::WEB_HOST_URL);
}

std::string webShop()
{
    return Choose(Settings::WEB_SHOP_URL);
}

} // namespace rummage::ServerAddresses
