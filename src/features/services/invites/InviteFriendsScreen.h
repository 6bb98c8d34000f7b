// The screen "inviteFriendsScreen": the ten tiers, and the button that shares the player's link.
// It opens with one reward overlay for each friend who has joined since the last visit.
#pragma once

#include "engine/core/Event.h"
#include "home/FadingScreen.h"

#include <vector>

namespace rummage {

class InviteFriendsCard;
class TutorialOverlay;

class InviteFriendsScreen : public FadingScreen {
public:
    static constexpr std::string_view NAME = "inviteFriendsScreen";

    /// Raised with 1 each time the player starts a share of the invitation link.
    static inline Event<int> OnInviteFriendsShareLink;

    bool IsInputEnabled() const override;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& button) override;
    void Update() override;
    float holdSeconds() const override;
    void RefreshVisual() override { ScrollToLastFriend(); }
    void OnArrived() override { StartCoroutine(GreetNewFriends()); }

    /// One reward overlay for each friend who has joined since the last visit, and then the screen is idle.
    Coroutine GreetNewFriends();
    void ScrollToLastFriend();
    void RefreshCards();
    void RefreshDoubleRewardLook();
    void PlayNextReward();

    void Invite();
    void OnOwnCodeReceived(int code);
    void Share();
    void OnInviteLinkGenerated(bool success, const std::string& link);

    bool m_isRewardShowing = false;
    bool m_isDoubleRewardShown = false;
    std::vector<Ref<InviteFriendsCard>> m_friendsCards;
    Ref<TutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
