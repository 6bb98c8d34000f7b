// The base of every feature that the home screen and the level ask about: its switch and unlock level under one
// configuration prefix, its dates on the server's clock, and the answers of a feature that is always off to the
// questions that every host asks. A feature with a status of its own derives from TimedFeatureManager.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace rummage {

class Level;

class FeatureManagerBase : public ManagerBase {
public:
    /// The configuration key "<prefix>.enabled"; true for a feature without a prefix.
    virtual bool isEnabled() const;
    /// Enabled, and `hasReachedUnlockLevel`. A feature whose rule leaves the switch out answers the latter alone.
    virtual bool isUnlocked() const;
    /// Strictly between its dates, by the server's clock.
    virtual bool isOngoing() const;
    /// The server's time is known. Until it is, a timed feature changes nothing and reports itself OFFLINE.
    virtual bool isOnline() const;

    /// The level from which it is unlocked, as the player sees level numbers: counted from 1, so that 5 means "from
    /// the fifth level on". Configuration writes unlock levels this way too ("<prefix>.minimumLevel"), while the
    /// profile's `savedLevel` counts won levels from 0, and `hasReachedUnlockLevel` compares the two. 0 when the key
    /// is missing; -1, for a feature without a prefix: from the first level either way.
    virtual int unlockLevel() const;
    /// The next level to play, `savedLevel` + 1, is at least `unlockLevel`.
    bool hasReachedUnlockLevel() const { return HasReachedLevel(unlockLevel()); }
    /// The next level to play is at least `level`, counted as `unlockLevel` is: the one test of every other unlock
    /// level, such as a home button's or an ad format's.
    static bool HasReachedLevel(int level);

    /// The first instant of its window (UTC); the smallest date when it has none.
    virtual DateTime startDate() const { return DateTime::MIN; }
    /// The end of its window (UTC); the largest date when it has none.
    virtual DateTime endDate() const { return DateTime::MAX; }
    /// What is left of its window while `isOngoing`; zero otherwise.
    virtual TimeSpan timeRemaining() const;

    // The questions of the hosts, with the answers of a feature that is always off.

    /// Something won waits to be shown or claimed.
    virtual bool hasRewardsPending() const { return false; }
    /// It will act in the home screen's chain of automatic popups.
    virtual bool isGoingToShowPopup() const { return false; }
    /// True when it has taken its turn to show its automatic popup, marking that in the profile.
    virtual bool HandlePopup() { return false; }
    /// The parameters that it adds to "levelStarted"; null for none.
    virtual Json GetLevelStartedAnalyticsParams(const Level&) const { return {}; }
    /// The parameters that it adds to "levelEnded"; null for none.
    virtual Json GetLevelEndedAnalyticsParams(const Level&, bool /*victory*/) const { return {}; }
    /// True when this call unlocked it.
    virtual bool TryToUnlock() { return false; }

protected:
    FeatureManagerBase() = default;
    /// `prefix` heads its configuration keys; `unlockKey` names the one that holds `unlockLevel`.
    explicit FeatureManagerBase(std::string prefix, std::string_view unlockKey = "minimumLevel");

    /// Its configuration key of that name: "<prefix>.<name>".
    std::string Key(std::string_view name) const;
    /// From Init: calls `OnConfigChanged` for each of its keys that changes, and `ListenForRestores`.
    void ListenForChanges();
    /// From Init: calls `OnProfileRestored` after each cloud sync that replaced the profile.
    void ListenForRestores();
    /// One of its configuration keys has changed.
    virtual void OnConfigChanged() { }
    /// A cloud sync has replaced the whole profile; `success` is false when the sync failed after that.
    virtual void OnProfileRestored(bool /*success*/) { }

    // The rhythms of automatic popups, for a feature's own rule to combine. Each takes what the feature recorded when
    // its popup last showed.

    /// Once a run: true the first time that it is asked in this run of the game, false after that.
    bool TakeFirstOfRun() { return !std::exchange(m_askedThisRun, true); }
    /// Once a day: `last` and `now` lie on different calendar days. Both come from one clock, the device's
    /// (`Clock::now`) or UTC, as the feature's rule says.
    static bool IsAnotherDay(DateTime last, DateTime now) { return last.date() != now.date(); }
    /// Once a window: it last showed before the window that began at `windowStart`.
    static bool IsFirstOfWindow(DateTime last, DateTime windowStart) { return last < windowStart; }
    /// Every N levels: `savedLevel` is at least `levels` above `lastLevel`, both saved levels counted from 0.
    static bool HaveLevelsPassed(int savedLevel, int lastLevel, int levels)
    {
        return int64_t{savedLevel} >= int64_t{lastLevel} + levels;
    }

private:
    std::string m_prefix;
    /// Asked every frame, so formed once.
    std::string m_enabledKey;
    std::string m_unlockKey;
    /// The values of those two keys, as the configuration held them at its version.
    struct Switches {
        uint64_t version = 0;
        bool enabled = false;
        int unlockLevel = 0;
    };
    const Switches& switches() const;
    mutable Switches m_switches;
    bool m_askedThisRun = false;
};

} // namespace rummage
