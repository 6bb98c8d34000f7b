// "teamsChooseBadge": every badge in a grid; a tap closes it with that "BadgeId".
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class TeamsChooseBadgePopup : public Popup {
protected:
    void OnInit() override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;
};

} // namespace rummage
