// The fixture of the cards shuffle's tests: a live level with the event switched on, during the built-in holiday
// event of December 2026.
#pragma once

#include "features/album/shuffle/CardsShuffleFeature.h"
#include "features/album/shuffle/CardsShuffleManager.h"
#include "profile/Profile.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/FeatureFixture.h"

namespace rummage {

class CardsShuffleFixture : public FeatureFixture {
protected:
    void SetUp() override
    {
        Set("cardsShuffle.enabled", true);
        Set("cardsShuffle.minimumLevel", 1);
        m_now = DateTime(2026, 12, 20, 12);
        Launch();
    }

    void InstallFeatures() override { InstallCardsShuffle(scene()); }

    static CardsShuffleManager& shuffle() { return CardsShuffleManager::instance(); }
    static ProfileCardsShuffle& saved() { return CardsShuffleManager::entry(); }
    static int coins() { return Profile::instance().player().coins; }

    /// Plays the pick of the current step as the screen does, taking the first prize; false on the poison.
    bool Pick()
    {
        if (shuffle().DidGetPoison()) {
            saved().didGotPoison = true;
            Profile::Save();
            shuffle().ReportActionEvent("lose");
            return false;
        }
        const Reward prize = shuffle().GenerateRewardCurrentStep({});
        shuffle().ReportActionEvent("win", &prize);
        shuffle().CollectPrizeAndContinue(prize);
        return true;
    }

    /// The sum of the collected prizes of that type.
    static int Collected(Reward::Type type)
    {
        int amount = 0;
        for (const Reward& reward : saved().rewardsCollected)
            amount += reward.type == type ? reward.amount : 0;
        return amount;
    }
};

} // namespace rummage
