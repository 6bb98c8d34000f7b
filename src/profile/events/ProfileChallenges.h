// The timed challenges that the player fills alone: star rise, pearls, warm-up and weekly.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rummage {

/// Dates are server universal time.
class ProfileStarRise final : public ProfileEntry {
public:
    static constexpr int TIER_COUNT = 10;

    int previousStars = 0;
    int currentStars = 0;
    int levelWhenStarted = 0;
    DateTime startDate;
    DateTime endDate;
    bool tutorialShown = false;
    int winsCounter = 0;
    std::array<bool, TIER_COUNT> rewardsClaimed{};
    std::optional<std::vector<int>> tiersTarget; ///< Fixed when the event is set up.

    /// Clears the progress for a new event. The dates and the tutorial stay.
    void LightReset() { ResetEvent(); }

private:
    void List(Fields& fields) override;
};

class ProfilePearlChallengeRedesign final : public ProfileEntry {
public:
    static constexpr int REWARD_COUNT = 18;

    DateTime startTime;
    DateTime endTime;
    int pearlsCollected = 0;
    bool reminderPopupShowed = false;
    bool startPopupShowed = false;
    bool isEventRunning = false;
    bool isTutorialShown = false;
    bool isScrollTutorialShown = false;
    std::array<bool, REWARD_COUNT> itemsPurchased{}; ///< Row by row, three a row.

private:
    void List(Fields& fields) override;
};

class ProfileWarmUpChallenge final : public ProfileEntry {
public:
    int itemsCollected = 0;
    int tiersRewarded = 0;
    std::string lastEventID;
    std::string lastPopupShownEventID;
    std::set<std::string> completedChallenges;

private:
    void List(Fields& fields) override;
};

class ProfileWeeklyChallenge final : public ProfileEntry {
public:
    std::vector<int> claimedGifts;
    int tierItemsCollected = 0;
    std::string currentChallengeId;
    DateTime endDate;
    int currentTier = 0;
    bool didGenerateItemsOnNewChallenge = false;
    bool userHasPurchasedTheSale = false;
    DateTime doubleItemsEndDate;
    bool showedFTUE = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
