/*
 * Registers the lives bank's components by type and fills the stored-lives hook, so that the main
 * screen can open the popup with the counter it hands over, without calling the popup itself.
 */
#include "features/teams/bank/LivesBank.h"

#include "engine/templates/Components.h"
#include "features/teams/bank/LivesBankElement.h"
#include "features/teams/bank/LivesBankJoinTeamElement.h"
#include "features/teams/bank/LivesBankPanel.h"
#include "features/teams/bank/LivesBankPopup.h"
#include "home/HomeHooks.h"

namespace rummage {

void InstallLivesBank()
{
    Components::Register<LivesBankElement, LivesBankJoinTeamElement, LivesBankPanel, LivesBankPopup>();
    HomeHooks::storedLives.Fill([](LivesCounter& counter) {
        LivesBankPopup::Open(counter);
        return true;
    });
}

} // namespace rummage
