// What both races' start popups, pre-game cards and home buttons do before a race or run begins: a race is run under
// a nickname, and a start counts once the manager has taken it and says that it runs.
#pragma once

#include <functional>
#include <string_view>

namespace rummage {

class Component;

namespace RaceEntry {

bool HasNickname();

/// True when the player has a nickname. Otherwise opens the popup "nickname" and answers false; `then` runs once the
/// player has chosen one, as long as `owner` lives.
bool RequireNickname(Component& owner, std::function<void()> then);

/// Asks the manager to start, refreshes its status and tells whether it now runs.
template <class Manager>
bool Start(Manager& manager, bool (Manager::*tryStart)())
{
    (manager.*tryStart)();
    manager.RefreshStatus();
    return manager.status() == Manager::Status::ACTIVE;
}

/// The "uiInteraction" report of a start button on `location`.
void ReportStartButton(std::string_view location);

} // namespace RaceEntry

} // namespace rummage
