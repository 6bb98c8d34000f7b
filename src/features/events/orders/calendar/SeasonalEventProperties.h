// One seasonal event of JSON/SeasonalEvents.json: a holiday season with its dates, its one-off sale and the dress
// that it lends other features. Empty text leaves a thing unset.
#pragma once

#include "engine/values/DateTime.h"

#include <string>

namespace rummage {

class Json;

struct SeasonalEventProperties {
    /// Starts and ends at 11:00 UTC on its two dates, whatever time of day the file gives.
    static constexpr int START_HOUR = 11;

    /// Reads one element of "events"; a date that is missing or unreadable falls in year 1.
    static SeasonalEventProperties FromJson(const Json& json);

    std::string id;
    DateTime startDate;
    DateTime endDate;
    /// The store product of its sale.
    std::string saleProductID;
    /// Listed as a SeasonalEventSalePopup.
    std::string salePopupID;
    /// The template of the sale button's icon.
    std::string saleButtonPrefab;
    /// Listed as an EndlessSalePopup, which the endless sale opens while the event runs.
    std::string endlessPopupID;
    /// The template of the endless sale button's icon while the event runs.
    std::string endlessButtonPrefab;
    /// The template laid over the weekly challenge popups' title, with a text "TitleText".
    std::string weeklyChallengeTitle;
};

} // namespace rummage
