// The team chest as the game server answers for it: the team's goal and keys in one weekly window, and each member's
// share. A member that a reply lacks leaves its field at zero, empty or false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Json;

struct TeamChestMember {
    int user_light_id = 0;
    std::string nick; ///< As the player wrote it: shown literally.
    int avatar = 0;
    int frame = 0;
    bool season_pass = false;
    int keys = 0;
};

/// What "team/chest/status_v6" and "team/chest/history_v6" answer.
struct TeamChestResponse {
    int chest_goal = 0;
    int chest_collected = 0;
    int64_t start_time = 0; ///< Unix milliseconds.
    int64_t end_time = 0;   ///< Unix milliseconds.
    std::vector<TeamChestMember> members;

    /// None for data that is no chest.
    static std::optional<TeamChestResponse> From(const Json& data);
    /// The members, most keys first; ties keep the server's order.
    std::vector<TeamChestMember> MembersByKeys() const;
    /// The place of that light id among MembersByKeys, from 1; 0 when it is not there.
    int RankOf(int userLightId) const;
    /// The member of that light id, or null.
    const TeamChestMember* Member(int userLightId) const;
};

} // namespace rummage
