// The cards shuffle: runs of picks that a poison card ends.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

class ProfileCardsShuffle final : public ProfileEntry {
public:
    int currentStep = 0;  ///< Counted from 1.
    int runningCount = 0; ///< The number of this run, from 1, over all events.
    std::string eventId;
    std::string eventButtonPath;
    std::string eventIllustrationPath;
    std::string grandPrizeIllustrationPath;
    DateTime startTime;
    DateTime endTime;
    DateTime lastTimePlayed;
    bool isEventRunning = false;
    bool didGotPoison = false;
    bool didBoughtContinue = false;
    bool showedStartPopup = false;
    bool isHolidayType = false;
    int coinsCollectedDuringEvent = 0;
    std::vector<Reward> rewardsCollected; ///< Won in this run and not yet granted.
    std::vector<float> cachedPoisonWeightsGeneric;

    bool isInTutorial() const { return runningCount == 1; }
    /// The run's id in analytics.
    std::string startTimeAsShuffleId() const { return startTime.ToString("HHddMMyyyy"); }
    /// Chooses the event's screen and art.
    std::string eventIdNonAnalyticsVal() const { return isHolidayType ? eventId : "Generic"; }

private:
    void List(Fields& fields) override;
};

} // namespace rummage
