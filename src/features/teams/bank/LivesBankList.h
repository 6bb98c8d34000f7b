// What the lives bank's popup and panel share: one row for each stored voucher, their count out of the most that can
// be stored, and the invitation to a team for a player without one.
#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace rummage {

class Component;
class LivesBankElement;
class Object;
class Text;

class LivesBankList {
public:
    /// Binds the containers and labels under `owner`.
    void Bind(const Component& owner);
    /// Hides the invitation and makes the rows afresh, in the profile's order; `onSelected` hears a claim.
    void Rebuild(std::function<void(int idx)> onSelected);
    /// Below the teams level, the level at which they open; outside a team, the way to join one; in one, nothing.
    void ShowInvitation();
    /// The row of that voucher, or null.
    LivesBankElement* row(int idx) const;
    Object& joinTeamButton() const { return *m_joinTeamButton; }

    /// The main screen is the current one.
    static bool IsOnMainScreen();
    /// Moves the main screen, if it is the current one, to its teams tab.
    static void ForceTeamsPanel();

private:
    std::vector<Ref<LivesBankElement>> m_elements;
    Ref<Object> m_livesListContainer;
    Ref<Object> m_noLivesContainer;
    Ref<Object> m_joinTeamContainer;
    Ref<Text> m_livesAmountText;
    Ref<Object> m_joinTeamButton;
};

} // namespace rummage
