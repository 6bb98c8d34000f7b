// The screen "inviteFriendsScreen": the ten tiers, and the button that shares the player's link.
// It opens with one reward overlay for each friend who has joined since the last visit.
#pragma once

#include "app/windows/Screen.h"

#include <vector>

namespace rummage {

class InviteFriendsCard;
class TutorialOverlay;

class InviteFriendsScreen : public Screen {
public:
    static constexpr std::string_view NAME = "inviteFriendsScreen";

    bool IsInputEnabled() const override;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnEnable() override;
    void OnButtonClicked(const std::string& button) override;
    void Update() override;

    Coroutine Enter();
    void Leave();
    void ScrollToLastFriend();
    void RefreshCards();
    void RefreshDoubleRewardLook();
    void PlayNextReward();

    void Invite();
    void OnOwnCodeReceived(int code);
    void Share();
    void OnInviteLinkGenerated(bool success, const std::string& link);

    bool m_isIdle = false;
    bool m_isRewardShowing = false;
    bool m_isDoubleRewardShown = false;
    std::vector<Ref<InviteFriendsCard>> m_friendsCards;
    Ref<TutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
