// The two races against simulated players, both won by not losing a level.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <vector>

namespace rummage {

/// Dates are server universal time.
class ProfileNoLossRace final : public ProfileEntry {
public:
    DateTime startTime;
    DateTime lastEventStartTime;
    DateTime endTime;
    DateTime raceFinishedTime;
    DateTime lastStartPopupShown;
    // List saves it through Amount, while the tier, target and rank below go through Add.
    int consecutiveWins = 0;
    int tieridx = 0;
    int target = 0;
    // Starts at 0, where the tournaments' rank starts at -1.
    int finalRank = 0;
    bool isUserWin = false;
    bool popupEverShown = false;
    // The spelling is also the saved key, so a rename here must leave the key in List alone.
    int attempsInCurrentTier = 0;
    bool shouldShowStartPopup = false;
    bool isLevelStarted = false;
    // Empty in a new entry, and List passes no expected length, so check the size before indexing.
    std::vector<int> finalResults;
    std::vector<int> lastProgressShown;

private:
    void List(Fields& fields) override;
};

/// Dates are server universal time.
class ProfileFirstTryChallenge final : public ProfileEntry {
public:
    DateTime challengeStartTime;
    DateTime challengeEndTime;
    DateTime cooldownFinishTime;
    int consecutiveWins = 0;
    int attemptsInEvent = 0;
    int lastLevelAnimated = 0;
    bool isTutorialShown = false;
    bool isChallengeLost = false;
    bool isChallengeStarted = false;
    bool isLevelStarted = false;
    bool calcLosingCooldown = false;
    bool calcWinningCooldown = false;
    bool startPopupShown = false;
    bool playersSearchShown = false;
    bool didVisitedScreenAfterOver = false;
    // Holds 0 only until List has run, which names 1 as its starting value.
    float hardeningMultiplier = 0;
    float hardeningAssist = 0;
    int hardeningConsecutiveLevelNum = 0;
    // Empty in a new entry; List gives no length for it.
    std::vector<float> winnersAmountPerWeight;

private:
    // A member that List does not name is not kept across restarts.
    void List(Fields& fields) override;
};

} // namespace rummage
