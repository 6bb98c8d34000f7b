// The analytics event "teamActivity": what the player does with teams. Every report carries the same parameters,
// built at the moment of reporting; a report differs only in its action, the team that its fields come from, and the
// few parameters that it leaves out or sets otherwise.
//
//     TeamActivity::OfMyTeam("ask").WithRequest(reqId).Report();
#pragma once

#include "features/teams/TeamRecords.h"

#include <optional>
#include <string>

namespace rummage {

class Json;

struct TeamActivity {
    /// The player's own team, its id as the profile holds it: ask, help, teamSaleClaim, chat, create, kick, left.
    static TeamActivity OfMyTeam(std::string action);
    /// The team last read by its id, which the player has just joined.
    static TeamActivity OfJoinedTeam();
    /// A team that the player has left, as it was remembered before.
    static TeamActivity OfLeftTeam(const ReadTeamResponse& team);

    TeamActivity& WithRequest(int reqId);
    /// An answer to a join request that turned it down: no openness, and not approved.
    TeamActivity& AsDeclined();
    /// A report that leaves out the two totals of lives.
    TeamActivity& WithoutLifeTotals();

    /// The parameters, in their order.
    Json Parameters() const;
    void Report() const;

    std::string action;
    ReadTeamResponse team;
    std::optional<int> requestId;
    std::optional<bool> isTeamPublic;
    bool isUserApprove = true;
    bool hasLifeTotals = true;
};

} // namespace rummage
