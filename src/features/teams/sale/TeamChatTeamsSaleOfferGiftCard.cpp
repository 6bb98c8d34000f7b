/*
 * Shows a sale gift in the chat from one of two sides: the buyer sees a countdown, a mate sees a
 * claim button, a claimed sign or a time-up sign. Init reads the entry and picks the state, and
 * Update then counts down and turns an unclaimed gift to time-up when its period ends. A tap only
 * passes the request id to the callback; whoever handles the claim calls AddLivesFromUserVisual
 * once it has gone through. m_claimIsActive guards both of these steps, and m_canResponse keeps a
 * claimed card from turning to time-up.
 */
#include "features/teams/sale/TeamChatTeamsSaleOfferGiftCard.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamRecords.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/TeamRow.h"
#include "features/teams/sale/TeamsSaleManager.h"
#include "profile/records/Reward.h"
#include "social/SeasonPassGoldenText.h"

namespace rummage {
namespace {

// Indexed by offer type, so the order matters: type 2 is GoldGift.
constexpr const char* GIFTS[] = {"BronzeGift", "SilverGift", "GoldGift"};

} // namespace

Ref<TeamChatTeamsSaleOfferGiftCard> TeamChatTeamsSaleOfferGiftCard::Create(
    Object& parent, const TeamChatReadEntryResponse& entry, ClickCallback clickCallback)
{
    const Ref<TeamChatTeamsSaleOfferGiftCard> card = CreateRow<TeamChatTeamsSaleOfferGiftCard>(parent);
    card->Init(entry, std::move(clickCallback));
    return card;
}

void TeamChatTeamsSaleOfferGiftCard::Init(const TeamChatReadEntryResponse& entry, ClickCallback clickCallback)
{
    const TeamChatMessageContentResponse& content = entry.msg_content;
    m_clickCallback = std::move(clickCallback);
    m_reqId = content.req_id;
    m_offerType = content.metadata.offer_type;
    m_unlimitedLivesAmount = content.metadata.unlimited_lives_amount;
    // The entry's time is in milliseconds. Dividing as a double keeps the fraction: 1500 becomes
    // 1.5 seconds, where whole-number division would give 1.
    m_created_time = DateTime::FromUnixSeconds(double(entry.created) / 1000);
    // The entry may still say that the gift is open after the player has claimed it, so the
    // locally recorded claim counts as well. A card rebuilt from such an entry then shows as
    // claimed.
    m_canResponse = content.can_response && !TeamsSaleManager::IsClaimedGift(m_reqId);
    m_rewardFeedback = Find<RewardReceiveFeedback>("RewardReceiveFeedback");
    if (!m_rewardFeedback)
        m_rewardFeedback = RewardReceiveFeedback::Create(object());
    // Runs before the gifts and containers are switched below, so the template's own active state
    // decides which buttons are heard.
    for (Button* button : object().GetAllInChildren<Button>()) {
        if (button->object().isActive())
            button->OnClick.Subscribe(this, &TeamChatTeamsSaleOfferGiftCard::OnButtonClicked);
    }

    // An offer type other than 1 or 2 falls back to the first gift, so exactly one picture is
    // always shown and the name below has a place to go: type 7 shows BronzeGift.
    const int kept = m_offerType == 1 || m_offerType == 2 ? m_offerType : 0;
    for (int gift = 0; gift < 3; ++gift)
        Bind(GIFTS[gift])->setActive(gift == kept);
    m_itsMe = entry.owner_light_id == TeamsManager::userLightId();
    Text& userName = *Bind<Text>(std::string(GIFTS[kept]) + "/UserNameText");
    userName.setRichText(false);
    userName.setText(entry.nick);
    SeasonPassGoldenText::Dress(userName, m_itsMe ? SeasonPassGoldenText::IsLocalPlayerGolden() : entry.season_pass);

    m_claimContainer = Bind("ClaimContainer");
    m_timeUpContainer = Bind("TimeUpContainer");
    m_claimedContainer = Bind("ClaimedContainer");
    m_meContainer = Bind("MeContainer");
    m_teamContainer = Bind("TeamContainer");
    m_meTimerText = Bind<Text>("MeContainer/TimerText");
    m_teamTimerText = Bind<Text>("TeamContainer/TimerText");
    m_claimButton = Bind("ClaimContainer/ClaimButton");
    // Several labels in the template can share this name, so all of them are written, not just the
    // first.
    for (Text* text : object().GetAllInChildren<Text>()) {
        if (text->name() == "TimeText")
            text->setText(TimeUtils::NormalizedUnlimitedTime(m_unlimitedLivesAmount));
    }

    const TimeSpan remaining = TeamsSaleManager::GetTimeRemainingToClaimRewardByTimeCreated(m_created_time);
    m_meContainer->setActive(m_itsMe);
    m_teamContainer->setActive(!m_itsMe);
    m_claimIsActive = !m_itsMe && m_canResponse && remaining > TimeSpan::ZERO;
    if (m_itsMe) {
        if (remaining <= TimeSpan::ZERO)
            m_meTimerText->setText(StringManager::GetString("teamsSaleTimeIsUpText"));
    } else {
        // Exactly one of the three containers is on for a mate. Claimed comes before time-up: a
        // gift already taken stays claimed after its period ends, while an open one with no time
        // left shows time-up.
        m_claimContainer->setActive(m_claimIsActive);
        m_claimedContainer->setActive(!m_canResponse);
        m_timeUpContainer->setActive(m_canResponse && remaining <= TimeSpan::ZERO);
    }
    // Set last, since Update uses the containers and timers bound above and must not run on them
    // while they are empty.
    m_hasInitialized = true;
}

void TeamChatTeamsSaleOfferGiftCard::Update()
{
    if (!m_hasInitialized)
        return;
    const TimeSpan remaining = TeamsSaleManager::GetTimeRemainingToClaimRewardByTimeCreated(m_created_time);
    if (m_itsMe && remaining <= TimeSpan::ZERO) {
        m_meTimerText->setText(StringManager::GetString("teamsSaleTimeIsUpText"));
        return;
    }
    // The period can end while the card is on screen. Clearing m_claimIsActive as well as hiding
    // the container makes a late tap do nothing.
    if (!m_itsMe && m_canResponse && remaining <= TimeSpan::ZERO) {
        m_claimIsActive = false;
        m_claimContainer->setActive(false);
        m_claimedContainer->setActive(false);
        m_timeUpContainer->setActive(true);
        return;
    }
    WriteTimer(remaining);
}

void TeamChatTeamsSaleOfferGiftCard::WriteTimer(TimeSpan remaining)
{
    // On a mate's claimed card neither container is active, so nothing is written even when the
    // remaining time has gone below zero.
    const std::string text = TimeUtils::FormatTimeSpanMedium(remaining);
    if (m_meContainer->isActive())
        m_meTimerText->setText(text);
    else if (m_claimContainer->isActive())
        m_teamTimerText->setText(text);
}

void TeamChatTeamsSaleOfferGiftCard::OnButtonClicked()
{
    // The tap changes nothing on the card. If the callback turns the claim down, the button stays
    // live and can be tapped again.
    if (m_claimIsActive && m_clickCallback)
        m_clickCallback(m_reqId, *this);
}

void TeamChatTeamsSaleOfferGiftCard::AddLivesFromUserVisual()
{
    if (m_itsMe || !m_claimIsActive)
        return;
    // Both flags fall together: the first makes a second tap or a second call do nothing, the
    // second stops Update from replacing the claimed sign with time-up later.
    m_claimIsActive = false;
    m_canResponse = false;
    m_claimContainer->setActive(false);
    m_claimedContainer->setActive(true);
    m_timeUpContainer->setActive(false);
    // This is only the show of the reward. The lives themselves are paid by ClaimTeamSaleReward
    // before it calls here.
    m_rewardFeedback->Animate({Reward(Reward::Type::UNLIMITED_LIFE, m_unlimitedLivesAmount, 0)}, {}, {}, 0.3f, 1,
        "TeamChatTeamsSaleOfferGift");
}

RectTransform& TeamChatTeamsSaleOfferGiftCard::helpButtonRectTransform() const
{
    return *m_claimButton->Get<RectTransform>();
}

} // namespace rummage
