/*
 * Decides when the player is offered the new look of the items or the way back, and carries out
 * the switch. The look itself is an override in the player's part of the profile; the dates that
 * time the offers and the level up to which the new look is eased in lie in its version update
 * part. The questions change nothing, while the switches and MarkPopupShown write and save.
 */
#include "home/updates/NewItems.h"

#include "analytics/AnalyticsManager.h"
#include "backend/VersionUpdateManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"

#include <algorithm>
#include <limits>

namespace rummage::NewItems {
namespace {

bool IsUpdateOverlayEnabled()
{
    return Config::instance().GetValue("newItems.shouldShowNewItemsUpdateOverlay", false);
}

bool IsClassic()
{
    return Profile::instance().player().isClassicItems();
}

ProfileVersionUpdate& Stored()
{
    return Profile::instance().versionUpdate();
}

} // namespace

bool ShouldShowUpdateOverlay()
{
    return IsUpdateOverlayEnabled() && IsClassic();
}

bool ShouldShowNewItemsIntro()
{
    const Config& config = Config::instance();
    // A level must have been won, the intro enabled and the look classic, and the interval must
    // have passed. With an interval of 3 days, an offer marked on Monday at noon may return from
    // Thursday at noon.
    return VersionUpdateManager::instance().newItemsBehaviorDidWinALevel
        && config.GetValue("newItems.shouldShowNewItemsIntroPopup", false) && IsClassic()
        && Clock::utcNow() - Stored().lastNewItemsPopupShown
        >= TimeSpan::FromDays(config.GetValue("newItems.showPopupEveryXDays", 0));
}

bool CanShowReturnToClassicPopup()
{
    // Refused while the update overlay is enabled, since that overlay would be due again as soon
    // as the player was back on the classic look.
    return !IsUpdateOverlayEnabled() && !IsClassic()
        && Clock::utcNow() - Stored().userSwitchedToNewItems >= ProfilePlayer::RETURN_TO_CLASSIC_POPUP_COOLDOWN;
}

void SwitchToNew()
{
    // Added in 64 bits and capped below, so that a huge configured value cannot overflow the
    // level. Level 120 with 30 levels of easing stores 150.
    const int64_t easeEnd = int64_t{Profile::instance().progress().savedLevel}
        + Config::instance().GetValue("newArtPopup.ease.levels", 0);
    Profile::instance().player().itemVersionOverride = ItemVersionOverride::NEW;
    Stored().userSwitchedToNewItems = Clock::utcNow();
    Stored().newItemsEaseMaxLevel = static_cast<int>(std::min<int64_t>(easeEnd, std::numeric_limits<int>::max()));
    Profile::Save();
}

void SwitchToClassic()
{
    Profile::instance().player().itemVersionOverride = ItemVersionOverride::CLASSIC;
    // Saves the override too, and restarts the wait, so that a player who has just gone back is
    // not offered the new look straight away.
    MarkPopupShown();
}

void MarkPopupShown()
{
    Stored().lastNewItemsPopupShown = Clock::utcNow();
    Profile::Save();
}

void ReportToggle()
{
    AnalyticsManager::ReportEvent("options",
        Json::Object(
            {{"option", "toggle"}, {"action", EnumName(Profile::instance().player().itemVersionOverrideVal())}}));
}

} // namespace rummage::NewItems
