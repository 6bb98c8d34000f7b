// The days in a row on which the player has opened the game, told to the server for the public profiles. A day is 24
// hours since the last login that counted, on the server's clock: 48 hours or more start the streak again.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Singleton.h"
#include "engine/values/TimeSpan.h"

namespace rummage {

class LoginStreakManager : public ManagerBase, public Singleton<LoginStreakManager> {
public:
    static constexpr TimeSpan LOGIN_STREAK_INTERVAL = TimeSpan::FromHours(24);

    void Init() override;
    /// Counts this login if a day has passed, and reports the streak when it changed. Nothing without the server's
    /// time.
    void Refresh();
};

} // namespace rummage
