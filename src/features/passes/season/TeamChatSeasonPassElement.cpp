/*
 * Builds one chat row from a server entry and decides once, in Init, whether it is shown as the
 * buyer's or as a mate's. That choice picks the container, the amount and whether a claim is
 * offered. A tap then goes through the callback given at creation, and only an accepted claim
 * withdraws the button.
 */
#include "features/passes/season/TeamChatSeasonPassElement.h"

#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/teams/TeamRecords.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/TeamRow.h"
#include "social/SeasonPassGoldenText.h"

#include <string>

namespace rummage {

Ref<TeamChatSeasonPassElement> TeamChatSeasonPassElement::Create(
    Object& parent, const TeamChatReadEntryResponse& entry, bool joinedBeforeCreation, ClickCallback clickCallback)
{
    const Ref<TeamChatSeasonPassElement> row = CreateRow<TeamChatSeasonPassElement>(parent);
    row->Init(entry, joinedBeforeCreation, std::move(clickCallback));
    return row;
}

void TeamChatSeasonPassElement::Init(
    const TeamChatReadEntryResponse& entry, bool joinedBeforeCreation, ClickCallback clickCallback)
{
    const TeamChatMessageContentResponse& content = entry.msg_content;
    m_clickCallback = std::move(clickCallback);
    m_reqId = content.req_id;
    // The entry's time is in milliseconds, so 1500 becomes 1.5 seconds.
    m_created = DateTime::FromUnixSeconds(double(entry.created) / 1000);
    m_itsMe = entry.owner_light_id == TeamsManager::userLightId();
    // Runs before the containers and the claim button are switched below, so the state that the
    // template gives each button decides whether it is heard.
    for (Button* button : object().GetAllInChildren<Button>()) {
        if (button->object().isActive())
            button->OnClick.Subscribe(this, &TeamChatSeasonPassElement::OnButtonClicked);
    }
    m_meContainer = Bind("MeContainer");
    m_teamContainer = Bind("TeamContainer");
    m_meCoinsAmountText = Bind<Text>("MeContainer/AmountText");
    m_teamCoinsAmountText = Bind<Text>("TeamContainer/AmountText");
    m_claimButton = Bind("ClaimButton");

    // A mate who joined after the purchase was never meant to share in it.
    const bool isOwnersView = m_itsMe || !joinedBeforeCreation;
    m_meContainer->setActive(isOwnersView);
    m_teamContainer->setActive(!isOwnersView);
    if (isOwnersView) {
        // The buyer's side shows the sum over all claims: four received make 20 coins.
        m_meCoinsAmountText->setText(std::to_string(COINS_PER_CLAIM * content.received));
    } else {
        m_teamCoinsAmountText->setText(std::to_string(COINS_PER_CLAIM));
        // Set only in this branch, so the owner's view keeps the default of false and its claim
        // button stays hidden. The local record rules out a gift already claimed even if the entry
        // still allows a response.
        m_canClaim = content.can_response && !SeasonPassManager::instance().IsClaimedChatGift(m_reqId);
    }
    m_claimButton->setActive(m_canClaim);

    Text& name = *Bind<Text>("NameText");
    // Turned off before the nick is handed over, since rich text would read tags in it as markup.
    name.setRichText(false);
    SeasonPassGoldenText::Dress(name, entry.nick, true);
}

Vec3 TeamChatSeasonPassElement::GetCoinsObjectPosition() const
{
    return m_teamCoinsAmountText->object().position();
}

void TeamChatSeasonPassElement::OnButtonClicked()
{
    // A tap the chat could not take leaves the claim offered.
    if (!m_canClaim || !m_clickCallback || !m_clickCallback(m_reqId, *this))
        return;
    m_canClaim = false;
    m_claimButton->setActive(false);
}

} // namespace rummage
