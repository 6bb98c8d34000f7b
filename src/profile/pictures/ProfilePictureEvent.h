// The picture event: three kinds of item found in levels buy the steps of a picture.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>
#include <vector>

namespace rummage {

/// Dates are server universal time.
class ProfilePictureEvent final : public ProfileEntry {
public:
    static constexpr int MAX_STEPS = 22;
    static constexpr size_t MAX_PROGRESS_GOALS_BASE = 20;

    /// The old and the new count, on every assignment to one of the three currencies.
    Event<int, int> OnCurrencyCountChanged;

    int currentMainStep = 0; ///< Counted from 1.
    int currentEventId = 0;  ///< Chooses the event's look, from 0.
    Balance currency1{OnCurrencyCountChanged};
    Balance currency2{OnCurrencyCountChanged};
    Balance currency3{OnCurrencyCountChanged};
    DateTime startTime;
    DateTime endTime;
    DateTime lastShowExtendPopup;
    DateTime userExactStartTime;
    int minutesToDoneTier2 = 0;
    bool isEventRunning = false;
    bool showedStartPopup = false;
    bool hasBoughtExtend = false;
    std::string picID;
    std::string eventName;
    bool showedTutorial = false;
    bool showedFTUE = false;
    bool showedSeasonalFrameRewardFTUE = false;
    bool shouldShowRewardTooltip = false;
    bool showedRewardTooltip = false;
    bool showedCompleteOverlay = false;
    bool useSimpleAnimations = false;
    Balance progressTierCurrencyCollected;
    int lastProgressTierCurrencyCollected = 0;
    int currentProgressTier = 0;
    int additionalTimesRepeatLastReward = 0;
    int totalItemsCollected = 0;
    int currentDifficultyLevel = 0;
    bool isUsingSegmentation = false;
    std::array<bool, MAX_STEPS> stepsDone{};
    std::vector<int> rewardsClaimedList; ///< How often each goal's reward was claimed.
    /// What an ended event left unclaimed, merged by kind, until the home screen has granted it. It outlives the
    /// event's reset, so that a restart before the next visit home loses nothing.
    std::vector<Reward> remainingRewards;
    /// The ended event's picture number less one, for the title of those rewards.
    int remainingEventId = 0;

    void ResetCurrencies() { currency1 = currency2 = currency3 = 0; }
    using ProfileEntry::ResetEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
