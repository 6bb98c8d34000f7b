// A member of a team: rank, avatar, name, level or weekly wins, lives given, the leader's and the blocked sign, and a
// menu to block, unblock or kick. What it offers depends on whether the player is in the team and owns it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "features/teams/TeamRecords.h"

namespace rummage {

class PlayerAvatarElement;
class RectTransform;
class Text;

class TeamMemberListElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamMemberListElement";

    struct Shown {
        int visualRank = 0; ///< From 1; 0 or less shows no rank mark.
        bool isTeamOwner = false;
        bool doIOwnTheTeam = false;
        bool isFromTeamsPanel = false;
    };

    /// `visibleBoundary` is the list's view, out of which the menu closes; `onMenuOpened` hears each opening.
    static Ref<TeamMemberListElement> Create(Object& parent, const TeamMemberEntry& member, Shown shown,
        RectTransform& visibleBoundary, float scale, Callback<TeamMemberListElement&> onMenuOpened);

    /// Points the row at another member.
    void UpdateTabDetails(const TeamMemberEntry& member, Shown shown);
    /// Shows the weekly wins in place of the level.
    void SetShowWins(bool showWins);
    void HideActionOptions();
    bool isMenuOpen() const;
    const TeamMemberEntry& member() const { return m_memberDetails; }

private:
    void OnCreate() override;
    void Update() override;
    void RefreshElement(Shown shown);
    void RefreshButtons();
    /// The name takes no more room than it needs, up to the template's width, so the signs stand right after it.
    void FitName();
    void OnButtonClicked(const std::string& name);
    void ToggleMenu();
    bool IsInMyTeam() const;

    TeamMemberEntry m_memberDetails;
    bool m_doIOwnTheTeam = false;
    bool m_isBlocked = false;
    bool m_itsMyTeam = false;
    Ref<RectTransform> m_visibleBoundary;
    Callback<TeamMemberListElement&> m_memberButtonCB;
    Ref<Text> m_memberNameText;
    float m_nameMaxWidth = 0; ///< Canvas units.
    Ref<PlayerAvatarElement> m_playerAvatar;
    Ref<Object> m_actionOptions;
};

} // namespace rummage
