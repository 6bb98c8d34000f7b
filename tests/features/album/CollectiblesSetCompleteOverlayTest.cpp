/*
 * Plays the overlay that celebrates a completed set and checks both what the player sees and what
 * is paid. PlayFirstSet claims the whole first set, runs the overlay frame by frame to its wait,
 * taps, and returns what it saw. The tests read the balances before it and compare them after it.
 * The last test checks that each shipped set has a reward that the overlay can show as one tile.
 */
#include "features/album/overlays/CollectiblesSetCompleteOverlay.h"
#include "base/JSONUtils.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/features/album/AlbumFixture.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using State = CollectiblesSetCompleteOverlay::State;
using testing::ElementsAre;

class CollectiblesSetCompleteOverlayTest : public AlbumFixture {
protected:
    /// What one run of the overlay over the first set showed, up to its wait for a tap.
    struct Played {
        // Set if the reward feedback was active in any frame before the wait.
        bool flewReward = false;
        bool playedComplete = false;
        bool rewardElementShown = false;
        // Counts the calls of the closing callback, so that a second call would show.
        int closed = 0;
    };

    Played PlayFirstSet()
    {
        const CardsSet& set = album().currentCollection()->sets[0];
        // Completes the set, so that its reward is owed when the overlay starts.
        album().ClaimCards(set.cards, "debug", false, false);
        const Ref<CollectiblesSetCompleteOverlay> overlay = CollectiblesSetCompleteOverlay::Create(root());
        EXPECT_TRUE(overlay);
        const auto* animator = overlay->object().Get<Animator>();
        const auto* feedback = overlay->object().GetInChildren<RewardReceiveFeedback>();
        const Object* element = overlay->object().Find("RewardElement");
        Played played;
        const Tracked listener;
        overlay->Animate(set, {listener, [&played] { ++played.closed; }});
        // The limit of 600 frames turns an overlay that never gets to its wait into a failure
        // instead of a hang. The flags keep what was once true, because a flight or an animation
        // can be over before the loop ends.
        for (int frame = 0; frame < 600 && overlay->state() != State::WAITING_TO_CONTINUE; ++frame) {
            Step();
            played.flewReward = played.flewReward || feedback->isActive();
            played.playedComplete = played.playedComplete || animator->IsIn("Complete");
        }
        EXPECT_EQ(overlay->state(), State::WAITING_TO_CONTINUE);
        // Whatever else is still flying has time to land before the tap.
        RunFor(3);
        played.playedComplete = played.playedComplete || animator->IsIn("Complete");
        // Read before the tap, while the overlay still waits with its final picture.
        played.rewardElementShown = element->isActive();
        overlay->OnButtonClicked();
        RunFor(1);
        EXPECT_EQ(overlay->state(), State::DONE);
        return played;
    }

    static ProfilePlayer& player() { return Profile::instance().player(); }
};

TEST_F(CollectiblesSetCompleteOverlayTest, AOneRewardSetFliesItsRewardPlaysCompleteAndPaysOnce)
{
    // The flight and the "Complete" animation belong to a set with a single reward, so the test
    // first makes sure that it has one.
    ASSERT_EQ(RewardManager::instance().GetRewards(album().currentCollection()->sets[0].reward).size(), 1u);
    const int coins = player().coins;
    const Played played = PlayFirstSet();
    EXPECT_TRUE(played.flewReward);
    EXPECT_TRUE(played.playedComplete);
    EXPECT_FALSE(played.rewardElementShown) << "the reward has flown from its place";
    EXPECT_EQ(played.closed, 1);
    // Together with the single close, the exact sum shows that the reward was not paid twice.
    EXPECT_EQ(player().coins, coins + 400);
    EXPECT_THAT(saved().collectedSets, ElementsAre(101));
    EXPECT_FALSE(album().HasCompletedSetsWithUnclaimedReward());
}

TEST_F(CollectiblesSetCompleteOverlayTest, ASetRewardOfTwoIsPaidWholeWithoutItsFlightOrComplete)
{
    // The outer list holds slots, which are all paid, and each inner list holds the rewards that
    // its slot can draw. With one entry per slot the result is certain: 100 coins and one magnet.
    // The table has to be loaded before the overlay runs.
    RewardManager::instance().Load(Json::Parse(R"({"collectiblesSet101": [
        [{"type": "coin", "amount": 100}], [{"type": "magnet", "amount": 1}]]})"));
    const int coins = player().coins;
    const int magnets = player().magnets;
    const Played played = PlayFirstSet();
    EXPECT_FALSE(played.flewReward);
    EXPECT_FALSE(played.playedComplete);
    EXPECT_TRUE(played.rewardElementShown);
    EXPECT_EQ(played.closed, 1);
    EXPECT_EQ(player().coins, coins + 100);
    EXPECT_EQ(player().magnets, magnets + 1);
    EXPECT_THAT(saved().collectedSets, ElementsAre(101));
}

TEST_F(CollectiblesSetCompleteOverlayTest, EveryShippedSetPaysTheOneRewardItsTileShows)
{
    // Reads the raw table besides asking GetRewards, because a slot with several choices would
    // also return one reward, though not always the same one.
    const Json tables = JSONUtils::LoadResource(RewardManager::PATH);
    int sets = 0;
    for (const CardsCollection& collection : album().catalogue().collections()) {
        for (const CardsSet& set : collection.sets) {
            ++sets;
            ASSERT_TRUE(tables.Has(set.reward)) << set.reward;
            const Json& slots = tables[set.reward];
            ASSERT_EQ(slots.size(), 1u) << set.reward;
            EXPECT_EQ(slots[0].size(), 1u) << set.reward << " draws from one reward only";
            EXPECT_EQ(RewardManager::instance().GetRewards(set.reward).size(), 1u) << set.reward;
        }
    }
    // Keeps the loops from passing on an empty or shortened catalogue; the number has to change
    // with the shipped sets.
    EXPECT_EQ(sets, 18);
}

} // namespace
} // namespace rummage
