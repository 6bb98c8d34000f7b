// Opens the terms of service and the privacy policy in the device's browser.
// The page depends on the player's country; nothing opens while that is unknown.
#pragma once

#include <string_view>

namespace rummage::Legal {

void OpenTermsOfService(std::string_view countryCode);
void OpenPrivacyPolicy(std::string_view countryCode);

} // namespace rummage::Legal
