// The pages of the team features: the league, the player's server identity and the weekly teams sale.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugToggleGroupControl;

class DebugTeamChestPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Team Chest"; }
    std::set<std::string> keywords() const override { return {"team chest", "keys", "mission", "heist"}; }

protected:
    void CreateControls(Object& parent) override;

private:
    void CreateKeyRows(Object& parent);
    void CreateProgressRows(Object& parent);
    /// The picker of one slot's mission under its header.
    DebugToggleGroupControl* CreateMissionChoice(Object& parent, int slot, const std::string& header);
    static void CreateWeightRows(Object& parent);

    Ref<DebugToggleGroupControl> m_toggleGroupNormal;
    Ref<DebugToggleGroupControl> m_toggleGroupHard;
    Ref<DebugToggleGroupControl> m_toggleGroupVeryHard;
};

class DebugTeamLeaguePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Team League"; }
    std::set<std::string> keywords() const override { return {"team league", "league", "thresholds"}; }

protected:
    void CreateControls(Object& parent) override;
};

class DebugTeamsPopup : public DebugPopupBase {
public:
    /// How much of the server token the page shows and copies: its end, enough to tell two apart.
    static constexpr size_t SHOWN_TOKEN_LENGTH = 4;

    std::string title() const override { return "Teams"; }
    std::set<std::string> keywords() const override { return {"server", "token", "user id", "friendly id", "team id"}; }

    /// The last SHOWN_TOKEN_LENGTH characters of `token`; empty stays empty.
    static std::string ShownToken(const std::string& token);

protected:
    void CreateControls(Object& parent) override;

private:
    /// Throws the account away and asks for a new one; the answers land in the profile and the managers.
    void ResetToken();
};

class DebugTeamsSalePopup : public DebugPopupBase {
public:
    std::string title() const override { return "Teams Sale"; }

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
