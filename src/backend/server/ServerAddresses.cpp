#include "backend/server/ServerAddresses.h"

#include "engine/Settings.h"
#include "engine/core/PerRun.h"

#include <charconv>

namespace rummage::ServerAddresses {

namespace {

PerRun<std::string> s_server;

/// Empty, or ":" and a port that a socket can have.
bool IsPortOrNone(std::string_view port)
{
    if (port.empty())
        return true;
    port.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    return error == std::errc() && end == port.data() + port.size() && number >= 1 && number <= 65535;
}

bool IsLoopback(std::string_view url)
{
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(host))
            continue;
        const std::string_view port = url.substr(host.size());
        return (port.empty() || port[0] == ':') && IsPortOrNone(port);
    }
    return false;
}

/// An https address that names a host, and whose port, if it names one, is one that a socket can have.
bool IsHttps(std::string_view url)
{
    constexpr std::string_view SCHEME = "https://";
    if (!url.starts_with(SCHEME))
        return false;
    std::string_view host = url.substr(SCHEME.size(), url.find_first_of("/?#", SCHEME.size()) - SCHEME.size());
    if (const size_t at = host.rfind('@'); at != host.npos)
        host.remove_prefix(at + 1);
    // The colon of a port comes after the brackets of an IPv6 host.
    const size_t colon = host.find(':', host.starts_with('[') ? host.find(']') : 0);
    return !host.substr(0, colon).empty() && IsPortOrNone(colon == host.npos ? "" : host.substr(colon));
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
    if (!IsHttps(url) && !IsLoopback(url))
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
