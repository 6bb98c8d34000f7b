/*
 * Answers a press of the free button by closing the popup as not canceled, with a result that
 * takes no coins; the time-up popup adds its seconds from configuration.
 */
#include "gameflow/revive/FreeRevivePopups.h"

#include "config/Config.h"
#include "engine/graphics/Text.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"

namespace rummage {
namespace {

int FreeSeconds()
{
    return Config::instance().GetValue("game.freeOOTValue", 0);
}

/// Answers the popup's result.
Params UseFreeRevive()
{
    // Both popups set this same flag, and it is saved before the popup closes, so the use is on
    // record when the result is answered.
    Profile::instance().player().isFreeOOMorOOSshown = true;
    Profile::Save();
    return {{"lightningCount", 0}, {"reviveType", "Free"}, {"isFree", true}};
}

} // namespace

void CollectorFullFreePopup::OnButtonClicked(const std::string& name)
{
    if (name == "FreeButton")
        Close(false, UseFreeRevive());
}

void TimeUpFreePopup::OnShow(const Params&)
{
    Bind<Text>("ExtraTimeText")->setText(StringManager::FormatString("timeUpPopupTimeFormat", FreeSeconds()));
}

void TimeUpFreePopup::OnButtonClicked(const std::string& name)
{
    if (name == "FreeButton")
        Close(false, UseFreeRevive().Set("time", FreeSeconds()));
}

} // namespace rummage
