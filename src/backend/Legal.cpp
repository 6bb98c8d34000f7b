/*
 * Builds the address of a legal page from the web host, a path and, for listed countries, a
 * country suffix, and hands it to the application to open.
 */
#include "backend/Legal.h"

#include "backend/server/ServerAddresses.h"
#include "engine/Application.h"
#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage::Legal {
namespace {

// Entries must be lower case, because Open lowers the code before comparing.
constexpr std::string_view COUNTRIES_WITH_OWN_PAGES[] = {"jp"};

void Open(const char* path, std::string_view countryCode)
{
    if (countryCode.empty())
        return;
    // " JP " becomes "jp", which is listed, so the path ends in "-jp"; "de" gets the common page.
    const std::string country = ToLower(Trim(countryCode));
    const bool hasOwnPage = std::ranges::count(COUNTRIES_WITH_OWN_PAGES, country) > 0;
    Application::OpenUrl(ServerAddresses::webHost() + path + (hasOwnPage ? "-" + country : ""));
}

} // namespace

void OpenTermsOfService(std::string_view countryCode)
{
    Open("/terms-of-service", countryCode);
}

void OpenPrivacyPolicy(std::string_view countryCode)
{
    Open("/privacy-policy", countryCode);
}

} // namespace rummage::Legal
