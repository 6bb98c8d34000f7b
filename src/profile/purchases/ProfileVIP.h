// The player's place in the VIP programme, and the real-world gifts asked for.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// Dates are local time.
class ProfileVIP final : public ProfileEntry {
public:
    bool popupShown = false;
    bool isVIPUser = false;
    DateTime lastShownTime;
    bool autoSupportMessageSent = false;
    DateTime lastRealWorldGiftShownTime;
    std::vector<std::string> realWorldGiftsAccepted;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
