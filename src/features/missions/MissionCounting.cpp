/*
 * Turns events from levels, the collector, boosters and special items into mission steps handed to
 * the owner's callback. The constructor makes the subscriptions; boosters and special items add a
 * fixed step of 1, a match adds its item count, and a victory gathers several kinds into one call.
 * The level handlers share m_minutesCounted, which a start or resume zeroes and each end of an
 * attempt raises.
 */
#include "features/missions/MissionCounting.h"

#include "features/missions/MissionKinds.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/collector/Collector.h"
#include "level/specials/ExtraTimeItem.h"
#include "level/specials/lightning/LightningItem.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <cmath>

namespace rummage {
namespace {

using namespace MissionKinds;

/// A board with no more than this left has been cleared.
constexpr int CLEARED_BOARD_ITEMS = 2;
constexpr int STARS_FOR_THREE_STAR_WIN = 3;

} // namespace

MissionCounting::MissionCounting(const Owner& owner, Count count, std::function<void()> breakStreak)
    : m_count(std::move(count)), m_breakStreak(std::move(breakStreak))
{
    // Each handler keeps only a view of its kind, which stays valid because the kinds are
    // constants over string literals.
    const auto one = [this](std::string_view kind) { return [this, kind] { m_count({{kind, 1}}); }; };
    Level::OnStarted.Subscribe(owner, [this](Level& level) { OnStarted(level); });
    Level::OnResumed.Subscribe(owner, [this](Level& level) { OnStarted(level); });
    Level::OnVictory.Subscribe(owner, [this](Level& level) { OnVictory(level); });
    Level::OnDefeatTimeUp.Subscribe(owner, [this](Level& level) { OnEnded(level); });
    Level::OnDefeatCollectorFull.Subscribe(owner, [this](Level& level) { OnEnded(level); });
    Level::OnQuit.Subscribe(owner, [this](Level& level) { OnQuit(level); });
    Collector::OnMatchStarted.Subscribe(owner, [this](Collector&, const Collector::Items& items) {
        m_count({{COLLECT_ITEMS, static_cast<int>(items.size())}});
    });
    FreezeTime::OnUsed.Subscribe(owner, one(USE_FREEZE_TIME));
    Magnet::OnUsed.Subscribe(owner, one(USE_MAGNETS));
    Shuffle::OnUsed.Subscribe(owner, one(USE_SHUFFLE));
    Undo::OnUsed.Subscribe(owner, one(USE_UNDO));
    ExtraTimeItem::OnDeactivated.Subscribe(owner, one(COLLECT_EXTRA_TIME));
    LightningItem::OnDeactivated.Subscribe(owner, one(COLLECT_LIGHTNINGS));
}

int MissionCounting::PlayMinutes(float seconds)
{
    // Exactly 5 seconds still gives 0, while 5.1, 59 and 119 all give 1, and 120 gives 2.
    if (seconds <= 5)
        return 0;
    return seconds < 60 ? 1 : static_cast<int>(std::floor(seconds / 60));
}

void MissionCounting::OnStarted(Level&)
{
    m_minutesCounted = 0;
}

void MissionCounting::CountPlayTime(const Level& level)
{
    // Each end of an attempt counts only what the ends before it have not.
    const int minutes = PlayMinutes(level.stats().totalDuration) - m_minutesCounted;
    // Timing up at 130 seconds counts 2 minutes; winning the same attempt at 200 seconds makes 3
    // in total, so 1 more is added here.
    if (minutes < 1)
        return;
    m_minutesCounted += minutes;
    m_count({{PLAY_MINUTES, minutes}});
}

void MissionCounting::OnVictory(Level& level)
{
    CountPlayTime(level);
    const int stars = level.stats().starsAwarded;
    // The stars step goes in even when it is 0.
    Steps steps{{WIN_IN_A_ROW, 1}, {EARN_STARS, stars}};
    if (Profile::instance().progress().attempts == 1)
        steps.emplace_back(WIN_FIRST_TRY, 1);
    if (stars >= STARS_FOR_THREE_STAR_WIN)
        steps.emplace_back(WIN_WITH_3_STARS, 1);
    if (level.badge() == Level::Badge::HARD)
        steps.emplace_back(COMPLETE_HARD, 1);
    if (level.badge() == Level::Badge::EXTREME)
        steps.emplace_back(COMPLETE_EXTRA_HARD, 1);
    if (level.board().count() <= CLEARED_BOARD_ITEMS)
        steps.emplace_back(CLEAR_THE_BOARD, 1);
    m_count(steps);
}

// A defeat leaves the streak alone, since a revive can still turn the attempt into a victory; only
// OnQuit runs m_breakStreak.
void MissionCounting::OnEnded(Level& level)
{
    CountPlayTime(level);
}

void MissionCounting::OnQuit(Level& level)
{
    CountPlayTime(level);
    m_breakStreak();
}

} // namespace rummage
