// The base of a timed feature: the questions that the level and the home screen put to all of them, with the answers
// of a feature that is always on. Each feature keeps its own schedule and status.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

namespace rummage {

class Level;

class FeatureManagerBase : public ManagerBase {
public:
    virtual bool isEnabled() const { return true; }
    virtual bool isUnlocked() const;
    /// Strictly between its dates, by the server's clock.
    virtual bool isOngoing() const;
    /// The server's time is known.
    virtual bool isOnline() const;
    /// Counted from 1.
    virtual int unlockLevel() const { return -1; }
    virtual DateTime startDate() const { return DateTime::MIN; }
    virtual DateTime endDate() const { return DateTime::MAX; }
    /// Zero unless it is ongoing.
    virtual TimeSpan timeRemaining() const;
    virtual bool hasRewardsPending() const { return false; }
    virtual bool isGoingToShowPopup() const { return false; }
    virtual int popupPriority() const { return 0; }
    /// True when it has taken its turn to show its automatic popup.
    virtual bool HandlePopup() { return false; }
    /// The parameters that it adds to "levelStarted" and "levelEnded"; null for none.
    virtual Json GetLevelStartedAnalyticsParams(const Level&) const { return {}; }
    virtual Json GetLevelEndedAnalyticsParams(const Level&, bool /*victory*/) const { return {}; }
    /// True when this call unlocked it.
    virtual bool TryToUnlock() { return false; }
};

} // namespace rummage
