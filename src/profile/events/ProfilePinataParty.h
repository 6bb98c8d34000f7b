// The pinata party: bats break pinatas for candies, and a streak of wins multiplies the bats.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// Dates are server universal time. What is "cached" is the event's tuning as it stood at the start.
class ProfilePinataParty final : public ProfileEntry {
public:
    int batsCollected = 0;
    int candiesCollected = 0;
    bool showedPinataPartyIntro = false;
    bool tutorialHandWasShowed = false;
    bool firstHitShowed = false;
    int batRushLevel = 0;
    bool skipBreakPopupShowed = false;
    bool ftueBreakPinataEntered = false;
    bool mustVisitScreen = false;
    bool freePinataUsed = false;
    bool cachedSkipButtonActive = false;
    int claimedGiftsCount = 0;
    int pinataSaleBought = 0;
    DateTime startTime;
    DateTime endTime;
    DateTime finishedEventStartTime;
    std::vector<int> cachedCandyTargets;
    std::vector<int> cachedPinataRewardsMin;
    std::vector<int> cachedPinataRewardsMax;
    std::vector<std::string> cachedCandiesPercent;
    std::vector<int> cachedBatsCost;

    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
