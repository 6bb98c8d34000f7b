// The phone's own achievements service: who is signed in to it, the progress of each achievement, and its screen.
// The desktop has none: its stand-in writes each call to "services/achievements.jsonl" in the data folder and takes the
// signed-in user from "services/achievements.json" there ({"user": {"id": "…", "name": "…", "authenticated": true},
// "authenticate": {"success": false, "status": "…"}}), or else offers a local user who signs in at the first asking.
#pragma once

#include "platform/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

class PlatformAchievements : public Service<PlatformAchievements> {
public:
    static constexpr std::string_view JOURNAL = "services/achievements.jsonl";

    struct LocalUser {
        std::string id;
        std::string name;
        bool authenticated = false;
    };

    static std::unique_ptr<PlatformAchievements> MakeStandIn();

    /// None where the device has no account with the service.
    virtual std::optional<LocalUser> localUser() const = 0;
    bool isSignedIn() const { return localUser() && localUser()->authenticated; }

    /// Signs the local user in; `onDone` hears whether it worked and the service's own words on it.
    virtual void Authenticate(std::function<void(bool success, const std::string& status)> onDone) = 0;
    /// How far the player is with one achievement, in percent from 0 to 100; 100 completes it.
    virtual void ReportProgress(const std::string& achievementID, int percent) = 0;
    /// Opens the service's own list of the player's achievements.
    virtual void ShowAchievements() = 0;
};

} // namespace rummage
