/*
 * Fills one friend's card from the rewards of that tier and from the count of rewarded friends.
 * Create binds the parts that stay the same, while Refresh sets all that depends on progress or on
 * doubling, so it must be called after either changes. Update and the click handler work together
 * through m_didTouchStopTooltip to make the present open and shut its list.
 */
#include "features/services/invites/InviteFriendsCard.h"

#include "app/strings/StringManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "features/services/invites/InviteFriendsManager.h"

namespace rummage {
namespace {

/// The first few have ordinals of their own.
constexpr int NAMED_FRIENDS = 3;

std::string Title(int friendNumber)
{
    // Friend 3 takes the text "inviteFriendsCardTitleItem3"; friend 4 takes the shared
    // "inviteFriendsCardTitle" with 4 filled in.
    return friendNumber <= NAMED_FRIENDS
        ? StringManager::GetString(fmt::format("inviteFriendsCardTitleItem{}", friendNumber))
        : StringManager::FormatString("inviteFriendsCardTitle", friendNumber);
}

} // namespace

Ref<InviteFriendsCard> InviteFriendsCard::Create(Object& parent, int friendNumber)
{
    const auto card = Templates::Instantiate<InviteFriendsCard>("InviteFriendsCard", parent);
    card->Init(friendNumber);
    return card;
}

void InviteFriendsCard::Init(int friendNumber)
{
    m_friendNumber = friendNumber;
    m_tooltipRewards = Bind<TooltipRewards>("TooltipRewards");
    Bind<Text>("Number")->setText(std::to_string(friendNumber));
    Bind<Button>("PresentIcon")->OnClick.Subscribe(this, &InviteFriendsCard::OnPrizeBoxClicked);
}

void InviteFriendsCard::Refresh()
{
    m_tooltipRewards->Stop();
    const std::vector<Reward> rewards = InviteFriendsManager::GetRewards(m_friendNumber);
    // Two rewards still lie open on the card; a third wraps them all.
    const bool isWrapped = rewards.size() > MAX_UI_PRIZES;
    if (isWrapped)
        m_tooltipRewards->Init(rewards);
    else
        RewardElement::FillAll(*Bind("PrizeContainer"), "RewardElement0{0}", MAX_UI_PRIZES, rewards);

    // Tiers are rewarded in order, so a count is enough: with 3 friends rewarded, cards 1 to 3 are
    // collected and card 4 is not.
    const bool isCollected = InviteFriendsManager::rewardedFriends() >= m_friendNumber;
    Bind<Text>("TitleText")->setText(Title(m_friendNumber));
    Bind("DoubleContainer")->setActive(!isCollected && InviteFriendsManager::IsDoubleRewardState());
    Bind("PrizeCollected")->setActive(isCollected);
    Bind("PrizeContainer")->setActive(!isWrapped);
    Bind("PresentIcon")->setActive(isWrapped);
    Bind<Button>("PresentIcon")->setComponentEnabled(!isCollected);
}

void InviteFriendsCard::Update()
{
    if (!Input::hasTouchBegun())
        return;
    // Remembered before the stop, because by the click the tooltip no longer plays. A tap on the
    // present with its list open sets this to true, and the click leaves the list shut; the next
    // tap finds it false and opens the list.
    m_didTouchStopTooltip = m_tooltipRewards->isPlaying();
    m_tooltipRewards->Stop();
}

void InviteFriendsCard::OnPrizeBoxClicked()
{
    if (!m_didTouchStopTooltip)
        m_tooltipRewards->Animate();
}

} // namespace rummage
