// The results of won levels for the team (chest keys, community items) that the game server has not yet taken. Each
// is written in the save that keeps the win and leaves only once the server has answered that it took it.
#pragma once

#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

/// One result as the server is sent it; the server counts a repeat of its id once.
struct TeamResult {
    std::string id; ///< Made on the device, unique for the account.
    int gameMode = 0;
    int level = 0;
    int score = 0;
    int amount = 0; ///< Keys or community items.

    void List(Fields& fields);
};

class ProfileTeamResults final : public ProfileEntry {
public:
    std::vector<TeamResult> pending; ///< Oldest first.

private:
    void List(Fields& fields) override;
};

} // namespace rummage
