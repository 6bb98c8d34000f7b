// The season pass and the level pass: progress, the rewards fixed at their start, and which are claimed.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"
#include "profile/records/Reward.h"

#include <array>
#include <optional>
#include <vector>

namespace rummage {

/// Which of a tier's two rewards have been claimed.
struct TierRewardStatus {
    bool free = false;
    bool premium = false;

    void List(Fields& fields);
};

/// Dates are server universal time.
class ProfileSeasonPass final : public ProfileEntry {
public:
    static constexpr int TIERS_AMOUNT = 31;
    using TierRewards = std::array<std::optional<Reward>, TIERS_AMOUNT>;

    DateTime startTime;
    DateTime endTime;
    bool isEventRunning = false;
    int currentEventId = 0;
    int tokensReceived = 0;
    int lastProgressShown = 0;
    bool hasPremiumPass = false;
    bool showedTutorial = false;
    bool showedStartPopup = false;
    DateTime userExactStartTime;
    bool showedRewardedOverlay = false;
    bool showedLastChanceStartedPopup = false;
    DateTime lastChanceEndTime;
    int seasonPassesAlreadyFinished = 0;
    int currentSecretBonusNumber = 0;
    int claimedSecretBonusesCount = 0;
    DateTime resetTimeOfSeasonPassMissions;
    std::vector<Reward> lastChanceRewards;
    std::vector<TierRewardStatus> tierRewardClaimStatus;
    TierRewards freeRewards{};
    TierRewards premiumRewards{};
    std::vector<int> claimedGifts;

private:
    void List(Fields& fields) override;
};

/// Dates are server universal time.
class ProfileLevelPass final : public ProfileEntry {
public:
    static constexpr int TIERS_AMOUNT = 9;
    using TierRewards = std::array<std::vector<Reward>, TIERS_AMOUNT>;

    DateTime startTime;
    DateTime endTime;
    bool isEventRunning = false;
    int levelsCompleted = 0;
    int lastLevelProgressShown = 0;
    bool hasPremiumPass = false;
    bool showedTutorial = false;
    bool showedRewardedOverlay = false;
    bool isScreenShownAfterFirstTierFinished = false;
    bool showedLastChanceStartedPopup = false;
    DateTime lastChanceEndTime;
    int currentLevelPassStartedFromLevel = 0; ///< Counted from 1; -1 while no pass runs.
    int levelPassesAlreadyFinished = 0;       ///< Starts at -1.
    int currentPassHabitGroup = 0;            ///< Chooses the premium product.
    std::vector<TierRewardStatus> tierRewardClaimStatus;
    TierRewards freeRewards{};
    TierRewards premiumRewards{};

private:
    void List(Fields& fields) override;
};

} // namespace rummage
