/*
 * Derives and keeps the two ids that reports carry. Each accessor fills its member on the first
 * call and returns the kept value from then on, so both ids stay the same for the whole run.
 */
#include "analytics/AnalyticsIdentity.h"

#include "base/Base32.h"
#include "engine/core/PerRun.h"
#include "engine/values/Random.h"
#include "platform/Device.h"

#include <fmt/core.h>

#include <cctype>

namespace rummage {

namespace {

PerRun<AnalyticsIdentity> s_identity;

std::string GetUserID(std::string digits)
{
    // Six bytes make at least ten Base32 digits at five bits each, so the last `substr` below
    // starts inside the code.
    constexpr size_t MIN_BYTES = 6;
    std::erase_if(digits, [](unsigned char c) { return !std::isxdigit(c); });
    std::string bytes;
    // An odd last digit is dropped: "a1b2c" gives the two bytes a1 and b2.
    for (size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    if (bytes.size() < MIN_BYTES)
        return AnalyticsIdentity::UNKNOWN_USER;
    const std::string code = Base32::FromBytes(bytes);
    return fmt::format("{}-{}-{}", code.substr(0, 4), code.substr(4, 4), code.substr(8, 4));
}

} // namespace

AnalyticsIdentity& AnalyticsIdentity::current()
{
    return *s_identity;
}

const std::string& AnalyticsIdentity::userID()
{
    if (m_userID.empty())
        m_userID = GetUserID(Device::uniqueIdentifier());
    return m_userID;
}

const std::string& AnalyticsIdentity::sessionID()
{
    if (m_sessionID.empty())
        m_sessionID = Random::shared().NewGuid();
    return m_sessionID;
}

} // namespace rummage
