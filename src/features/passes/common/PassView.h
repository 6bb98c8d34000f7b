// What the windows of a pass read of it: its tiers, their rewards and claims, and the progress still to be shown. The
// season pass and the level pass each give one, so that their screens, cards and offers are written once.
#pragma once

#include "engine/values/TimeSpan.h"
#include "profile/records/Reward.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// One segment of a tier's bar still to be filled, from 0 to 1.
struct PassFillStep {
    int tier = 0;
    float start = 0;
    float end = 0;
};

class PassView {
public:
    virtual ~PassView() = default;

    /// The tiers on the track.
    virtual int tierCount() const = 0;
    /// The completed tier count: the tier under way.
    virtual int currentTier() const = 0;
    /// What a tier's goal counts: tokens of the season pass, won levels of the level pass.
    virtual int goalOf(int tier) const = 0;
    /// What has been counted in the tier under way.
    virtual int countInCurrentTier() const = 0;
    virtual float progressInCurrentTier() const = 0;
    virtual bool isCompleted() const = 0;
    /// The number printed on a tier's card.
    virtual int tierNumber(int tier) const = 0;
    virtual std::vector<PassFillStep> fillSteps() const = 0;
    /// The progress has been played to the player.
    virtual void RecordProgressShown() = 0;
    virtual TimeSpan timeLeft() const = 0;
    /// It runs, or waits for the server's clock to say; once it has ended, its screen leads home.
    virtual bool isRunning() const = 0;

    virtual bool hasPremiumPass() const = 0;
    virtual bool hasRewardsPending() const = 0;
    virtual bool hasFreeSide(int tier) const = 0;
    virtual std::vector<Reward> freeRewards(int tier) const = 0;
    virtual std::vector<Reward> premiumRewards(int tier) const = 0;
    virtual bool isFreeClaimed(int tier) const = 0;
    virtual bool isPremiumClaimed(int tier) const = 0;
    /// Grants the side once and marks it in the same save; false when it was not to be claimed.
    virtual bool ClaimFree(int tier) = 0;
    virtual bool ClaimPremium(int tier) = 0;
    /// An owner has the premium side of a tier that shows the pass's perks in place of a reward.
    virtual void MarkPerksClaimed() { }

    /// "seasonPass" or "levelPass": the first word of its strings, "seasonPassScreenCollectedTooltip".
    virtual std::string_view stringPrefix() const = 0;
    /// The popup that sells its premium pass now, and its parameter "isFromLastChance".
    virtual std::string_view offerPopup() const = 0;
    virtual bool isOfferLastChance() const { return false; }
};

} // namespace rummage
