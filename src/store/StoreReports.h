// The analytics event "uiInteraction", as the store's pages and popups report it.
#pragma once

#include "analytics/AnalyticsManager.h"

#include <string_view>

namespace rummage::StoreReports {

inline void Interaction(std::string_view uiType, std::string_view uiLocation, std::string_view uiName)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", uiType}, {"uiLocation", uiLocation}, {"uiName", uiName}}));
}

inline void PopupShown(std::string_view uiName)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", uiName}}));
}

} // namespace rummage::StoreReports
