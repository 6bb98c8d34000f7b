// The timed base: its switch and unlock level under a prefix, its cloud-restore reload, and the popup rhythms.
#include "backend/TimedFeatureManager.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "tests/backend/BackendTest.h"

#include <optional>

namespace rummage {
namespace {

enum class ProbeStatus { LOCKED, ACTIVE, OFFLINE };

/// A feature whose every refresh turns it ACTIVE, counting the refreshes.
class Probe : public TimedFeatureManager<ProbeStatus> {
public:
    explicit Probe(std::string prefix) : TimedFeatureManager(std::move(prefix)) { }
    Probe() = default;

    void Init() override
    {
        StartStatus();
        ListenForChanges();
        // An empty handler, there so that OnUnlocked has a subscriber. SaleProbe goes without one,
        // as it overrides isReadyToUnlock.
        OnUnlocked.Subscribe(this, [] {});
    }
    using FeatureManagerBase::HaveLevelsPassed;
    using FeatureManagerBase::IsAnotherDay;
    using FeatureManagerBase::IsFirstOfWindow;
    using FeatureManagerBase::TakeFirstOfRun;

    int refreshes = 0;

private:
    // Never due by itself, so the refreshes counted are those that the test's own events and calls
    // bring about.
    bool isRefreshDue() const override { return false; }
    void RefreshOnline(bool /*force*/) override
    {
        ++refreshes;
        SetStatus(Status::ACTIVE);
    }
};

/// A feature with a sale's rule: unlocked by any call while switched on, forcing that refresh, and asked again each
/// frame while locked.
class SaleProbe : public TimedFeatureManager<ProbeStatus> {
public:
    explicit SaleProbe(std::string prefix) : TimedFeatureManager(std::move(prefix)) { }

    void Init() override
    {
        // Does without ListenForChanges, so in these tests the status moves only through Update,
        // RefreshStatus and TryToUnlock.
        StartStatus();
        m_initialized = true;
    }
    using TimedFeatureManager::Update;

    // Empty until the first refresh, which keeps a refresh without force distinct from none at
    // all.
    std::optional<bool> lastForce;

private:
    bool isRefreshDue() const override { return false; }
    bool waitsWhileLocked() const override { return false; }
    bool isReadyToUnlock() const override { return isEnabled(); }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override
    {
        lastForce = force;
        SetStatus(Status::ACTIVE);
    }
};

struct FeatureManagerBaseTest : BackendTest {
    static void SetSavedLevel(int level) { Profile::instance().progress().savedLevel = level; }
};

TEST_F(FeatureManagerBaseTest, CountsTheUnlockLevelAsThePlayerSeesIt)
{
    Launch();
    Config::instance().ReplaceBuiltIn("probe.enabled", true);
    Config::instance().ReplaceBuiltIn("probe.minimumLevel", 5);
    Probe probe("probe");
    // The player sees the saved level plus one: 3 is shown as 4 and falls short of the minimum of
    // 5, while 4 is shown as 5 and reaches it.
    SetSavedLevel(3);
    EXPECT_FALSE(probe.isUnlocked());
    SetSavedLevel(4);
    EXPECT_TRUE(probe.isUnlocked());
    EXPECT_EQ(probe.unlockLevel(), 5);

    Config::instance().ReplaceBuiltIn("probe.enabled", false);
    EXPECT_FALSE(probe.isUnlocked());
    // The level rule is separate from the switch, and isUnlocked needs both.
    EXPECT_TRUE(probe.hasReachedUnlockLevel());

    // It answers from the values of the moment, however they changed.
    ASSERT_TRUE(Config::instance().Set("probe.enabled", true));
    EXPECT_TRUE(probe.isUnlocked());
    // The saved level is still 4, seen as 5, so a minimum of 9 locks the feature and the 2 set
    // below unlocks it again. This probe was never initialised, so it cannot depend on being told
    // of a change.
    ASSERT_TRUE(Config::instance().SetValue("probe.minimumLevel", 9));
    EXPECT_EQ(probe.unlockLevel(), 9);
    EXPECT_FALSE(probe.isUnlocked());
    Config::instance().SetRawEntry("probe.minimumLevel", Json(2));
    EXPECT_TRUE(probe.isUnlocked());
    ASSERT_TRUE(Config::instance().ParseConfig(R"({"probe": {"enabled": false}})"));
    EXPECT_FALSE(probe.isEnabled());

    // Without a prefix it is the feature that overrides nothing: on from the first level.
    Probe plain;
    // The lowest saved level is enough here, because the unlock level of a feature without a
    // prefix is -1.
    SetSavedLevel(0);
    EXPECT_TRUE(plain.isEnabled());
    EXPECT_EQ(plain.unlockLevel(), -1);
    EXPECT_TRUE(plain.isUnlocked());
    EXPECT_FALSE(plain.isGoingToShowPopup());
}

TEST_F(FeatureManagerBaseTest, ACloudRestoreUnlocksOrRefreshesButAFailedSyncChangesNothing)
{
    Launch();
    Config::instance().ReplaceBuiltIn("probe.enabled", true);
    Config::instance().ReplaceBuiltIn("probe.minimumLevel", 5);
    SetSavedLevel(0);
    Probe probe("probe");
    probe.Init();
    ASSERT_EQ(probe.status(), ProbeStatus::LOCKED);

    SaveProgressManager::SyncResult restored;
    restored.isDataRestored = true;
    SetSavedLevel(10);
    // The level is already high enough and the result claims a restore, so the false success flag
    // alone keeps the probe locked.
    SaveProgressManager::OnSyncFinished.Raise(false, restored);
    EXPECT_EQ(probe.status(), ProbeStatus::LOCKED);
    SaveProgressManager::OnSyncFinished.Raise(true, restored);
    EXPECT_EQ(probe.status(), ProbeStatus::ACTIVE);
    EXPECT_EQ(probe.refreshes, 1);

    // The probe is ACTIVE by now, so another restore refreshes it instead of unlocking it. A
    // successful sync that restored nothing leaves the count at 2.
    SaveProgressManager::OnSyncFinished.Raise(true, restored);
    EXPECT_EQ(probe.refreshes, 2);
    SaveProgressManager::OnSyncFinished.Raise(true, SaveProgressManager::SyncResult{});
    EXPECT_EQ(probe.refreshes, 2);
}

TEST_F(FeatureManagerBaseTest, ARuleOfItsOwnUnlocksWithNoButtonToShowItAndIsAskedWhileLocked)
{
    Launch();
    Config::instance().ReplaceBuiltIn("sale.enabled", true);
    Config::instance().ReplaceBuiltIn("sale.minimumLevel", 5);
    SetSavedLevel(0);
    SaleProbe sale("sale");
    sale.Init();
    // The sale's own rule already says yes, but level 0 is seen as 1 and the minimum is 5, so the
    // status stays LOCKED.
    sale.Update();
    ASSERT_EQ(sale.status(), ProbeStatus::LOCKED);

    SetSavedLevel(4);
    sale.Update();
    EXPECT_EQ(sale.status(), ProbeStatus::ACTIVE) << "a locked one is asked each frame";
    // An unlock found by Update refreshes without force; the one through TryToUnlock below is
    // forced, as forcesRefreshOnUnlock asks.
    EXPECT_EQ(sale.lastForce, false);

    // Lowering the level and refreshing locks the sale again, so the second way of unlocking
    // starts from the same state.
    SetSavedLevel(0);
    sale.RefreshStatus();
    ASSERT_EQ(sale.status(), ProbeStatus::LOCKED);
    SetSavedLevel(4);
    EXPECT_TRUE(sale.TryToUnlock()) << "with no subscriber to OnUnlocked";
    EXPECT_EQ(sale.lastForce, true);

    Config::instance().ReplaceBuiltIn("sale.enabled", false);
    sale.RefreshStatus();
    EXPECT_FALSE(sale.TryToUnlock()) << "switched off";
}

TEST(PopupRhythms, EachAnswersFromWhatWasRecordedAtTheLastShowing)
{
    // The last second of a day: the midnight before it belongs to the same day, and the midnight
    // one second later to another, so the date counts and not the hours between.
    const DateTime evening{2026, 12, 14, 23, 59, 59};
    EXPECT_FALSE(Probe::IsAnotherDay(evening, DateTime{2026, 12, 14, 0, 0, 0}));
    EXPECT_TRUE(Probe::IsAnotherDay(evening, DateTime{2026, 12, 15, 0, 0, 0}));
    EXPECT_TRUE(Probe::IsAnotherDay(DateTime::MIN, evening));

    EXPECT_TRUE(Probe::IsFirstOfWindow(DateTime::MIN, evening));
    // The second argument is the start of the window. A showing an hour earlier leaves the first
    // of this window still to come, and one at that very moment has used it up.
    EXPECT_TRUE(Probe::IsFirstOfWindow(evening.AddHours(-1), evening));
    EXPECT_FALSE(Probe::IsFirstOfWindow(evening, evening));

    // A row is due when saved minus last reaches every: 10 - 7 is 3, but 9 - 7 is only 2. In the
    // last row 5 minus INT32_MIN is more than a 32-bit int can hold, and it still has to count as
    // due.
    const struct {
        int saved, last, every;
        bool isDue;
    } levels[] = {{10, 7, 3, true}, {9, 7, 3, false}, {7, 7, 1, false}, {0, -1, 1, true}, {5, INT32_MIN, 1, true}};
    for (const auto& row : levels)
        EXPECT_EQ(Probe::HaveLevelsPassed(row.saved, row.last, row.every), row.isDue) << row.saved << " " << row.last;

    Probe probe;
    // The first call takes the run's turn, so the same object is refused the second time.
    EXPECT_TRUE(probe.TakeFirstOfRun());
    EXPECT_FALSE(probe.TakeFirstOfRun());
}

} // namespace
} // namespace rummage
