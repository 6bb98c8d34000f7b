// The level pass as its windows read it.
#pragma once

#include "features/passes/common/PassView.h"

namespace rummage {

// A forward declaration is enough for the reference below, and it spares users of the view the
// manager's own header.
class LevelPassManager;

class LevelPassView : public PassView {
public:
    LevelPassView();

    int tierCount() const override;
    // Not below 0, even when the manager has no current tier.
    int currentTier() const override;
    int goalOf(int tier) const override;
    int countInCurrentTier() const override;
    float progressInCurrentTier() const override;
    bool isCompleted() const override;
    // Tiers are counted from 0 in the code and from 1 for the player: tier 0 is number 1.
    int tierNumber(int tier) const override { return tier + 1; }
    std::vector<PassFillStep> fillSteps() const override;
    void RecordProgressShown() override;
    TimeSpan timeLeft() const override;
    bool isRunning() const override;
    bool hasPremiumPass() const override;
    bool hasRewardsPending() const override;
    bool hasFreeSide(int tier) const override;
    std::vector<Reward> freeRewards(int tier) const override;
    std::vector<Reward> premiumRewards(int tier) const override;
    bool isFreeClaimed(int tier) const override;
    bool isPremiumClaimed(int tier) const override;
    bool ClaimFree(int tier) override;
    bool ClaimPremium(int tier) override;
    std::string_view stringPrefix() const override { return "levelPass"; }
    std::string_view offerPopup() const override { return "levelPassSalePopup"; }
    // Cannot be true together with isRunning(), but both are false in any other status.
    bool isOfferLastChance() const override;

private:
    // Not owned. It is bound to the manager's instance on construction and cannot be pointed
    // elsewhere, so the manager must outlive the view.
    LevelPassManager& m_pass;
};

} // namespace rummage
