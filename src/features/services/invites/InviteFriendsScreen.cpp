/*
 * Runs the invitations' screen: it hands out waiting gifts, keeps ten cards up to date and shares
 * the player's link. GreetNewFriends plays one gift at a time through PlayNextReward, waiting on
 * m_isRewardShowing, and goes idle only when none is left. An invitation passes from Invite
 * through the player's own code, fetched if the profile lacks it, to Share and then to
 * OnInviteLinkGenerated, with the busy overlay up until sharing ends or an error is shown. Update
 * watches for the doubling to start or stop.
 */
#include "features/services/invites/InviteFriendsScreen.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/attribution/AppsFlyerInitializer.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerReply.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "features/events/common/Countdown.h"
#include "features/services/invites/InviteFriendsCard.h"
#include "features/services/invites/InviteFriendsManager.h"
#include "level/tutorials/TutorialOverlay.h"
#include "platform/ShareService.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"

#include <algorithm>
#include <limits>

namespace rummage {
namespace {

constexpr float BEFORE_FADE_DELAY = 0.1f;
constexpr float BEFORE_FIRST_REWARD_DELAY = 0.2f;
constexpr float BEFORE_REWARD_DELAY = 0.55f;

const std::string& OwnCode()
{
    return Profile::instance().server().affiliateId;
}

void ShowServerError()
{
    // Both ways an invitation can fail, a missing code and a link that was not made, end here, so
    // the busy overlay that Invite put up has to come down first.
    BusyOverlay::instance().Hide();
    PopupManager::instance().Show("serverResponse", {},
        {{"title", StringManager::GetString("serverTitleMessageOops")},
            {"body", StringManager::GetString("serverBodyMessageOops")},
            {"confirm", StringManager::GetString("teamsMessageOK")}});
}

} // namespace

void InviteFriendsScreen::OnInit()
{
    m_tutorialOverlay = Bind<TutorialOverlay>("InviteFriendsTutorialOverlay");
    m_tutorialOverlay->Init();
    // Cards are made in the order of their friends, so friend 1 is at index 0; ScrollToLastFriend
    // relies on this.
    for (int number = 1; number <= InviteFriendsManager::MAX_FRIENDS_TO_INVITE; ++number)
        m_friendsCards.push_back(InviteFriendsCard::Create(*Bind("ElementContainer"), number));
    AppsFlyerInitializer::OnInviteLinkGenerated.Subscribe(this, &InviteFriendsScreen::OnInviteLinkGenerated);
}

void InviteFriendsScreen::OnShow(const Params& params)
{
    Time::setTimeScale(1);
    Application::setRenderInterval(1);
    RefreshDoubleRewardLook();
    FadingScreen::OnShow(params);
}

float InviteFriendsScreen::holdSeconds() const
{
    return BEFORE_FADE_DELAY;
}

Coroutine InviteFriendsScreen::GreetNewFriends()
{
    for (float delay = BEFORE_FIRST_REWARD_DELAY; InviteFriendsManager::instance().isNewFriendJoined();
         delay = BEFORE_REWARD_DELAY) {
        co_await WaitUnscaledSeconds(delay);
        PlayNextReward();
        co_await WaitUntil([&] { return !m_isRewardShowing; });
        RefreshCards();
    }
    BecomeIdle();
    // With all ten tiers rewarded there is nothing left to invite for, so the screen closes by
    // itself.
    if (!InviteFriendsManager::isValid())
        FadeOutHome();
}

void InviteFriendsScreen::Update()
{
    // The doubling can start or end while the screen is open; comparing with the look last shown
    // keeps the cards from being refreshed on every update.
    if (m_isDoubleRewardShown != InviteFriendsManager::IsDoubleRewardState())
        RefreshDoubleRewardLook();
    FadingScreen::Update();
}

bool InviteFriendsScreen::IsInputEnabled() const
{
    return FadingScreen::IsInputEnabled() && !m_tutorialOverlay->IsShowing()
        && !AdvertisingManager::instance().fullScreenAdShowing();
}

void InviteFriendsScreen::OnButtonClicked(const std::string& button)
{
    if (!IsInputEnabled())
        return;
    if (button == "InviteButton")
        Invite();
    else if (button == "InfoButton")
        m_tutorialOverlay->Animate();
    else if (button == "CloseButton")
        FadeOutHome();
}

void InviteFriendsScreen::ScrollToLastFriend()
{
    // The clamp keeps the index within the cards: no friends gives card 1 at index 0, and 14
    // friends give card 10 at index 9.
    const int number = std::clamp(
        InviteFriendsManager::instance().currTotalAffiliated(), 1, InviteFriendsManager::MAX_FRIENDS_TO_INVITE);
    Bind<ScrollView>("ScrollView")->CenterOn(*m_friendsCards[number - 1]->object().Get<RectTransform>());
}

void InviteFriendsScreen::RefreshCards()
{
    for (const Ref<InviteFriendsCard>& card : m_friendsCards)
        card->Refresh();
}

void InviteFriendsScreen::RefreshDoubleRewardLook()
{
    m_isDoubleRewardShown = InviteFriendsManager::IsDoubleRewardState();
    Bind("TitleContainer")->setActive(!m_isDoubleRewardShown);
    Bind("TitleDoubleContainer")->setActive(m_isDoubleRewardShown);
    // The plain title takes the double one's place as soon as the doubling ends.
    Bind<Countdown>("TimerText")->Follow([shown = m_isDoubleRewardShown] {
        return shown ? std::optional(InviteFriendsManager::doubleRewardTimeRemaining()) : std::nullopt;
    });
    // The cards carry a double mark of their own, which has to change along with the title.
    RefreshCards();
}

void InviteFriendsScreen::PlayNextReward()
{
    // The next gift is always for the friend after the last rewarded: with 3 rewarded it is tier
    // 4.
    const int number = InviteFriendsManager::rewardedFriends() + 1;
    std::vector<Reward> rewards = InviteFriendsManager::GetRewards(number);
    if (InviteFriendsManager::IsDoubleRewardState()) {
        // Halving the limit first keeps the product within an int: 50 becomes 100, while an amount
        // above half the maximum is cut to that half and then doubled. The cards go on showing the
        // plain amounts, as GetRewards does not double.
        for (Reward& reward : rewards)
            reward.amount = 2 * std::min(reward.amount, std::numeric_limits<int>::max() / 2);
    }
    const bool isWrapped = rewards.size() > InviteFriendsCard::MAX_UI_PRIZES;
    const auto overlay = RewardOverlay::Create(
        *Bind("RewardOverlays"), isWrapped ? RewardOverlay::INVITE_FRIENDS : RewardOverlay::GENERIC);
    // At the claim, so that a game that ends with the gift unopened offers it again. An empty tier has no claim.
    const auto countFriend = [number] {
        if (InviteFriendsManager::rewardedFriends() < number)
            InviteFriendsManager::OnGiftCollected();
    };
    // The friend is counted before the flag falls. GreetNewFriends wakes on the flag and compares
    // the counts again, and an uncounted friend would have the same gift played twice.
    const auto onEnd = [this, overlay, countFriend] {
        countFriend();
        overlay->object().Destroy();
        m_isRewardShowing = false;
    };
    // Set before the overlay starts; set afterwards, it could overwrite an end that came during
    // Animate and leave GreetNewFriends waiting for good.
    m_isRewardShowing = true;
    overlay->Animate(std::move(rewards),
        {.rewardName = "inviteFriends",
            .endCallback = {this, onEnd},
            .addedParameters = Json::Object({{"challengeAction", fmt::format("tier{}", number)}}),
            .showFeedback = false,
            .executeCBBeforeFeedback = true,
            .titleText = StringManager::GetString("rewardOverlayInviteFriendsTitle"),
            .subtitleText = StringManager::GetString("rewardOverlayDefaultSubtitle"),
            .afterClaimCallback = {this, countFriend}});
}

void InviteFriendsScreen::Invite()
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", "inviteFriendLink"}, {"uiLocation", name()}}));
    BusyOverlay::instance().Show(*this);
    // The code is kept in the profile once fetched, so later invitations go straight to sharing.
    if (OwnCode().empty())
        InviteFriendsManager::instance().AffiliateMe({this, &InviteFriendsScreen::OnOwnCodeReceived});
    else
        Share();
}

void InviteFriendsScreen::OnOwnCodeReceived(int code)
{
    // A link without the code would count for nobody.
    if (ResultCode::IsSuccess(code) && !OwnCode().empty())
        Share();
    else
        ShowServerError();
}

void InviteFriendsScreen::Share()
{
    // Raised before the link is made, so it tells of an attempt to share, even one whose link then
    // fails.
    OnInviteFriendsShareLink.Raise(1);
    AppsFlyerInitializer::instance().GenerateAppsFlyerLink(Json::Object({{"deep_link_sub1", OwnCode()}}));
}

void InviteFriendsScreen::OnInviteLinkGenerated(bool success, const std::string& link)
{
    if (!success)
        return ShowServerError();
    // The overlay comes down and the event is reported whatever the outcome; only a copied link
    // gets the toast, which tells the player where the link went.
    const auto onShared = [this, link](ShareService::Outcome outcome) {
        BusyOverlay::instance().Hide();
        AnalyticsManager::ReportEvent("inviteFriends", Json::Object({{"linkid", link}}));
        if (outcome == ShareService::Outcome::COPIED)
            Bind<Animator>("CopiedToast")->Play("Show");
    };
    const std::string text = StringManager::GetString("inviteFriendsShareText");
    // The no-break tags are markup for the game's own texts and would appear as plain characters
    // in a shared message.
    ShareService::current().Share(link, Replace(Replace(text, "<NOBR>", ""), "</NOBR>", ""), {this, onShared});
}

} // namespace rummage
