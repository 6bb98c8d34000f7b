/*
 * Offers the invitation to teams, with a close button that the opener can withhold.
 */
#include "features/teams/popups/TeamsJoinPopup.h"

#include "engine/scene/Object.h"

namespace rummage {

void TeamsJoinPopup::OnShow(const Params& params)
{
    // No parameters at all leave the popup closable; parameters without the flag do not.
    m_isCloseAvailable = params.empty() || params.Get<bool>("close_available", false);
    Bind("CloseButton")->setActive(m_isCloseAvailable);
}

void TeamsJoinPopup::OnButtonClicked(const std::string& name)
{
    if (name == "JoinButton")
        Close(false);
    else if (name == "CloseButton" && m_isCloseAvailable)
        Close(true);
}

} // namespace rummage
