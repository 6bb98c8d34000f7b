// A team in the search results or among the suggested teams: its badge in its league's frame, its name and how full
// it is. A tap reads the team and opens its popup.
#pragma once

#include "app/windows/Params.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "features/teams/TeamRecords.h"

namespace rummage {

class TeamBadgeElement;
class Text;

class TeamListElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamListElement";

    /// A suggested team's row, with its highlight; `clickCallback` runs when its popup closes with the edit button.
    static Ref<TeamListElement> Create(
        Object& parent, const SearchTeamEntryResponse& team, Callback<> clickCallback, bool isSuggestedTeam);

    /// Points the row at a team; a recycled row follows it whole.
    void ConfigureCell(const SearchTeamEntryResponse& info, Callback<> clickCallback, const Params& params);
    void SetSuggestedTeam(bool isSuggested);

private:
    void OnCreate() override;
    void OnButtonClicked();
    void OnTeamInfoClosed(bool canceled);

    Callback<> m_clickCallback;
    Ref<Text> m_teamNameText;
    Ref<Text> m_membersAmountText;
    Ref<Object> m_activeBackground;
    Ref<TeamBadgeElement> m_badgeElement;
    SearchTeamEntryResponse m_teamDetails;
    Params m_params;
};

} // namespace rummage
