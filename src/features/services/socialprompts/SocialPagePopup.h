// The popups "facebookLikeUs" and "instagramFollowUsPopup": the page, and what its first visit pays. Its template
// names the page's manager: <SocialPagePopup manager="FacebookLikeUsManager">.
#pragma once

#include "app/windows/Popup.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class SocialPageManager;

class SocialPagePopup : public Popup {
    void ReadProperties(Properties& properties) override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& button) override;

    Ref<SocialPageManager> m_page;
    /// What the visit pays, drawn when it shows so that the player is paid what was shown.
    std::vector<Reward> m_rewards;
};

} // namespace rummage
