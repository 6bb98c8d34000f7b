// The popup "teamsInfo": one team as TeamsManager last read it, with its members. It offers a stranger to join or to
// ask to join, a member to leave, and the owner to edit. It closes confirmed only from the edit button.
#pragma once

#include "app/windows/Popup.h"
#include "engine/core/Event.h"

namespace rummage {

class TeamBadgeElement;
class Text;
class TeamMemberListElement;

class TeamsInfoPopup : public Popup {
public:
    /// The player has joined an open team from here, and the popup has closed.
    static inline Event<> OnJoinTeamSuccessAndClosePopup;

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    void FillDetails();
    void BuildMembers();
    void RefreshJoinStatus(bool forcePendingStatus);
    void Join();
    void TryToJoinToTeam();
    void OnJoinAnswer(bool success, int code);
    void ShowPendingToast(std::string_view text);
    void HideMemberMenusBut(const TeamMemberListElement* keep);

    Ref<TeamBadgeElement> m_teamBadgeElement;
    bool m_isAdmin = false;
    bool m_isMember = false;
    bool m_isPrivateTeam = false;
};

} // namespace rummage
