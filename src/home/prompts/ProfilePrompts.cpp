#include "home/prompts/ProfilePrompts.h"

#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "config/Config.h"
#include "engine/core/PerRun.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "social/avatars/AvatarManager.h"

namespace rummage {
namespace {

/// Asked only with a server token, and once a run. Only the server can take a name, and a player who closes the popup
/// without one keeps none: asked at every pass of the home screen, a player without a token, or one who does not want
/// to choose a name now, would meet the popup and the profile editor after it each time they came home.
PerRun<bool> s_hasAskedForNickname;

/// Negative before avatars unlock.
int LevelsSinceUnlock()
{
    return ClampToInt(int64_t{Profile::instance().progress().savedLevel} + 1
        - Config::instance().GetValue("avatarFeature.minimumLevel", 10));
}

void OpenProfileEditPopup()
{
    PopupManager::instance().Show("profileEditPopup", {}, {{"isFTUE", true}});
}

void ChooseMissingPicture()
{
    AvatarManager& avatars = AvatarManager::instance();
    const ProfileServer& account = Profile::instance().server();
    if (account.avatarId() == 0)
        avatars.ChooseAvatar(Random::shared().Range(1, avatars.AvatarCount()));
    if (account.frameId() == 0)
        avatars.ChooseFrame(1);
}

bool CheckNickname(HomePanel& panel)
{
    if (LevelsSinceUnlock() < 0)
        return false;
    if (ServerManager::IsNullEmptyOrNullText(Profile::instance().server().nickname) && ServerManager::hasToken()
        && !std::exchange(*s_hasAskedForNickname, true)) {
        PopupManager::instance().Show("nickname", {&panel, OpenProfileEditPopup});
        return true;
    }
    if (LevelsSinceUnlock() > 1)
        ChooseMissingPicture();
    return false;
}

bool CheckProfileEdit(HomePanel&)
{
    if (LevelsSinceUnlock() < 0 || Profile::instance().server().avatarId() != 0)
        return false;
    OpenProfileEditPopup();
    return true;
}

} // namespace

void InstallProfilePrompts()
{
    HomeHooks::unskippablePopups.Fill("nickname", CheckNickname);
    HomeHooks::unskippablePopups.Fill("profileEdit", CheckProfileEdit);
}

} // namespace rummage
