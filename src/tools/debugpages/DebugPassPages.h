// The pages of the two passes: the season pass with its tokens, its start, its secret bonus and its six missions, and
// the weekly level pass. Both keep nothing between builds: what a row shows is read from the pass when it is built.
#pragma once

#include "profile/passes/ProfileMissions.h"
#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugSeasonPassPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Season Pass"; }
    std::set<std::string> keywords() const override { return {"Season", "pass", "missions", "tokens"}; }

    /// "-" for an empty slot; else the description of the mission's kind, or its text form for an unknown kind.
    static std::string GetMissionText(const SeasonPassMission& mission);

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateStatusRows(Object& parent);
    void CreateStartRows(Object& parent);
    void CreateJumpRows(Object& parent);
    void CreateMissionsRows(Object& parent);
    void CreateSecretBonusRows(Object& parent);
    /// The rows of the mission in `slot`, under `header`.
    void CreateMissionDebugControls(Object& parent, const std::string& header, int slot);

    /// Clears the season and moves the clock to where the season of `visualEventId` starts; 0 stands for none.
    void SetPassStartFromSelection(int visualEventId);
};

class DebugLevelPassPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Level Pass"; }

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateStatusRows(Object& parent);
    void CreateJumpRows(Object& parent);
};

} // namespace rummage
