// Which privacy regime holds in which country. Codes are two letters, in either case.
#pragma once

#include "ads/library/DataProtection.h"

#include <string_view>

namespace rummage::ConsentByCountry {

bool IsGdprCountry(std::string_view countryCode);
/// No regime for a country that has none, or is not known.
DataProtection DataProtectionByCountryCode(std::string_view countryCode, bool consent);

} // namespace rummage::ConsentByCountry
