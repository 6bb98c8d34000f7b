/*
 * Looks a country code up in two fixed lists, in upper case, and pairs the regime found with the
 * given answer. The opt-in list is asked first; a code on neither list gets the default, no regime
 * and no consent.
 */
#include "ads/consent/ConsentByCountry.h"

#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage::ConsentByCountry {
namespace {

constexpr std::string_view GDPR_COUNTRIES[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR",
    "HU", "IS", "IE", "IT", "LV", "LI", "LT", "LU", "MT", "NL", "NO", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "CH",
    "GB", "CA", "BR", "AD", "AX", "CO", "GF", "GG", "GI", "GP", "JE", "MQ", "YT", "MC", "RE", "MF", "TH", "TR"};
constexpr std::string_view OPT_OUT_COUNTRIES[] = {"US", "AR", "EG", "IN", "ID", "MY", "MX", "PH", "SA", "ZA", "VN"};

} // namespace

bool IsGdprCountry(std::string_view countryCode)
{
    return std::ranges::count(GDPR_COUNTRIES, ToUpper(countryCode)) > 0;
}

DataProtection DataProtectionByCountryCode(std::string_view countryCode, bool consent)
{
    if (IsGdprCountry(countryCode))
        return {DataProtection::Regime::GDPR, consent};
    // With "us" and false the first list misses, this one matches "US", and the result is CCPA
    // without consent.
    if (std::ranges::count(OPT_OUT_COUNTRIES, ToUpper(countryCode)) > 0)
        return {DataProtection::Regime::CCPA, consent};
    return {};
}

} // namespace rummage::ConsentByCountry
