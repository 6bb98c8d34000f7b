// What Level does between its start and free play: prizes drop, and the boosts chosen beforehand go off.
#include "level/Level.h"

#include "base/Clock.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/LevelHooks.h"
#include "level/boosters/Boosters.h"
#include "level/boosters/super/SuperBoosterBoost.h"
#include "level/boosters/super/SuperBoosterManager.h"
#include "level/specials/ExtraTime.h"
#include "level/specials/lightning/LightningBolts.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileWebShop.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr float CROWN_RUSH_ACTIVATION_DELAY = 1;
constexpr float PRE_GAME_BOOST_ACTIVATION_DELAY = 1;
constexpr float PRE_GAME_BOOST_ACTIVATION_INTERVAL = 1.75f;
constexpr float SUPER_BOOSTER_AFTER_EFFECT_EXTRA_DELAY = 3;
/// The most of an unlimited period that is left to a player who has never paid.
constexpr TimeSpan FREE_UNLIMITED_PERIOD = TimeSpan::FromHours(24);

/// 0 on the level that introduces the boost, and below 0 before it.
int64_t LevelsSinceUnlock(std::string_view name)
{
    // Without a configured unlockLevel the default of 0 puts the unlock before the first level.
    const int unlockLevel = Config::instance().GetValue(fmt::format("game.preGameBoosts.{}.unlockLevel", name), 0);
    // savedLevel counts from 0 and unlockLevel from 1, so 1 is added: savedLevel 9 with
    // unlockLevel 10 gives 0. The sum is made in 64 bits, where the largest int cannot overflow.
    return Profile::instance().progress().savedLevel + int64_t{1} - unlockLevel;
}

bool Applies(const PreGameBoost& boost, std::string_view name)
{
    return (boost.selected || Clock::now() < boost.unlimitedEndTime) && LevelsSinceUnlock(name) >= 0;
}

// Takes the price of one use, from the stock or from a running unlimited period. Applies must be
// asked beforehand, since this can clear the selection.
void Pay(PreGameBoost& boost)
{
    const Profile& profile = Profile::instance();
    const DateTime now = Clock::now();
    if (now >= boost.unlimitedEndTime) {
        --boost.count;
        // Spending the last one also drops the selection, so the boost does not apply again with
        // nothing in stock.
        boost.selected = boost.selected && boost.count > 0;
    } else if (profile.previousPurchases().purchases.empty() && profile.webShop().previousPurchases.empty()) {
        // The minimum can shorten the period but not extend it: 72 hours left become 24, while 5
        // hours stay 5.
        boost.unlimitedEndTime = std::min(boost.unlimitedEndTime, now + FREE_UNLIMITED_PERIOD);
    }
}

} // namespace

bool Level::isPreGameBoostsStopsTimer()
{
    return Config::instance().GetValue("game.preGameBoosts.stopTimerWhenActive", false);
}

void Level::ContinueIntroPhase()
{
    float delay = 0;
    if (m_mode == Mode::STANDARD) {
        delay = CROWN_RUSH_ACTIVATION_DELAY;
        LevelHooks::introSteps.CallAll(*this, delay);
    }
    // The wait covers whatever was set off, and is 0 when nothing was.
    m_preGameBoostsDelay = ApplyPreGameBoosts(delay);
    if (!isDecided())
        SetState(isPreGameBoostsStopsTimer() ? State::PREGAME_BOOSTS_DELAY : State::GAME_ON);
}

// Sets off what applies and returns the seconds until it is over. With a delay of 1 on entry, both
// boosts start at 2, the super booster follows at 3.75, and 6.75 is returned.
float Level::ApplyPreGameBoosts(float delay)
{
    ProfilePlayer& player = Profile::instance().player();
    const bool addsTime = Applies(player.extraTime, "extraTime");
    const bool strikes = Applies(player.superLightning, "superLightning");
    // Both answers are needed before the first activation, as each boost is told how many go off
    // together.
    const int together = addsTime + strikes;

    delay += PRE_GAME_BOOST_ACTIVATION_DELAY;
    if (addsTime) {
        const float seconds = Config::instance().GetValue("game.preGameBoosts.extraTime.timeAdded", 0.f);
        // The lambda holds references to locals, delay among them. That works because
        // SpendPreGameBoost calls it before returning, while delay still has its starting value.
        SpendPreGameBoost(player.extraTime, "extraTime", m_stats->extraTimeUsed,
            [&] { m_boosters->extraTime().Activate(seconds, nullptr, together, delay); });
    }
    if (strikes) {
        const int count = Config::instance().GetValue("game.preGameBoosts.superLightning.itemsToRemove", 0);
        SpendPreGameBoost(player.superLightning, "superLightning", m_stats->superLightningUsed,
            [&] { m_boosters->lightningBolts().Activate(count, nullptr, together, delay, false); });
    }
    // One interval covers both boosts, because they start at the same moment.
    if (together > 0)
        delay += PRE_GAME_BOOST_ACTIVATION_INTERVAL;

    const SuperBoosterManager& superBooster = SuperBoosterManager::instance();
    const bool dropsMeteor = m_mode == Mode::STANDARD && superBooster.isBonusActive();
    if (dropsMeteor) {
        ++m_stats->superBoosterUsed;
        m_boosters->superBooster().Activate(superBooster.itemsToDestroy(), delay);
        delay += SUPER_BOOSTER_AFTER_EFFECT_EXTRA_DELAY;
    }

    Profile::Save();
    return together > 0 || dropsMeteor ? delay : 0;
}

void Level::SpendPreGameBoost(PreGameBoost& boost, const char* name, int& used, const std::function<void()>& activate)
{
    Pay(boost);
    ReportPowerUp(name);
    ++used;
    activate();
    // On the level that introduces the boost the difference is 0, so that use is paid for and
    // reported but neither counted in boostersUsed nor announced to listeners.
    if (LevelsSinceUnlock(name) > 0) {
        CountOne(Profile::instance().progress().boostersUsed);
        OnBoosterUsed.Raise(*this);
    }
}

} // namespace rummage
