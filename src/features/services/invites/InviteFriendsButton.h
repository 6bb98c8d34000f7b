// The invitations' button on the home screen, which wears its double look while friends' rewards are doubled and
// leads to the invitations' screen. It stays away, though its look and clicks are wired: no feature calls for it yet.
#pragma once

#include "home/buttons/HomePanelButtonBase.h"

namespace rummage {

class InviteFriendsButton : public HomePanelButtonBase {
public:
    void Init() override;
    /// Its "Text" only shows on an unlocked button while the server's clock is ready.
    void Refresh() override;
    bool isFeatureActive() const override { return false; }
    void OnClicked() override;
    int unlockLevel() const override;
    int priority() const override;
    bool forceHideNotification() const override;

protected:
    std::string_view idleClip() const override { return "InviteFriendsIconIdle"; }
    std::string_view tagName() const override { return "Text"; }

private:
    void Update() override;
    void ShowDoubleState(bool isDouble);

    bool m_isInDoubleState = false;
    Ref<Object> m_regularContainer;
    Ref<Object> m_doubleRewardsContainer;
    Ref<Object> m_text;
};

} // namespace rummage
