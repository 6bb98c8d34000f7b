// What the game server tells of a player to everyone: the record that the popup "publicPlayerProfile" shows.
#pragma once

#include "engine/values/DateTime.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rummage {

class Json;

struct PublicPlayerProfile {
    /// From the data of a reply; none when it is no record.
    static std::optional<PublicPlayerProfile> FromReply(int userLightId, const Json& data);

    int userLightId = 0;
    std::string nickname; ///< As the player typed it: show it literally.
    /// Medals of this season.
    int trophies = 0;
    /// The level the player is on, counted from 1.
    int level = 1;
    int avatarId = 0;
    /// 0 when the player never chose one: the catalogue's first.
    int frameId = 0;
    std::string avatarUrl;
    /// The player holds the premium season pass, which gilds the name.
    bool hasPremiumPass = false;
    /// Empty without a team.
    std::string teamName;
    int teamBadge = 0;
    /// When the account was made; none when the server did not say.
    std::optional<DateTime> memberSince;
    int helpSent = 0;
    int helpReceived = 0;
    int firstTimeWins = 0;
    /// Achievement badges as the server keeps them: a counter's key and how many of its tiers are completed.
    std::vector<std::pair<std::string, int>> badges;
};

} // namespace rummage
