/*
 * Turns one JSON event into the struct, taking its texts as they are and moving both dates to the
 * shared start hour.
 */
#include "features/events/orders/calendar/SeasonalEventProperties.h"

#include "base/JSONUtils.h"

namespace rummage {
namespace {

DateTime AtStartHour(const Json& node)
{
    const DateTime date = JSONUtils::DecodeDate(node, DateTime::MIN);
    // DateTime::MIN marks a date that could not be read and is passed on untouched, so it stays
    // recognisable. A date given as 18:45 becomes 11:00 of the same day.
    return date == DateTime::MIN ? date : date.date().AddHours(SeasonalEventProperties::START_HOUR);
}

} // namespace

SeasonalEventProperties SeasonalEventProperties::FromJson(const Json& json)
{
    return {.id = json["id"].asString(),
        .startDate = AtStartHour(json["startDate"]),
        .endDate = AtStartHour(json["endDate"]),
        .saleProductID = json["saleProductID"].asString(),
        .salePopupID = json["salePopupID"].asString(),
        .saleButtonPrefab = json["saleButtonPrefab"].asString(),
        .endlessPopupID = json["endlessPopupID"].asString(),
        .endlessButtonPrefab = json["endlessButtonPrefab"].asString(),
        .weeklyChallengeTitle = json["weeklyChallengeTitle"].asString()};
}

} // namespace rummage
