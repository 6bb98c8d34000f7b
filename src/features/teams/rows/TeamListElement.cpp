/*
 * Draws one team as a row and opens its popup on a tap. A row is either built through Create or
 * reused by a recycling list, and both ways fill it through ConfigureCell. A tap first reads the
 * full team from the server, since "teamsInfo" shows what TeamsManager last read.
 */
#include "features/teams/rows/TeamListElement.h"

#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/TeamRow.h"
#include "social/TeamBadgeElement.h"

namespace rummage {

Ref<TeamListElement> TeamListElement::Create(
    Object& parent, const SearchTeamEntryResponse& team, Callback<> clickCallback, bool isSuggestedTeam)
{
    // CreateRow comes first because ConfigureCell writes to the elements that OnCreate binds.
    const Ref<TeamListElement> row = CreateRow<TeamListElement>(parent);
    row->ConfigureCell(team, std::move(clickCallback), {});
    row->SetSuggestedTeam(isSuggestedTeam);
    return row;
}

void TeamListElement::OnCreate()
{
    m_teamNameText = Bind<Text>("TeamNameText");
    m_teamNameText->setRichText(false);
    m_membersAmountText = Bind<Text>("MembersAmountText");
    m_activeBackground = Bind("BackgroundActive");
    m_badgeElement = object().GetInChildren<TeamBadgeElement>();
    m_badgeElement->Init(0, 0);
    // Buttons that are inactive at creation get no handler, even if they are activated later.
    for (Button* button : object().GetAllInChildren<Button>()) {
        if (button->object().isActive())
            button->OnClick.Subscribe(this, &TeamListElement::OnButtonClicked);
    }
}

// A recycled cell still carries its previous team, so the details, callback, parameters and
// visuals are all replaced together. The highlight is not touched here; SetSuggestedTeam sets it.
void TeamListElement::ConfigureCell(const SearchTeamEntryResponse& info, Callback<> clickCallback, const Params& params)
{
    m_teamDetails = info;
    m_clickCallback = std::move(clickCallback);
    m_params = params;
    m_teamNameText->setText(info.team_name);
    m_membersAmountText->setText(fmt::format("{}/{}", info.members_total, info.members_max));
    m_badgeElement->ChangeBadge(info.badge);
    m_badgeElement->ChangeLeague(info.team_league);
}

void TeamListElement::SetSuggestedTeam(bool isSuggested)
{
    m_activeBackground->setActive(isSuggested);
}

void TeamListElement::OnButtonClicked()
{
    BusyOverlay::instance().Show(*this);
    // The overlay is hidden on either answer, but the popup opens only after a successful read;
    // otherwise it would show the team read before. The row's parameters go along, such as
    // "isFromSearch", which the popup looks for.
    TeamsManager::instance().ReadTeam(
        {this,
            [this](bool success) {
                BusyOverlay::instance().Hide();
                if (success)
                    PopupManager::instance().Show("teamsInfo", {this, &TeamListElement::OnTeamInfoClosed}, m_params);
            }},
        m_teamDetails.team_id, false);
}

void TeamListElement::OnTeamInfoClosed(bool canceled)
{
    // "teamsInfo" closes confirmed only from its edit button, so the callback does not run after a
    // join or a plain close.
    if (!canceled)
        m_clickCallback();
}

} // namespace rummage
