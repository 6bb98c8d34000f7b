/*
 * Keeps the login streak in the profile by comparing the server clock with the last login that
 * counted. Init subscribes Refresh to time synchronisation and to restored saves, since either can
 * change the outcome, then runs it once. Refresh may be called at any time: it returns early until
 * Init has run and the clock is ready.
 */
#include "features/events/challenges/loginstreak/LoginStreakManager.h"

#include "backend/OnlineTimeManager.h"
#include "backend/cloud/SaveProgressManager.h"
#include "backend/server/ServerManager.h"
#include "base/Clock.h"
#include "engine/values/Checked.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {

void LoginStreakManager::Init()
{
    OnlineTimeManager::OnSynchronized.Subscribe(this, &LoginStreakManager::Refresh);
    SaveProgressManager::OnSyncFinished.Subscribe(
        this, [this](bool success, const SaveProgressManager::SyncResult& result) {
            if (success && result.isDataRestored)
                Refresh();
        });
    // Must precede the call below, which does nothing while this is false.
    m_initialized = true;
    Refresh();
}

void LoginStreakManager::Refresh()
{
    if (!m_initialized || !Clock::isReady())
        return;
    ProfilePlayer& player = Profile::instance().player();
    const DateTime now = Clock::now();
    bool changed = false;
    if (player.daysStreakLogin() < 1) {
        player.setDaysStreakLogin(1);
        changed = true;
    }
    if (player.maxDaysStreakLogin < player.daysStreakLogin()) {
        player.maxDaysStreakLogin = player.daysStreakLogin();
        changed = true;
    }
    if (player.lastLogin == DateTime()) {
        player.lastLogin = now;
    } else if (const TimeSpan elapsed = now - player.lastLogin; elapsed >= LOGIN_STREAK_INTERVAL) {
        // After 30 hours a streak of 4 becomes 5; after 50 hours it becomes 1. Under 24 hours
        // lastLogin stays put, so short visits don't push the next day back.
        const bool isBroken = elapsed >= LOGIN_STREAK_INTERVAL + LOGIN_STREAK_INTERVAL;
        player.setDaysStreakLogin(isBroken ? 1 : ClampToInt(int64_t{player.daysStreakLogin()} + 1));
        player.lastLogin = now;
    } else if (!changed) {
        return;
    }
    Profile::Save();
    if (ServerManager* server = ServerManager::existing())
        server->UpdateStreak(player.daysStreakLogin());
}

} // namespace rummage
