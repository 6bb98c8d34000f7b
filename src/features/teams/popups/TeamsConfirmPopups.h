// The confirmations of a change of membership: leaving the team, removing a member, and leaving it for another.
// Each asks the server only after "YesButton", behind the busy overlay, and closes on the answer.
#pragma once

#include "app/windows/Popup.h"
#include "features/teams/TeamRecords.h"

namespace rummage {

/// "teamsSureLeaveTeam": confirmed once the team has been left; a failure closes it cancelled and says so.
class TeamsSureLeaveTeamPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    void OnLeaveAnswer(bool success, const ReadTeamResponse& former);
};

/// "teamsSureKickMember", with "uid" and "nickname": confirmed once the member is out.
class TeamsSureKickMemberPopup : public Popup {
protected:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    int m_idToKick = 0;
};

/// "teamsChange": the player's team beside the shown one, and the move from the first to the second.
class TeamsChangePopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKeyUnlessBusy(); }
    void OnButtonClicked(const std::string& name) override;

private:
    void OnJoinAnswer(bool success);
};

} // namespace rummage
