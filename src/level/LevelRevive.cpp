// Going on with a lost Level, and what that costs and gives.
#include "level/Level.h"

#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "level/collector/Collector.h"
#include "profile/Profile.h"

namespace rummage {
namespace {

/// Keeps the seconds that were granted on the timer for a moment.
constexpr float REVIVE_GRACE = 0.95f;

} // namespace

// What is given depends on how the level was lost: a full collector is emptied by Eject, while a
// lost clock gets new time. isFree adds 1 or 0 to the count of free revives.
void Level::Revive(float timeToAdd, bool isFree)
{
    if (m_state == State::DEFEAT_COLLECTOR_FULL) {
        ++m_stats->collectorFullRevives;
        m_stats->collectorFullFreeRevives += isFree;
        m_collector->Eject();
    } else if (m_state == State::DEFEAT_TIME_UP) {
        ++m_stats->timeUpRevives;
        m_stats->timeUpFreeRevives += isFree;
        // Sets the clock rather than adding to it: 30 seconds granted make 30.95.
        setTimeRemaining(timeToAdd + REVIVE_GRACE);
    }
    // Raised before the state changes, so listeners can still see which defeat is being undone.
    OnRevived.Raise(*this);
    setPaused(false);
    if (isDefeated())
        SetState(State::GAME_ON);
    else
        Log::Error("Wrong state ${} for revive", EnumName(m_state));
}

void Level::LoadReviveConfiguration()
{
    for (size_t i = 0; i < m_revives.size(); ++i) {
        const auto read = [i](std::string_view name) {
            // Keys count from 1, so index 0 reads game.revive.priceIt1. A missing key gives 0.
            return Config::instance().GetValue(fmt::format("game.revive.{}It{}", name, i + 1), 0);
        };
        m_revives[i] = {read("price"), read("lightningRewardAmount"), read("timeToAdd")};
    }
}

Level::ReviveOffer Level::ReviveAt(int iteration) const
{
    // An iteration outside the table yields a default offer instead of reading past the end.
    return HasIndex(m_revives, iteration) ? m_revives[iteration] : ReviveOffer();
}

int Level::GetExtraTimeForCurrentLevelAttempts()
{
    const Config& config = Config::instance();
    const int attempts = Profile::instance().progress().attempts;
    const int first = config.GetValue("timeUpExtraTime.initialAttempt", 0);
    if (attempts < first)
        return 0;
    // The bonus grows with each attempt up to the final one. With initialAttempt 3, finalAttempt 5
    // and 10 seconds each, attempt 2 gets 0, attempt 3 gets 10, and attempts 5 and 8 both get 30.
    const int64_t counted = int64_t{std::min(attempts, config.GetValue("timeUpExtraTime.finalAttempt", 0))} - first + 1;
    return ClampToInt(config.GetValue("timeUpExtraTime.secondsToAdd", 0) * counted);
}

} // namespace rummage
