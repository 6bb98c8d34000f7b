/*
 * Keeps the button's look in step with the doubling of rewards. Init binds both containers and
 * picks one, and Update compares the live state with the remembered one each time it runs. The
 * remembered state also chooses the button's priority, so look and priority change together.
 */
#include "features/services/invites/InviteFriendsButton.h"

#include "base/Clock.h"
#include "engine/scene/Object.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "home/HomePanel.h"

namespace rummage {

void InviteFriendsButton::Init()
{
    HomePanelButtonBase::Init();
    m_regularContainer = Bind("InviteFriendsContainer");
    m_doubleRewardsContainer = Bind("InviteFriendsDoubleContainer");
    m_text = Bind("Text");
    ShowDoubleState(InviteFriendsManager::IsDoubleRewardState());
}

void InviteFriendsButton::Update()
{
    HomePanelButtonBase::Update();
    // The two states are known to differ here, so flipping the remembered one is enough, and the
    // containers are touched only on a change.
    if (InviteFriendsManager::IsDoubleRewardState() != m_isInDoubleState)
        ShowDoubleState(!m_isInDoubleState);
}

void InviteFriendsButton::ShowDoubleState(bool isDouble)
{
    m_isInDoubleState = isDouble;
    m_regularContainer->setActive(!isDouble);
    m_doubleRewardsContainer->setActive(isDouble);
}

void InviteFriendsButton::Refresh()
{
    // Refresh alone switches the text, so a clock that becomes ready shows it at the next refresh.
    m_text->setActive(!isLocked() && Clock::isReady());
    RefreshGameObject();
}

void InviteFriendsButton::OnClicked()
{
    InviteFriendsManager::HandleScreen();
    panel().MoveToScreen("inviteFriends");
}

int InviteFriendsButton::unlockLevel() const
{
    return InviteFriendsManager::unlockLevel();
}

int InviteFriendsButton::priority() const
{
    return GetButtonPriority(m_isInDoubleState ? "INVITE_FRIENDS_DOUBLE_REWARDS" : "INVITE_FRIENDS");
}

bool InviteFriendsButton::forceHideNotification() const
{
    return isGoingToShowPopupOrScreen() || InviteFriendsManager::IsGoingToShowPopup();
}

} // namespace rummage
