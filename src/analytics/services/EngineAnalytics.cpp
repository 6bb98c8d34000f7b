/*
 * Holds data collection back until a country answer has come and the terms are accepted.
 * OnCountryFound stores the answer and sets a flag; Update watches that flag and the terms, and
 * decides once.
 */
#include "analytics/services/EngineAnalytics.h"

#include "analytics/AnalyticsIdentity.h"
#include "platform/analytics/EngineServices.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

#include <algorithm>

namespace rummage {

bool EngineAnalytics::IsUserCountryBlocked(std::string_view countryCode)
{
    constexpr std::string_view LISTED[] = {"US", "GB", "UK", "CA", "AU", "NZ", "DE", "AT", "CH", "FR", "SE", "DK", "NO",
        "FI", "RU", "JP", "IL", "BR", "IT", "UA", "KR"};
    return !countryCode.empty() && std::ranges::count(LISTED, countryCode) == 0;
}

void EngineAnalytics::OnCountryFound(const std::string& countryCode)
{
    AnalyticsIdentity::current().countryCode = countryCode;
    m_canInitialize = true;
}

void EngineAnalytics::Update()
{
    if (!m_canInitialize || m_isInitialized || !Profile::instance().player().termsAccepted)
        return;
    // Set before the filter is asked, so a blocked country is final for this instance and is not
    // tested again on the next Update.
    m_isInitialized = true;
    if (m_countryFilter && IsUserCountryBlocked(AnalyticsIdentity::current().countryCode))
        return;
    EngineServices::current().StartDataCollection();
    OnInitialized.Raise();
}

} // namespace rummage
