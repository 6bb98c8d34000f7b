/*
 * Sells the removal of ads in windows of fixed length until it is bought; the purchase sets a flag
 * in the profile that makes canPurchase false, and the base class then drops the sale at its next
 * refresh.
 */
#include "features/sales/storesales/removeads/RemoveAdsSaleManager.h"

#include "ads/AdvertisingManager.h"
#include "profile/Profile.h"
#include "profile/sales/ProfileStoreOffers.h"

namespace rummage {

void RemoveAdsSaleManager::Init()
{
    ListenForRestores();
    RecurringSaleManager::Init();
}

bool RemoveAdsSaleManager::canPurchase() const
{
    // No ads are shown to a payer, nor to whoever has removed them.
    return !Profile::instance().removeAdsSale().alreadyPurchased && AdvertisingManager::instance().CanUserSeeAd();
}

void RemoveAdsSaleManager::MarkPurchased()
{
    Profile::instance().removeAdsSale().alreadyPurchased = true;
    Profile::Save();
}

ProfileRecurringSale& RemoveAdsSaleManager::saved() const
{
    return Profile::instance().removeAdsSale();
}

void RemoveAdsSaleManager::OpenWindow(DateTime now)
{
    // The base class saves this and measures the pause from it.
    saved().endTime = now + DURATION;
}

} // namespace rummage
