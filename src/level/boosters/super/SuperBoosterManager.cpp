/*
 * Keeps the player's win streak in the profile and derives from it whether the bonus is active and
 * how much junk it adds. The start of a level that a loss could cost something is recorded and
 * saved at once, and a victory or loss clears that record. A record still set at Init therefore
 * means the level was never finished, and it is settled as a loss. The popup and overlay checks
 * read the same saved record, so what has been shown and counted outlives the run.
 */
#include "level/boosters/super/SuperBoosterManager.h"

#include "config/Config.h"
#include "engine/values/Checked.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileSuperBooster.h"

namespace rummage {
namespace {

ProfileSuperBooster& Saved()
{
    return Profile::instance().superBooster();
}

/// Records an announcement as shown, if it is due.
bool Handle(bool isDue, bool& isShown)
{
    if (isDue) {
        isShown = true;
        Profile::Save();
    }
    return isDue;
}

} // namespace

void SuperBoosterManager::Init()
{
    // Forced, so that the streak is cleared even if the mode or the target has changed since that
    // level began.
    if (Saved().isCountingLevelStarted)
        OnLevelLost(true);
    m_initialized = true;
}

void SuperBoosterManager::OnEnable()
{
    Level::OnStarted.Subscribe(this, &SuperBoosterManager::OnLevelStarted);
    Level::OnVictory.Subscribe(this, &SuperBoosterManager::OnLevelVictory);
}

void SuperBoosterManager::OnDisable()
{
    Level::OnStarted.Unsubscribe(this);
    Level::OnVictory.Unsubscribe(this);
}

int SuperBoosterManager::unlockLevel() const
{
    return std::max(FeatureManagerBase::unlockLevel(), 0);
}

int SuperBoosterManager::levelsTargetToActivate() const
{
    return Config::instance().GetValue("superBooster.levelsToActivate", 0);
}

int SuperBoosterManager::itemsToDestroy() const
{
    return Config::instance().GetValue("superBooster.itemsToDestroy", 0);
}

bool SuperBoosterManager::isStreakMode() const
{
    return Config::instance().GetValue("superBooster.streakMode", false);
}

bool SuperBoosterManager::isBonusActive() const
{
    // With a target of 0 the bonus is active as soon as the feature is unlocked, since 0 wins
    // already reach it.
    return isUnlocked() && Saved().winsCounter >= levelsTargetToActivate();
}

int SuperBoosterManager::junkItemsToAdd() const
{
    // Subtracted in 64 bits so that extreme values cannot overflow. With a target of 3, 7 wins
    // give 4 and the Streak0 key, 8 wins give 5 and the Streak5 key, and 13 wins give 10 and the
    // Streak10 key. A count below the target also takes Streak0.
    const int64_t beyond = int64_t{Saved().winsCounter} - levelsTargetToActivate();
    const char* key = beyond >= 10 ? "superBooster.junkItemsToAddStreak10"
        : beyond >= 5              ? "superBooster.junkItemsToAddStreak5"
                                   : "superBooster.junkItemsToAddStreak0";
    return Config::instance().GetValue(key, 0);
}

bool SuperBoosterManager::CanCount() const
{
    return isUnlocked() && Saved().isStartPopupShown;
}

bool SuperBoosterManager::ShouldShowStartPopup() const
{
    return isUnlocked() && !Saved().isStartPopupShown;
}

bool SuperBoosterManager::HandleStartPopup()
{
    // The check is evaluated before the flag is set through the reference, so the call that
    // records the popup returns true and the next one false.
    return Handle(ShouldShowStartPopup(), Saved().isStartPopupShown);
}

bool SuperBoosterManager::ShouldShowActivationOverlay() const
{
    return isBonusActive() && !Saved().isActivationShown;
}

bool SuperBoosterManager::HandleActivationOverlay()
{
    return Handle(ShouldShowActivationOverlay(), Saved().isActivationShown);
}

void SuperBoosterManager::OnLevelStarted(const Level& level)
{
    // Outside streak mode a loss below the target costs nothing, so such a level need not be
    // remembered.
    if (level.mode() != Level::Mode::STANDARD || !CanCount() || !(isStreakMode() || isBonusActive()))
        return;
    Saved().isCountingLevelStarted = true;
    Profile::Save();
}

void SuperBoosterManager::OnLevelVictory(const Level& level)
{
    if (level.mode() != Level::Mode::STANDARD || !CanCount())
        return;
    Saved().isCountingLevelStarted = false;
    CountOne(Saved().winsCounter);
    Profile::Save();
}

void SuperBoosterManager::OnLevelLost(bool force)
{
    if (!force && !CanCount())
        return;
    Saved().isCountingLevelStarted = false;
    // Without streak mode and with a target of 3, a loss at 2 wins keeps the 2, while a loss at 3
    // wins starts again from 0. Clearing the overlay flag makes the overlay due again for the next
    // streak.
    if (force || isStreakMode() || isBonusActive()) {
        Saved().winsCounter = 0;
        Saved().isActivationShown = false;
    }
    Profile::Save();
}

Json SuperBoosterManager::GetLevelEndedAnalyticsParams(const Level& level, bool victory) const
{
    if (level.mode() != Level::Mode::STANDARD || !isUnlocked())
        return {};
    // The win is added to the stored count: with 4 stored, a victory reports 5 and a loss 4. The
    // active flag is judged by the stored count alone.
    return Json::Object({{"superBoosterActive", isBonusActive()},
        {"superBoosterCount", ClampToInt(int64_t{Saved().winsCounter} + victory)}});
}

} // namespace rummage
