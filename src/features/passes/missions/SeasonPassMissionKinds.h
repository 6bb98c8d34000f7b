// The seventeen kinds of season mission: the text that describes each, and whether one may be drawn now.
#pragma once

#include "profile/passes/ProfileMissions.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace rummage {

struct SeasonPassMissionKind {
    std::string_view name;
    /// Its description, with the mission's amount as {0}.
    std::string_view descriptionId;
    /// Whether a mission of this kind may be drawn now; always when empty.
    std::function<bool(const SeasonPassMission&)> requirement{};

    bool GetMissionRequirement(const SeasonPassMission& mission) const { return !requirement || requirement(mission); }
    std::string GetDescText(const SeasonPassMission& mission) const;
};

/// In the order in which the board registers them.
std::span<const SeasonPassMissionKind> SeasonPassMissionKinds();
/// The kind of that name, or null.
const SeasonPassMissionKind* FindSeasonPassMissionKind(std::string_view name);

} // namespace rummage
