/*
 * Builds the profile's entry objects from the entry table. Profile.h only declares their classes,
 * but creating one and handing it to a ProfileEntry pointer needs the full definition, hence the
 * includes. The Profile constructor runs this before it resets the entries and gives each key a
 * null in the document.
 */
#include "profile/Profile.h"

#include "profile/account/ProfileDeepLinkRewards.h"
#include "profile/account/ProfileSaveProgress.h"
#include "profile/account/ProfileServer.h"
#include "profile/account/ProfileTeamResults.h"
#include "profile/album/ProfileCardsShuffle.h"
#include "profile/album/ProfileCollection.h"
#include "profile/core/ProfileHomeButtons.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfilePlayer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/core/ProfileSegmentation.h"
#include "profile/core/ProfileSettings.h"
#include "profile/core/ProfileTutorials.h"
#include "profile/core/ProfileVersionUpdate.h"
#include "profile/economy/ProfileAdvertisement.h"
#include "profile/economy/ProfileChests.h"
#include "profile/economy/ProfileLives.h"
#include "profile/economy/ProfilePacks.h"
#include "profile/economy/ProfileSuperBooster.h"
#include "profile/events/ProfileCalendarWeeks.h"
#include "profile/events/ProfileChallenges.h"
#include "profile/events/ProfileDailyBonus.h"
#include "profile/events/ProfileHolidayEvents.h"
#include "profile/events/ProfileJuiceBar.h"
#include "profile/events/ProfilePinataParty.h"
#include "profile/events/ProfileRaces.h"
#include "profile/events/ProfileTournaments.h"
#include "profile/passes/ProfileMissions.h"
#include "profile/passes/ProfilePasses.h"
#include "profile/pictures/ProfileColoringPageEvent.h"
#include "profile/pictures/ProfileDecorationExpansionEvent.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "profile/purchases/ProfilePurchases.h"
#include "profile/purchases/ProfileVIP.h"
#include "profile/purchases/ProfileWebShop.h"
#include "profile/sales/ProfileFlashSale.h"
#include "profile/sales/ProfileGeneralStoreSale.h"
#include "profile/sales/ProfileMixAndMatchSale.h"
#include "profile/sales/ProfileOfferSales.h"
#include "profile/sales/ProfileSegmentedSale.h"
#include "profile/sales/ProfileStarSale.h"
#include "profile/sales/ProfileStoreOffers.h"
#include "profile/social/ProfileAchievements.h"
#include "profile/social/ProfilePrompts.h"
#include "profile/social/ProfileSupport.h"
#include "profile/social/ProfileTeams.h"

namespace rummage {

// Must run only once: a second call would list each key twice and point the accessors at the new
// objects.
void Profile::CreateEntries()
{
// The list owns each object through its base class, and the typed member only borrows it. When the
// vector grows, the unique_ptr moves but the object does not, so the borrowed pointer stays valid.
// For example, m_facebookLikeUs is filed under "facebookLikeUsNew".
#define CREATE(Class, accessor, key)                                                                                   \
    m_##accessor = new Class;                                                                                          \
    m_entries.push_back({key, std::unique_ptr<ProfileEntry>(m_##accessor)});
    // KeyedEntry keeps each key as a string_view, which stays valid because the table's keys are
    // string literals.
    RUMMAGE_PROFILE_ENTRIES(CREATE)
#undef CREATE
}

} // namespace rummage
