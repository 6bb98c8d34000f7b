// The player's segments, and the measurements that they are worked out from.
#pragma once

#include "config/SegmentTypes.h"
#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// A won level, as the dynamic skill model sees it.
struct Phase2LevelData {
    int level = 0;
    int attempts = 0;
    float itemsPerSecond = 0;

    void List(Fields& fields);
};

/// An attempt, as the dynamic skill model sees it.
struct Phase2AttemptData {
    int level = 0;
    float itemsPerSecond = 0;

    void List(Fields& fields);
};

class ProfileSegmentation final : public ProfileEntry {
public:
    using Phase2LevelData = rummage::Phase2LevelData;
    using Phase2AttemptData = rummage::Phase2AttemptData;

    SourceSegment sourceSegment{};
    SkillSegment skillSegment{};
    HabitSegment habitSegment{};
    SpendSegment spendSegment{};
    VipSegment vipSegment{};
    EngagementSegment engagementSegment{};
    UserPredictionPayer predictionPayer{};
    std::string countryCode;
    DateTime lastPurchaseDate;
    int rewardedVideosWatched = 0;
    std::string originChannel;
    std::string originCampaign;
    float initialLevelsDuration = 0;
    int randomGroupIdentifier = 0;
    int randomSubGroupIdentifier = 0;
    bool overrideSkillSegment = false;
    int skillPhase2AttemptsCount = 0;
    DateTime lastGameplayDateSinceLastPurchase;
    int playedUniqueDaysCountSinceLastPurchase = 0;
    int totalLevelsAmountSinceLastPurchase = 0;
    std::vector<Phase2LevelData> skillPhase2LevelsData;     ///< Newest first.
    std::vector<Phase2AttemptData> skillPhase2AttemptsData; ///< Newest first.

private:
    void List(Fields& fields) override;
};

} // namespace rummage
