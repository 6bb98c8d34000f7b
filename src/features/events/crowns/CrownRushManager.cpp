/*
 * Keeps the user's crown level: a won level adds a crown, up to a cap, and a lost one takes them
 * away. The level lives both in memory and in the profile, and the two differ on purpose during a
 * counted level, when the profile holds 0 and memory keeps the streak. Victory writes the new
 * level to both; a loss clears memory. The fourth crown and its alternative prize depend on
 * CrownRushHooks.
 */
#include "features/events/crowns/CrownRushManager.h"

#include "config/Config.h"
#include "features/events/crowns/CrownRushHooks.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

ProfileProgress& Progress()
{
    return Profile::instance().progress();
}

} // namespace

void CrownRushManager::Init()
{
    Level::OnStarted.Subscribe(this, &CrownRushManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &CrownRushManager::OnVictory);
    ListenForChanges();
    LoadLevel();
    // Set after the load, since analytics trusts the level in memory once this is true.
    m_initialized = true;
}

void CrownRushManager::LoadLevel()
{
    // Clamps to the tournament's cap, not the current one, so a saved fourth crown survives
    // loading. RefreshCrownLevel applies the current cap.
    m_currentLevel = std::clamp(Progress().crownRushLevel, 0, MAX_LEVELS_WIN_STREAK);
    m_isLevelUp = false;
}

void CrownRushManager::SaveLevel(int level)
{
    m_currentLevel = level;
    Progress().crownRushLevel = level;
    Profile::Save();
}

bool CrownRushManager::CanCollect() const
{
    return isActive() && Progress().crownRushIntroShown;
}

int CrownRushManager::maxNumOfLevels() const
{
    return CrownRushHooks::fourthCrown() ? MAX_LEVELS_WIN_STREAK : MAX_LEVELS_NORMAL;
}

CrownRushPrizeConfig CrownRushManager::GetPrize(int crownLevel) const
{
    // For the fourth crown in the test the keys begin "crownRush.prizes.crown4Test."; a key that
    // is absent counts as 0.
    const bool isTest = crownLevel == MAX_LEVELS_WIN_STREAK && CrownRushHooks::highRewardsTest();
    const std::string key = fmt::format("crownRush.prizes.crown{}{}.", crownLevel, isTest ? "Test" : "");
    return {Config::instance().GetValue(key + "lightningBolt", 0), Config::instance().GetValue(key + "clock", 0)};
}

std::optional<CrownRushPrizeConfig> CrownRushManager::GetCurrentPrize() const
{
    return m_currentLevel > 0 ? std::optional(GetPrize(m_currentLevel)) : std::nullopt;
}

bool CrownRushManager::IsGoingToShowPopup() const
{
    return isActive() && !Progress().crownRushIntroShown;
}

bool CrownRushManager::HandlePopup()
{
    if (!IsGoingToShowPopup())
        return false;
    // Set before the save inside SaveLevel, so that the flag and the first crown are stored
    // together.
    Progress().crownRushIntroShown = true;
    SaveLevel(1);
    return true;
}

bool CrownRushManager::Counts(const Level& level) const
{
    return level.mode() == Level::Mode::STANDARD && CanCollect();
}

void CrownRushManager::OnLevelStarted(Level& level)
{
    if (!Counts(level))
        return;
    // The file holds no crown until the level is won, so closing the game cannot rescue a streak.
    m_isLevelUp = false;
    // m_currentLevel is left alone: the prize drop and OnVictory still need the streak.
    Progress().crownRushLevel = 0;
    Profile::Save();
}

void CrownRushManager::OnVictory(Level& level)
{
    if (!Counts(level))
        return;
    const int next = std::min(m_currentLevel + 1, maxNumOfLevels());
    // At the cap, 3 stays 3 and there is no level-up to celebrate. The save below is still needed,
    // to replace the 0 written at the start.
    m_isLevelUp = next != m_currentLevel;
    SaveLevel(next);
    OnCrownLevelUp.Raise(next);
}

void CrownRushManager::OnLevelLost()
{
    if (!CanCollect())
        return;
    // The profile is not written, because the start of a counted level has already stored 0 there.
    m_currentLevel = 0;
    m_isLevelUp = false;
}

void CrownRushManager::RefreshCrownLevel()
{
    // Brings a fourth crown down to the third when the tournament no longer allows it, and saves
    // the result.
    if (isActive())
        SaveLevel(std::min(m_currentLevel, maxNumOfLevels()));
}

void CrownRushManager::CheatSetLevel(int level)
{
    SaveLevel(std::clamp(level, 0, maxNumOfLevels()));
}

} // namespace rummage
