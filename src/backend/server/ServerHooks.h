// Where the game server's replies reach the modules above the backend.
// ServerManager starts after the other managers, so whatever fills a slot has been initialised when it is called.
#pragma once

#include "base/SlotList.h"
#include "engine/values/Json.h"

namespace rummage::ServerHooks {

/// A new token has been stored.
inline SlotList<void()> tokenReceived{"ServerHooks::tokenReceived", {"inviteFriends"}};

/// The "teams" object of the app-open reply, whose ids, counters and login streak are in the profile by now.
inline SlotList<void(const Json&)> appOpenPlayer{
    "ServerHooks::appOpenPlayer", {"teams", "teamChest", "loginStreak", "seasonPass"}};
inline const SlotsLeftEmpty appOpenPlayerLeftEmpty{
    appOpenPlayer, {{"teamChest", "the chest asks for its status when the teams' slot raises OnTeamRefreshWanted"}}};

/// The whole data of the app-open reply, after appOpenPlayer and before the cloud sync that it starts.
inline SlotList<void(const Json&)> appOpen{"ServerHooks::appOpen", {"inviteFriends", "communityCollection"}};

/// The server's habit texts are in the profile. What this throws is reported as an invalid reply.
inline Slot<void()> habitsReceived{"ServerHooks::habitsReceived"};

} // namespace rummage::ServerHooks
