// The sale whose reward tiers are filled with the stars of won levels.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "profile/ProfileEntry.h"

#include <vector>

namespace rummage {

/// Chooses a star sale's targets and rewards. FTD is a player who has yet to pay.
NAMED_ENUM(StarSaleEngagementTier, FTD, LOW, MID, HIGH);

class ProfileStarSale final : public ProfileEntry {
public:
    static constexpr int TIER_COUNT = 10;

    DateTime startTime;
    DateTime endTime;
    StarSaleEngagementTier engagementTier{};
    int previousStars = 0;
    int currentStars = 0;
    int lastReportedTier = 0;
    int lastNotificationTier = 0;
    bool isEventRunning = false;
    bool hasPopupBeenForceShown = false;
    bool reminderPopupShowed = false;
    bool tutorialShown = false;
    bool boughtPromotion = false;
    std::vector<bool> rewardsClaimed;

    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
