/*
 * Drives the manager of level counters with a clock that the test sets, and records each start and
 * end it announces. Time moves by changing the captured date and then running the scene long
 * enough for the manager to look again.
 */
#include "level/data/LevelCounterManager.h"

#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using testing::ElementsAre;
using LevelCounterManagerTest = EngineTest;

TEST_F(LevelCounterManagerTest, FollowsTheServersClockFromOneCounterToTheNext)
{
    AddAsset("JSON/LevelCounters.json", R"({"levelCounters": [
        {"id": "a", "startDate": "2020-05-01", "endDate": "2020-05-03"},
        {"id": "b", "startDate": "2020-05-02", "endDate": "2020-05-04"}]})");
    DateTime now(2020, 5, 1);
    bool isReady = false;
    Clock::Install(
        &root(), [&] { return now; }, [&] { return isReady; });

    std::vector<std::string> heard;
    LevelCounterManager::OnStarted.Subscribe(&root(), [&](const auto& counter) { heard.push_back("+" + counter.id); });
    LevelCounterManager::OnEnded.Subscribe(&root(), [&](const auto& counter) { heard.push_back("-" + counter.id); });
    auto& counters = scene().AddManager<LevelCounterManager>();
    counters.Init();
    // The clock is not ready yet, so no counter is chosen although the date lies within the first.
    EXPECT_FALSE(counters.hasCurrent());

    isReady = true;
    OnlineTimeManager::OnSynchronized.Raise();
    now = DateTime(2020, 5, 3);
    RunFor(1.1f);
    // The end date itself still belongs to "a", and "b", which has begun meanwhile, has to wait
    // for it.
    EXPECT_THAT(heard, ElementsAre("+a"));

    now = now.AddSeconds(1);
    RunFor(1.1f);
    now = DateTime(2020, 6, 1);
    RunFor(1.1f);
    EXPECT_THAT(heard, ElementsAre("+a", "-a", "+b", "-b"));

    now = DateTime(2020, 5, 4);
    RunFor(61);
    // Set back to its end date, the clock brings "b" back even though its end was announced
    // before.
    EXPECT_EQ(counters.current(), &counters.levelCounters().back());
}

} // namespace
} // namespace rummage
