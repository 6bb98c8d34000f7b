/*
 * Maps a campaign name and a country code to a source segment. The whole name is tried first, then
 * the markers inside it, and only a name that fits neither is judged by country.
 */
#include "segmentation/SourceRules.h"

#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage {
namespace {

using enum SourceSegment;

struct CampaignRule {
    std::string_view text;
    SourceSegment segment;
};

/// By a campaign's whole name.
constexpr CampaignRule CROSS_PROMO_SEGMENTS[] = {{"pay", ROI}, {"roi", ROI}, {"net", NET}, {"cpi", CPI}, {"vid", ROI},
    {"org", ORG}, {"hyb", HYB}, {"tor", TOR}, {"cpb", ROI}, {"pbk", PBK}};

/// By a part of its name; the first that is found decides.
constexpr CampaignRule CAMPAIGN_MARKERS[] = {{"p_kelvara_", PBK}, {"_cpi_", CPI}, {"_cpe_", CPE}, {"_cpb_", CPB},
    {"_net_", NET}, {"_roi_", ROI}, {"_hyb_", HYB}};

// The codes must be in upper case, since the lookup passes the given one through ToUpper.
constexpr std::string_view TIERED_ORGANIC_COUNTRIES[] = {"AF", "AI", "AM", "AO", "AR", "AS", "AW", "AZ", "BB", "BD",
    "BF", "BH", "BI", "BJ", "BN", "BO", "BT", "BW", "BZ", "CF", "CG", "CK", "CM", "CU", "CV", "DJ", "DM", "DO", "DZ",
    "EC", "EH", "ER", "ET", "FJ", "FM", "GA", "GD", "GE", "GF", "GH", "GL", "GM", "GN", "GP", "GQ", "GT", "GW", "GY",
    "HN", "HT", "IN", "IR", "JM", "JO", "KG", "KH", "KI", "KM", "KZ", "LA", "LB", "LK", "LR", "LS", "LY", "MA", "MG",
    "ML", "MM", "MN", "MP", "MQ", "MR", "MS", "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NI", "NP", "OM", "PG", "PK",
    "PS", "RW", "SB", "SC", "SD", "SL", "SN", "SO", "SR", "SS", "SV", "SY", "SZ", "TD", "TG", "TJ", "TL", "TM", "TN",
    "TO", "TZ", "UG", "UZ", "VE", "VN", "VU", "WS", "YE", "YT", "ZM", "ZW"};

} // namespace

SourceSegment SourceSegmentOf(std::string_view campaign, std::string_view countryCode)
{
    const std::string name = ToLower(Trim(campaign));
    // With nothing known the segment stays UNKNOWN, which makes SegmentationManager::Init work it
    // out again next time.
    if (name.empty() && countryCode.empty())
        return UNKNOWN;
    for (const auto& [text, segment] : CROSS_PROMO_SEGMENTS) {
        if (name == text)
            return segment;
    }
    for (const auto& [text, segment] : CAMPAIGN_MARKERS) {
        // The underscores belong to the marker: "x_cpi_y" gives CPI, while "x_cpi" goes on to the
        // country.
        if (Contains(name, text))
            return segment;
    }
    // An empty or unlisted code gives ORG, so a named campaign without a country ends there.
    return std::ranges::count(TIERED_ORGANIC_COUNTRIES, ToUpper(countryCode)) > 0 ? TOR : ORG;
}

} // namespace rummage
