/*
 * Keeps the saved VIP flag and decides when the VIP and gift popups are due, from configuration,
 * the profile and flags of the current run. A Handle method repeats its check, then stamps the
 * time of showing and saves, which starts the wait before the next showing.
 */
#include "store/vip/VIPManager.h"

#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/purchases/ProfileVIP.h"

#include <algorithm>

namespace rummage {
namespace {

ProfileVIP& Saved()
{
    return Profile::instance().vip();
}

// MIN stands for never shown. With an interval of 3 days, a popup shown on Monday at noon is due
// again after Thursday noon.
bool HasIntervalPassed(DateTime lastShown, std::string_view daysKey)
{
    return lastShown == DateTime::MIN || DateTime::Now() > lastShown.AddDays(Config::instance().GetValue(daysKey, 0));
}

} // namespace

bool VIPManager::isEnabled()
{
    return Config::instance().GetValue("vip.enabled", false);
}

bool VIPManager::isVIP()
{
    return isEnabled() && Saved().isVIPUser;
}

void VIPManager::SetVIPUser(bool vip)
{
    // Spares a save each time the popup is shown to a player who is a VIP already.
    if (Saved().isVIPUser == vip)
        return;
    Saved().isVIPUser = vip;
    Profile::Save();
}

std::string VIPManager::GetRealWorldGiftID()
{
    return Config::instance().GetValue("realWorldGift.id", "");
}

bool VIPManager::IsGoingToShowVIPPopup() const
{
    // Comes before the other conditions, so a forced popup needs neither a won level nor the
    // programme switched on.
    if (m_forceShowPopup)
        return true;
    return m_levelWon && isEnabled() && Config::instance().GetValue("vip.showPopup", false)
        && !Saved().autoSupportMessageSent && HasIntervalPassed(Saved().lastShownTime, "vip.popupDaysInterval");
}

bool VIPManager::HandleVIPPopup()
{
    if (!IsGoingToShowVIPPopup())
        return false;
    m_forceShowPopup = false;
    Saved().popupShown = true;
    Saved().lastShownTime = DateTime::Now();
    Profile::Save();
    return true;
}

bool VIPManager::IsGoingToShowRealWorldGiftPopup() const
{
    if (!m_levelWon || !Config::instance().GetValue("realWorldGift.enabled", false))
        return false;
    const std::string gift = GetRealWorldGiftID();
    // Acceptance is noted per gift id, so a new id in the configuration can bring the offer back.
    return !gift.empty() && std::ranges::count(Saved().realWorldGiftsAccepted, gift) == 0
        && HasIntervalPassed(Saved().lastRealWorldGiftShownTime, "realWorldGift.popupDaysInterval");
}

bool VIPManager::HandleRealWorldGiftPopup()
{
    if (!IsGoingToShowRealWorldGiftPopup())
        return false;
    Saved().lastRealWorldGiftShownTime = DateTime::Now();
    Profile::Save();
    return true;
}

} // namespace rummage
