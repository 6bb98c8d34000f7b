#include "base/Clock.h"
#include "engine/core/Ref.h"
#include "tests/scenarios/challenges/DailyBonusScenario.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage {
namespace {

/// The ways to claim a day.
enum class Way { HOME_BUTTON, POPUP_BY_ITSELF, WEEKDAY_POPUP, SHOP_TILE };
/// When the game is killed: in the frame after the claiming tap, while the claim shows, or once it has paid.
enum class Kill { AT_THE_TAP, DURING_THE_CLAIM, AFTER_IT };

std::string_view NameOf(Way way)
{
    static constexpr std::string_view NAMES[] = {"HomeButton", "PopupByItself", "WeekdayPopup", "ShopTile"};
    return NAMES[static_cast<int>(way)];
}

/// What a claim changes: the days claimed and the rewards paid.
struct Ledger {
    int days = 0;
    int coins = 0;
    int magnets = 0;
    bool operator==(const Ledger&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Ledger& takings)
{
    return out << fmt::format("{} days, {} coins, {} magnets", takings.days, takings.coins, takings.magnets);
}

/// What each day of the cycle adds, by the built-in tables of both modes. Days 5 and 7 also pay unlimited lives,
/// which are granted with the coins.
constexpr Ledger PAYS[DailyBonusManager::TOTAL_DAYS]
    = {{1, 50, 0}, {1, 75, 0}, {1, 100, 1}, {1, 125, 0}, {1, 150, 0}, {1, 200, 0}, {1, 300, 1}};
/// The days of several rewards, which the popup grants in its chest.
constexpr int CHEST_DAYS[] = {3, 5, 7};

/// Days 1 to 7 of the cycle, claimed each way, with the game killed at each step of the claim: each kill leaves the
/// day paid once, or not counted and then claimed and paid once. So does every save that a claim writes, as a kill
/// between two saves of one frame would leave it.
class DailyBonusKill : public DailyBonusScenario, public testing::WithParamInterface<std::tuple<Way, int>> {
protected:
    Way way() const { return std::get<0>(GetParam()); }
    int day() const { return std::get<1>(GetParam()); }
    std::string cell() const { return fmt::format("Day{}", day()); }
    bool isChest() const { return std::ranges::find(CHEST_DAYS, day()) != std::end(CHEST_DAYS); }

    static Ledger Now() { return {saved().daysCollected(), player().coins, static_cast<int>(player().magnets)}; }
    Ledger Paid() const
    {
        const Ledger pays = PAYS[day() - 1];
        return {m_before.days + pays.days, m_before.coins + pays.coins, m_before.magnets + pays.magnets};
    }

    /// The player with `day` of the cycle to claim today, with none of the windows open that lead to it.
    void Start()
    {
        const bool weekdays = way() == Way::WEEKDAY_POPUP;
        // In weekday mode, the weekday of the day: 14 December 2026 is a Monday.
        LaunchAndCloseThePopup(weekdays, DateTime(2026, 12, weekdays ? 13 + day() : 15, 12));
        saved().setDaysCollected(day() - 1);
        saved().lastCollected = Clock::now().AddDays(-1);
        // The week of the first showing, with its one-time reward, is long past.
        saved().firstTimePopupSeen = Clock::now().AddDays(-30);
        if (way() == Way::POPUP_BY_ITSELF) {
            saved().lastShowedForcePopup = Clock::now().AddDays(-1);
            Profile::Save();
            game().Restart();
            game().WaitFor("the daily bonus", [&] { return game().top() == "dailyBonus"; });
        } else {
            Profile::Save();
        }
        m_before = Now();
        WatchTheSaves();
    }

    void WatchTheSaves()
    {
        m_owner.emplace();
        Profile::instance().OnPostSave.Subscribe(*m_owner, [this](bool written) {
            if (written)
                ExpectPaidOnceOrNotCounted("a save");
        });
    }

    void ExpectPaidOnceOrNotCounted(std::string_view when) const
    {
        const Ledger now = Now();
        EXPECT_TRUE(now == m_before || now == Paid()) << when << " holds " << now;
    }

    /// Taps the day, or the tile: as far as the claim's tap.
    void Tap()
    {
        if (way() == Way::SHOP_TILE) {
            OpenTheShop();
            game().Tap(TILE_CLAIM);
            return;
        }
        if (way() != Way::POPUP_BY_ITSELF)
            OpenThePopupAt(cell());
        game().WaitFor(cell(), [&] { return game().CanTap(cell()); });
        game().Wait(1.5);
        game().Tap(cell());
    }

    /// From the tap until the rewards have been taken.
    void Finish()
    {
        if (way() == Way::SHOP_TILE)
            TakeTheOverlay(day() == 7 ? "RewardOverlayDailyBonusChest" : "RewardOverlayDailyBonusGift");
        else if (isChest())
            TakeTheOverlay("RewardOverlayDailyBonusChest");
        game().Wait(1);
    }

    /// While the claim shows: its overlay, or a single reward's flight from the popup's cell.
    void WaitIntoTheClaim()
    {
        if (way() != Way::SHOP_TILE && !isChest())
            return game().Wait(0.3f);
        game().WaitFor("the overlay", [&] {
            return game().IsVisible("RewardOverlayDailyBonusChest") || game().IsVisible("RewardOverlayDailyBonusGift");
        });
        game().Wait(0.5);
    }

    void ClaimAndKill(Kill kill)
    {
        Start();
        Tap();
        if (kill == Kill::DURING_THE_CLAIM)
            WaitIntoTheClaim();
        else if (kill == Kill::AFTER_IT)
            Finish();
        ExpectPaidOnceOrNotCounted("the moment of the kill");
        game().Restart(1);
        game().Home();
        WatchTheSaves();
        ExpectPaidOnceOrNotCounted("the next start");
        if (Now() == Paid()) {
            EXPECT_FALSE(bonus().hasRewardsPending());
            return;
        }
        ASSERT_TRUE(bonus().hasRewardsPending()) << "a day that is not counted is still to claim";
        if (way() == Way::POPUP_BY_ITSELF)
            OpenThePopupAt(cell());
        Tap();
        Finish();
        EXPECT_EQ(Now(), Paid()) << "claimed again after the kill";
    }

private:
    Ledger m_before;
    std::optional<Tracked> m_owner;
};

TEST_P(DailyBonusKill, AtTheTap)
{
    ClaimAndKill(Kill::AT_THE_TAP);
}

TEST_P(DailyBonusKill, DuringTheClaim)
{
    ClaimAndKill(Kill::DURING_THE_CLAIM);
}

TEST_P(DailyBonusKill, AfterIt)
{
    ClaimAndKill(Kill::AFTER_IT);
}

INSTANTIATE_TEST_SUITE_P(, DailyBonusKill,
    testing::Combine(testing::Values(Way::HOME_BUTTON, Way::POPUP_BY_ITSELF, Way::WEEKDAY_POPUP, Way::SHOP_TILE),
        testing::Range(1, DailyBonusManager::TOTAL_DAYS + 1)),
    [](const testing::TestParamInfo<std::tuple<Way, int>>& info) {
        return fmt::format("{}Day{}", NameOf(std::get<0>(info.param)), std::get<1>(info.param));
    });

} // namespace
} // namespace rummage
