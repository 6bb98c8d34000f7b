// The popup "publicPlayerProfile": a player's picture, name, level, medals, team, standing in the team and badges,
// from the parameter "profile" (a PublicPlayerProfile). On the player's own it offers the profile editor.
#pragma once

#include "app/windows/Popup.h"
#include "social/profiles/PublicPlayerProfile.h"

namespace rummage {

class PublicPlayerProfilePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;

    void ShowPlayer();
    void ShowTeam();
    void ShowBadges();

    PublicPlayerProfile m_profile;
    bool m_isOwn = false;
};

} // namespace rummage
