/*
 * Keeps the streak twice: m_currentLevel drives the multiplier during play, while the saved copy
 * is what a new run starts from. The two part when a standard level starts and meet again at its
 * victory. Starts, victories and losses count only while a pinata party exists that can count the
 * streak.
 */
#include "features/events/orders/pinata/BatRushManager.h"

#include "engine/values/Checked.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr int MULTIPLIERS[] = {1, 2, 3, 5, 8};

ProfilePinataParty& saved()
{
    return Profile::instance().pinataParty();
}

} // namespace

void BatRushManager::Init(const Owner& owner)
{
    m_currentLevel = std::clamp(saved().batRushLevel, 0, MAX_LEVELS_WIN_STREAK);
    Level::OnStarted.Subscribe(owner, [this](Level& level) { OnLevelStarted(level); });
}

int BatRushManager::GetCurrentMultiplierX(int level) const
{
    const int streak = level == -1 ? m_currentLevel : level;
    // A streak of 0, or one out of range, gives 1; a streak of 3 reads MULTIPLIERS[3], which is 5.
    return streak >= 1 && streak <= MAX_LEVELS_WIN_STREAK ? At(MULTIPLIERS, streak) : 1;
}

bool BatRushManager::CountsStreak()
{
    const PinataPartyManager* party = PinataPartyManager::existing();
    return party && party->CanCountStreak();
}

void BatRushManager::OnLevelStarted(const Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || !CountsStreak())
        return;
    // m_currentLevel is kept: at streak 2 the profile holds 0 during the level, and OnLevelVictory
    // then writes 3.
    saved().batRushLevel = 0;
    Profile::Save();
}

void BatRushManager::OnLevelVictory(const Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || !CountsStreak())
        return;
    m_currentLevel = std::min(m_currentLevel + 1, MAX_LEVELS_WIN_STREAK);
    saved().batRushLevel = m_currentLevel;
    Profile::Save();
}

void BatRushManager::OnLevelLost()
{
    if (CountsStreak())
        m_currentLevel = 0;
}

} // namespace rummage
