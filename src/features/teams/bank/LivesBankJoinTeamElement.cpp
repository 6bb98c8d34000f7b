/*
 * Makes a list row that invites the player to a team and passes a tap on any of its buttons to the
 * callback given to Create.
 */
#include "features/teams/bank/LivesBankJoinTeamElement.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "features/teams/rows/TeamRow.h"

namespace rummage {

Ref<LivesBankJoinTeamElement> LivesBankJoinTeamElement::Create(Object& parent, std::function<void()> clickCallback)
{
    const Ref<LivesBankJoinTeamElement> row = CreateRow<LivesBankJoinTeamElement>(parent);
    row->Init(std::move(clickCallback));
    return row;
}

void LivesBankJoinTeamElement::Init(std::function<void()> clickCallback)
{
    m_clickCallback = std::move(clickCallback);
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &LivesBankJoinTeamElement::OnButtonClicked);
}

// An empty callback is allowed: the tap then does nothing, where calling an empty std::function
// would throw.
void LivesBankJoinTeamElement::OnButtonClicked()
{
    if (m_clickCallback)
        m_clickCallback();
}

} // namespace rummage
