/*
 * Tests the ads library on its own, with a plugin that reports its events from another thread. An
 * event is queued when it is sent and takes effect on the next frame step, so the tests can look
 * at a placement, or destroy it, in between. The report's funnel and the rewards are read through
 * the same events that listeners of the library use.
 */
#include "ads/library/Configurator.h"
#include "ads/library/Placement.h"
#include "ads/library/ThreadDispatcher.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <tuple>

namespace rummage {
namespace {

using testing::ElementsAre;
using Kind = AdEvent::Kind;

/// Answers only when told to, and from another thread.
struct ThreadedPlugin : AdPlugin {
    void Send(Kind kind, std::string network = "net") const { Send({kind, network}); }
    // The thread is a temporary whose destructor joins it, so the callback has run to its end on
    // the other thread by the time Send returns.
    void Send(const AdEvent& event) const { std::jthread(onEvent, event); }

    void SetGDPRDataProtection(bool) override { }
    void SetCCPADataProtection(bool) override { }
    void SetUserId(const std::string&) override { }
    void SetLoggingDebug(bool) override { }
    void StartMediation(DAdsMediation, const std::string&, StartCallback) override { }
    bool IsInitialized() const override { return false; }
    void CreateAd(const std::string&, AdFormat, const std::string&, EventCallback callback) override
    {
        // Only the latest callback is kept, so events go to the ad created last.
        onEvent = callback;
    }
    bool IsReady(const std::string&) const override { return false; }
    bool LoadAd(const std::string&) override { return true; }
    bool ShowAd(const std::string&) override { return false; }
    bool ShowBanner(const std::string&, const BannerLayout&) override { return true; }
    bool RemoveBanner(const std::string&) override { return true; }

    EventCallback onEvent;
};

class AdsLibraryTest : public EngineTest {
protected:
    // The dispatcher has to be in the scene for a frame step to hand the queued events to the main
    // thread.
    AdsLibraryTest() { scene().AddManager<ThreadDispatcher>(); }

    Tracked m_owner;
    ThreadedPlugin m_plugin;
    Configurator m_library{m_plugin};
    // Optional, so that a test can end the placement's life early. It is declared after the
    // library it refers to and is therefore destroyed before it.
    std::optional<Placement> m_video{std::in_place, m_library, AdFormat::REWARDED_VIDEOS, "unit"};
};

TEST_F(AdsLibraryTest, APlacementChangesOnlyOnTheMainThreadAndOnlyWhileItLives)
{
    std::vector<std::string> failedShows;
    m_video->OnShown.Subscribe(m_owner, [&](const std::string& provider, bool) { failedShows.push_back(provider); });

    m_video->ShowAsync();
    m_plugin.Send(Kind::LOADED);
    // LOADED has been sent but not yet dispatched, so the placement still counts as loading.
    EXPECT_TRUE(m_video->IsLoading());
    Step();
    // The waiting show starts once the load is known, and the plugin's ShowAd returns false, which
    // reaches listeners as a failed show without a known provider.
    EXPECT_THAT(failedShows, ElementsAre("Unknown"));
    EXPECT_EQ(m_video->state(), PlacementState::NONE);

    m_plugin.Send(Kind::SHOWN);
    // The SHOWN event is already queued when the placement dies, and the step after it must drop
    // the event instead of calling into a dead object.
    m_video.reset();
    Step();
    EXPECT_EQ(failedShows.size(), 1u);
}

TEST_F(AdsLibraryTest, TheFunnelFollowsOneRequestOnceSwitchedOn)
{
    std::vector<Json> payloads;
    m_library.report().OnAnalyticsEvent.Subscribe(
        m_owner, [&](const Json& event) { payloads.push_back(event["payload"]); });
    m_video->Preload();
    EXPECT_TRUE(payloads.empty());

    m_library.SetUserId("player");
    m_library.report().setEventLogging(true);
    m_video->Preload();
    m_plugin.Send(Kind::IMPRESSION);
    m_plugin.Send(Kind::DISMISSED, "UNKNOWN");
    RunFor(1);
    m_video->Preload();

    // The preload made before logging was switched on leaves no payload. The first and third share
    // a request id, and the preload after the dismissal starts a new one.
    ASSERT_EQ(payloads.size(), 4u);
    EXPECT_THAT(payloads[0]["request_id"].asString(), testing::StartsWith("player@"));
    EXPECT_EQ(payloads[2]["request_id"].asString(), payloads[0]["request_id"].asString());
    EXPECT_NE(payloads[3]["request_id"].asString(), payloads[0]["request_id"].asString());
    // The dismissal named no usable network, so the one from the impression is reported and marked
    // as assumed.
    EXPECT_EQ(payloads[2]["network"].asString(), "net (Assumed)");
}

TEST_F(AdsLibraryTest, AVideosRewardReachesTheListenerWithItsAmountRoundedHalvesToEven)
{
    std::vector<std::tuple<std::string, std::string, int>> rewards;
    m_video->OnRewarded.Subscribe(m_owner, [&](const std::string& provider, const std::string& product, int amount) {
        rewards.emplace_back(provider, product, amount);
    });
    std::vector<std::string> funnel;
    m_library.report().OnAnalyticsEvent.Subscribe(
        m_owner, [&](const Json& event) { funnel.push_back(event["payload"]["step"].asString()); });
    m_library.SetUserId("player");
    m_library.report().setEventLogging(true);

    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. An amount beyond
    // the int range, such as 1e12, is held at INT32_MAX.
    const std::pair<double, int> amounts[]{{2.5, 2}, {3.5, 4}, {2.6, 3}, {-0.5, 0}, {1e12, INT32_MAX}};
    for (const auto& [amount, rounded] : amounts) {
        rewards.clear();
        m_plugin.Send({.kind = Kind::REWARDED, .network = "net", .product = "coins", .amount = amount});
        Step();
        EXPECT_THAT(rewards, ElementsAre(std::tuple("net", "coins", rounded))) << amount;
    }
    EXPECT_EQ(m_video->state(), PlacementState::NONE);
    // One funnel step for each of the five amounts.
    EXPECT_EQ(std::ranges::count(funnel, "reward_trigger"), 5);
}

} // namespace
} // namespace rummage
