/*
 * Drives the reward overlays, the feedback sequence and the floating feedback with simulated taps
 * and elapsed time, and checks what they grant and in which order. The fixture registers itself as
 * the main screen, so arriving sparks, callbacks and feature handlers append words to one shared
 * log; comparing that log with a string checks order and count together. The scene has to be built
 * before its counters and sequence are looked up and the screen is handed to the bridge. A second
 * fixture adds a handler for collectible kinds to the same set-up.
 */
#include "tests/economy/EconomyTest.h"

#include "economy/EconomyHooks.h"
#include "economy/counters/CoinCounter.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/counters/LivesCounter.h"
#include "economy/overlays/FeatureRewardOverlay.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/FeedbackSequenceOverlay.h"
#include "economy/overlays/RewardOverlay.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/Application.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {
namespace {

/// Stands in for the main screen, and notes what reaches it.
class Overlays : public EconomyTest, public IWalletScreen {
protected:
    Overlays()
    {
        Build(R"(<Object name="Home"><CoinCounter pos="-130 830"/><LivesCounter pos="260 830"/>
            <Object name="OverlayPanel"/><FeedbackSequenceOverlay name="Sequence"/></Object>)");
        m_coins = The<CoinCounter>("CoinCounter");
        m_lives = The<LivesCounter>("LivesCounter");
        sequence().Init();
        LivesCoinsCounterBridge::setMainScreen(m_owner, *this);
    }

    CoinCounter* coinCounter() const override { return m_coins.get(); }
    LivesCounter* livesCounter() const override { return m_lives.get(); }
    CoinCounter* storeCoinCounter() const override { return nullptr; }
    void ShowTopBar(bool) override { }
    void OnCoinSpark() override { m_log += "coin "; }
    void OnHeartSpark() override { m_log += "heart "; }
    void OnPlayButtonSpark() override { m_log += "spark "; }
    void OnPlayButtonFeedbackOnly() override { m_log += "booster "; }
    bool TryToForceFeedbackSequence(Callback<> endCallback = {}) override
    {
        // The icon positions are read at the time of the call, so the sequence gets the places
        // where the counters stand then.
        sequence().Animate(
            endCallback, At("CoinCounter/Icon").position(), At("LivesCounter/Icon").position(), {0, -520, 0});
        return true;
    }

    FeedbackSequenceOverlay& sequence() { return The<FeedbackSequenceOverlay>("Sequence"); }
    Ref<RewardOverlay> Create(std::string_view name) { return RewardOverlay::Create(At("OverlayPanel"), name); }
    Callback<> Note(std::string word)
    {
        // The word is captured by value, since the callback may run long after this call has
        // returned. The trailing space keeps words apart, so a callback that runs twice shows as a
        // repeated word.
        return {m_owner, [this, word] { m_log += word + " "; }};
    }
    Callback<const std::string&> NoteName()
    {
        return {m_owner, [this](const std::string& name) { m_log += name + " "; }};
    }

    void TapThrough(RewardOverlay& overlay)
    {
        // The cap turns an overlay that never closes into failed expectations instead of an
        // endless loop.
        for (int taps = 0; overlay.IsShowing() && taps < 200; ++taps)
            Tap({0, 0});
    }

    // Runs no frame of its own between the two calls, so a test that checks its log right after
    // this sees what the change of the pause state did by itself.
    void PauseAndResume()
    {
        Application::setPaused(true);
        Application::setPaused(false);
    }

    std::string m_log;
    Ref<CoinCounter> m_coins;
    Ref<LivesCounter> m_lives;
};

TEST_F(Overlays, AChestOpensIsClaimedAndItsRewardsFlyToTheirPlacesInOrder)
{
    const auto chest = Create(RewardOverlay::CHEST);
    chest->Animate({{LIFE, 1}, {UNDO, 1}, {COIN, 50}, {MAGNET, 1}, {COIN, 50}},
        {.rewardName = "chest", .endCallback = NoteName(), .partsName = "StarChest"});
    // A tap during the entrance must not open the chest, so the state is still the entering one
    // afterwards.
    Tap({0, 0});
    EXPECT_EQ(chest->state(), RewardOverlay::State::ANIMATING_IN);
    RunFor(2);
    Tap({0, 0});
    RunFor(2);
    // Five rewards use five gifts, so the fifth is active and the sixth is not; the two coin
    // rewards are not merged into one.
    EXPECT_TRUE(At("Gift_05").isActiveInHierarchy());
    EXPECT_FALSE(At("Gift_06").isActive());
    EXPECT_EQ(player().coins, 500);

    TapThrough(*chest);
    // The grant comes before the flight: the balance is already 500 + 50 + 50 = 600 while the
    // counter still shows 500, and it reaches 600 as the feedback plays.
    EXPECT_EQ(player().coins, 600);
    EXPECT_EQ(m_coins->displayedValue(), 500);
    EXPECT_FALSE(At("StarChest").isActive());

    RunFor(1);
    EXPECT_LT(glm::distance(At("Coin1").position(), At("CoinCounter/Icon").position()), 10);
    RunFor(5);
    // The sparks arrive grouped by kind and not in the order the rewards were given, and the end
    // callback, which receives the reward name, comes last.
    EXPECT_EQ(m_log, "coin spark booster heart heart heart chest ");
    EXPECT_EQ(m_coins->displayedValue(), 600);
    EXPECT_TRUE(m_coins->autoUpdate() && m_lives->autoUpdate());
}

TEST_F(Overlays, EachLookGrantsExactlyOnceWheneverTheGamePauses)
{
    for (const auto name :
        {RewardOverlay::GENERIC, RewardOverlay::CHEST, RewardOverlay::INVITE_FRIENDS, RewardOverlay::TROPHY}) {
        const auto overlay = Create(name);
        // Moves the pause through the animation in ten runs of the same overlay, at 0, 7, up to 63
        // taps. The reward count grows along with it: 21 taps go with four rewards of one coin, so
        // the balance must end at 4 whether the pause or a later tap did the granting.
        for (int tapsBeforePause = 0; tapsBeforePause < 70; tapsBeforePause += 7) {
            m_log.clear();
            player().coins = 0;
            overlay->Animate(Rewards(size_t(1 + tapsBeforePause / 7), {COIN, 1}),
                {.rewardName = "end",
                    .endCallback = NoteName(),
                    .showFeedback = false,
                    .afterClaimCallback = Note("claimed")});
            for (int i = 0; i < tapsBeforePause; ++i)
                Tap({0, 0});
            PauseAndResume();
            // Closes the overlay if the pause left it showing; otherwise the loop does nothing.
            TapThrough(*overlay);
            EXPECT_EQ(player().coins, 1 + tapsBeforePause / 7) << name;
            EXPECT_EQ(m_log, "claimed end ") << name << tapsBeforePause;
        }
    }
}

TEST_F(Overlays, OptionsLastOneUse)
{
    const auto overlay = Create(RewardOverlay::GENERIC);
    // A purely visual run leaves the balance at 500 but still calls the claim callback.
    overlay->Animate({{COIN, 5}}, {.showFeedback = false, .onlyVisual = true, .afterClaimCallback = Note("claimed")});
    TapThrough(*overlay);
    EXPECT_EQ(player().coins, 500);

    // This call passes neither the visual flag nor a claim callback. The balance of 505 and the
    // single "claimed" in the log show that nothing was carried over from the first run, and "end"
    // before "coin" shows the callback preceding the feedback.
    overlay->Animate({{COIN, 5}}, {.rewardName = "end", .endCallback = NoteName(), .executeCBBeforeFeedback = true});
    TapThrough(*overlay);
    RunFor(3);
    EXPECT_EQ(player().coins, 505);
    EXPECT_EQ(m_log, "claimed end coin ");
}

TEST_F(Overlays, WithNothingToShowTheEndCallbackRunsAtOnce)
{
    const auto overlay = Create(RewardOverlay::CHEST);
    // This fixture registers no handler for card packs, so nothing is left to show and the
    // callback has to run inside the call, with no frame in between.
    overlay->Animate({{CARD_PACK_X2, 1}}, {.rewardName = "end", .endCallback = NoteName()});
    EXPECT_FALSE(overlay->IsShowing());
    EXPECT_EQ(m_log, "end ");
}

TEST_F(Overlays, TimeSpentWatchingIsGivenBackUnlessItWasAMinute)
{
    for (const auto& [seconds, givenBack] : {std::pair{4., 5.3}, {61., 0.}}) {
        rewardManager().Claim(Rewards{{UNLIMITED_LIFE, 120}}, "test");
        FeedbackManager::instance().AddToFeedbackList({UNLIMITED_LIFE, 120});
        // Read after the claim, so the difference below holds just the time given back and not the
        // 120 minutes granted. In the second round it also starts from the end time that the first
        // one left.
        const DateTime end = lives().unlimitedEndTime;
        Time::Skip(seconds);
        TryToForceFeedbackSequence();
        EXPECT_EQ(TextAt("LivesRewardText"), "120m");
        RunFor(3);
        // Four skipped seconds move the end by about 5.3 seconds, more than the skip itself, while
        // 61 skipped seconds move it not at all.
        EXPECT_NEAR((lives().unlimitedEndTime - end).totalSeconds(), givenBack, 0.1);
    }
}

TEST_F(Overlays, TheSequenceEndsOnceOnAPauseAndSilentlyWhenForced)
{
    FeedbackManager::instance().AddToFeedbackList({COIN, 5});
    TryToForceFeedbackSequence(Note("paused"));
    // The pause ends the running sequence and calls its callback, so the next one can start
    // without any frame passing.
    PauseAndResume();
    FeedbackManager::instance().AddToFeedbackList({COIN, 5});
    TryToForceFeedbackSequence(Note("forced"));
    sequence().ForceHide();
    // Gives a late "forced" the time to turn up in the log, where it would break the comparison.
    RunFor(3);
    // The list is empty by now, yet the callback must still come within one frame, or a caller
    // waiting for it would hang.
    TryToForceFeedbackSequence(Note("empty"));
    Step();
    EXPECT_EQ(m_log, "paused empty ");
}

TEST_F(Overlays, TheFloatingFeedbackLetsItsCallerGoOnEarly)
{
    const auto feedback = RewardReceiveFeedback::Create(At("OverlayPanel"));
    feedback->Animate(Rewards(9, {UNDO, 1}), Note("end"), Note("early"));
    RunFor(0.9f);
    // After 0.9 seconds the early callback has run and the feedback no longer counts as animating,
    // though the end callback is still to come.
    EXPECT_EQ(m_log, "early ");
    EXPECT_FALSE(feedback->isAnimating());
    RunFor(1);

    // An empty list followed by a stop still calls the end callback once, and the early one not at
    // all.
    feedback->Animate({}, Note("stopped"), Note("never"));
    feedback->Stop();
    RunFor(1);
    EXPECT_EQ(m_log, "early end stopped ");
}

/// A feature's overlay that grants its unit at the first tap.
class FakeUnitOverlay : public FeatureRewardOverlay {
public:
    void AnimateIn(bool) override { m_shown = true; }
    void AnimateOut() override { }
    bool hasGranted() const override { return m_granted; }
    void Update() override
    {
        // A tap counts after AnimateIn has been called, and just the first one, so the tap that
        // closed the previous step cannot grant an overlay that has not been brought in.
        if (m_shown && Input::hasTouchBegun() && !m_granted) {
            m_granted = true;
            *log += "opened ";
            // The member is emptied before the callback runs, and the granted flag is already set,
            // so code reached from the callback sees a finished overlay and cannot run it twice.
            std::exchange(done, {})();
        }
    }

    // Points at the fixture's log and has to be set before the granting tap, since Update writes
    // through it.
    std::string* log = nullptr;
    Callback<> done;

private:
    bool m_shown = false;
    bool m_granted = false;
};

class FeatureOverlays : public Overlays {
protected:
    FeatureOverlays()
    {
        // The grant function does nothing here, so the log tells the three other routes apart: an
        // overlay writes "kind@source", an immediate grant "now:kind" and a queued unit
        // "queued:kind@source".
        EconomyHooks::rewardHandlers.Fill("collectibles",
            {.kinds = {CARD_PACK_X2, WILD_CARD_R1},
                .isAvailable = [] { return true; },
                .grant = [](const Reward&) {},
                .picture = {},
                .canShow = [this] { return m_canShow; },
                .makeOverlay =
                    [this](Object& parent, Reward::Type type, const std::string& source, Callback<> done) {
                        m_log += Reward::TypeName(type) + "@" + source + " ";
                        auto& overlay = parent.AddChild("Unit").Add<FakeUnitOverlay>();
                        overlay.log = &m_log;
                        overlay.done = std::move(done);
                        return Ref<FeatureRewardOverlay>(overlay);
                    },
                .grantNow
                = [this](Reward::Type type, const std::string&) { m_log += "now:" + Reward::TypeName(type) + " "; },
                .queue =
                    [this](Reward::Type type, const std::string& source) {
                        m_log += "queued:" + Reward::TypeName(type) + "@" + source + " ";
                    }});
    }

    // Read through the handler at each query, so a test can change it after the handler is
    // registered.
    bool m_canShow = true;
};

TEST_F(FeatureOverlays, EachUnitPlaysItsOwnOverlayAfterThePrizesAndBeforeTheClaim)
{
    const auto overlay = Create(RewardOverlay::GENERIC);
    overlay->Animate({{WILD_CARD_R1, 1}, {COIN, 5}, {CARD_PACK_X2, 2}},
        {.rewardName = "chest", .endCallback = NoteName(), .showFeedback = false});
    TapThrough(*overlay);
    RunFor(1);
    // The amount of 2 becomes two overlays, one after the other, and both packs precede the wild
    // card although it was given first. The end callback follows the last of them.
    EXPECT_EQ(m_log, "cardPackX2@chest opened cardPackX2@chest opened wildCardR1@chest opened chest ");
    EXPECT_EQ(player().coins, 505);
}

TEST_F(FeatureOverlays, APauseGrantsWhatIsLeftAndTheOnePlayingUnlessItHasGranted)
{
    const auto overlay = Create(RewardOverlay::GENERIC);
    overlay->Animate({{CARD_PACK_X2, 2}, {WILD_CARD_R1, 1}}, {.rewardName = "chest", .showFeedback = false});
    // Stops at the first granted unit, so that the pause falls while the second one is playing.
    for (int taps = 0; m_log.find("opened") == std::string::npos && taps < 100; ++taps)
        Tap({0, 0});
    Step(3); // the second pack's overlay comes in
    PauseAndResume();
    // The first pack has granted and is left alone. The second was showing without having granted,
    // so it is granted at once, followed by the wild card that never got an overlay.
    EXPECT_EQ(m_log, "cardPackX2@chest opened cardPackX2@chest now:cardPackX2 now:wildCardR1 ");
    EXPECT_FALSE(overlay->IsShowing());
}

TEST_F(FeatureOverlays, TheyAreLeftOutWhileTheFeatureCannotShowThemAndTheFeedbackKeepsEachUnit)
{
    m_canShow = false;
    const auto overlay = Create(RewardOverlay::GENERIC);
    overlay->Animate({{CARD_PACK_X2, 1}}, {.rewardName = "end", .endCallback = NoteName()});
    EXPECT_FALSE(overlay->IsShowing());
    // Two units of one reward are queued separately, each with the source passed as the last
    // argument.
    RewardReceiveFeedback::Create(At("OverlayPanel"))->Animate({{CARD_PACK_X2, 2}}, {}, {}, 0.5f, 1, "daily");
    EXPECT_EQ(m_log, "end queued:cardPackX2@daily queued:cardPackX2@daily ");
}

} // namespace
} // namespace rummage
