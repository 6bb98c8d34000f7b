/*
 * Turns the attribution service's flat key-value answer into the parameters of an analytics event.
 * Small field tables map the service's keys to event names, and optional entries are added only
 * when the answer has them. The status, the Facebook flag, the times and the cost need their own
 * handling between the table copies.
 */
#include "analytics/attribution/ConversionData.h"

#include "engine/values/Strings.h"
#include "platform/Device.h"

#include <span>

namespace rummage::ConversionData {
namespace {

// `parameter` is the name in our event, `key` the one in the service's data.
struct Field {
    std::string_view parameter;
    std::string_view key;
};

constexpr Field SOURCE_FIELDS[] = {{"afAttrMessage", "af_message"}, {"afAttrMediaSource", "media_source"},
    {"afAttrCampaign", "campaign"}, {"afAttrClickID", "clickid"}, {"afAttrSiteID", "af_siteid"},
    {"afAttrSub1", "af_sub1"}, {"afAttrSub2", "af_sub2"}, {"afAttrSub3", "af_sub3"}, {"afAttrSub4", "af_sub4"},
    {"afAttrSub5", "af_sub5"}, {"afAttrAgency", "agency"}};
constexpr Field AD_FIELDS[] = {{"afAttrAdID", "ad_id"}, {"afAttrCampaignID", "campaign_id"},
    {"afAttrAdsetName", "adset"}, {"afAttrAdsetID", "adset_id"}};
constexpr Field TIME_FIELDS[] = {{"afAttrClickTime", "click_time"}, {"afAttrInstallTime", "install_time"}};

bool IsFacebook(const Json& data)
{
    // The flag is compared as text, so "True" and "true" both count.
    return ToLower(data["is_fb"].asString()) == "true";
}

bool IsOrganic(const Json& data)
{
    return ToLower(data["af_status"].asString()) == "organic";
}

void CopyPresent(std::span<const Field> fields, const Json& data, Json& parameters)
{
    for (const auto& [parameter, key] : fields) {
        // A key that is present with an empty text is still copied, unlike the times in
        // `EventParameters`.
        if (data.Has(key))
            parameters.Set(parameter, data[key].asString());
    }
}

} // namespace

std::string Channel(const Json& data)
{
    // The order decides: with "is_fb" true the answer is "facebook" even if a media source is
    // named. The organic status matters only when there is no media source.
    if (IsFacebook(data))
        return "facebook";
    if (!data["media_source"].isNull())
        return data["media_source"].asString();
    return IsOrganic(data) ? "organic" : "unknown";
}

Json EventParameters(const Json& data)
{
    Json parameters = Json::Object({{"acquisitionChannel", Channel(data)}});
    // Every status other than "organic", in whatever case, is reported as "NON-ORGANIC".
    if (data.Has("af_status"))
        parameters.Set("afAttrStatus", IsOrganic(data) ? "ORGANIC" : "NON-ORGANIC");
    CopyPresent(SOURCE_FIELDS, data, parameters);
    if (data.Has("is_fb"))
        parameters.Set("afAttrIsFacebook", IsFacebook(data));
    CopyPresent(AD_FIELDS, data, parameters);
    for (const auto& [parameter, key] : TIME_FIELDS) {
        // An empty time is left out, so the event never carries a blank one.
        if (const std::string time = data[key].asString(); !time.empty())
            parameters.Set(parameter, time);
    }
    if (data.Has("cost_cents_USD")) {
        const auto cents = ParseFloat(data["cost_cents_USD"].asString());
        if (!cents)
            throw JsonError("the cost is not a number");
        // Cents become dollars: "250" gives a value of 2.5 with the currency "USD".
        parameters.Set("afAttrCostValue", *cents / 100).Set("afAttrCostCurrency", "USD");
    }
    parameters.Set("clientVersion", Device::current().appVersion);
    return parameters;
}

} // namespace rummage::ConversionData
