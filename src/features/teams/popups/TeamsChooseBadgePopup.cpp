/*
 * Fills a grid with one tappable element per badge when the popup is initialised, and hands the
 * tapped badge's number back as the result of closing.
 */
#include "features/teams/popups/TeamsChooseBadgePopup.h"

#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/Grid.h"
#include "engine/values/Strings.h"
#include "social/TeamBadgeElement.h"

namespace rummage {

void TeamsChooseBadgePopup::OnInit()
{
    Object& grid = object().GetInChildren<Grid>()->object();
    // Badge numbers start at 1 and include MAX_BADGES itself. The click handler captures the
    // number by value, because the loop variable is gone by the time of a tap.
    for (int badge = 1; badge <= TeamBadgeElement::MAX_BADGES; ++badge) {
        const Ref<Object> element = Templates::Instantiate("TeamsBadgeChoice", grid);
        element->setName(std::to_string(badge));
        element->GetInChildren<TeamBadgeElement>()->Init(badge, 0);
        Button& button = element->GetOrAdd<Button>();
        button.OnClick.Subscribe(this, [this, badge] { Close(false, {{"BadgeId", badge}}); });
    }
}

void TeamsChooseBadgePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton")
        Close(true);
}

} // namespace rummage
