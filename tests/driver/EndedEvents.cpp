#include "tests/driver/EndedEvents.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "features/events/common/Countdown.h"
#include "level/tutorials/DismissibleOverlay.h"
#include "tests/driver/Driver.h"

namespace rummage {

std::vector<std::string> CountdownsOnEndedEvents(const Driver& game)
{
    const std::string top = "/" + game.top() + "/";
    std::vector<std::string> ended;
    // The store's payment sheet lies in front of every window, which waits for the player to pay or turn it down.
    if (game.IsVisible("TestStoreSheet"))
        return ended;
    // A window that explains itself waits for the player to put the explanation away.
    for (const DismissibleOverlay* overlay : Scene::instance().root().GetAllInChildren<DismissibleOverlay>()) {
        if (overlay->object().isActiveInHierarchy() && overlay->IsShowing()
            && overlay->object().path().find(top) != std::string::npos)
            return ended;
    }
    for (const Countdown* countdown : Scene::instance().root().GetAllInChildren<Countdown>()) {
        const auto left = countdown->timeLeft();
        const std::string path = countdown->object().path();
        if (countdown->object().isActiveInHierarchy() && left && path.find(top) != path.npos
            && left->totalSeconds() <= 0)
            ended.push_back(path);
    }
    return ended;
}

void ShowAFailedPayment()
{
    PopupManager::instance().Show("purchaseFailed", {},
        {{"title", StringManager::GetString("purchaseFailedPopupTitle")},
            {"body", StringManager::GetString("purchaseFailedPopupBody")},
            {"confirm", StringManager::GetString("purchaseFailedPopupOK")}});
}

} // namespace rummage
