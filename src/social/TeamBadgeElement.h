// A team's emblem: a badge of JSON/TeamBadges.json on the shield of its league. The piece is <TeamBadge size="120"/>.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class TeamBadgeElement : public Component {
public:
    /// Badge ids run from 1 to this.
    static constexpr int MAX_BADGES = 110;

    void Init(int badge, int league);
    // A value under 1 shows the first picture. One with no picture hides that part, and the id stays as it was.
    void ChangeBadge(int badge);
    void ChangeLeague(int league);

    int badgeId() const { return m_badgeId; }
    int leagueId() const { return m_leagueId; }

private:
    bool ShowIfExists(std::string_view part, const std::string& picture);

    int m_badgeId = 0;
    int m_leagueId = 0;
};

} // namespace rummage
