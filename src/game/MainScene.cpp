/*
 * Calls the install function of every module in the order of one table, a batch at a time so that
 * frames can be drawn in between. The loader calls InstallMore on entering its loading state and
 * again each frame until isDone. One counter, m_installed, is the whole state: it is the index of
 * the next module, the test for being done and the numerator of the progress.
 */
#include "game/MainScene.h"

#include "ads/AdsModule.h"
#include "analytics/AnalyticsModule.h"
#include "app/AppModule.h"
#include "backend/BackendModule.h"
#include "base/SlotList.h"
#include "economy/EconomyModule.h"
#include "engine/scene/Scene.h"
#include "features/album/AlbumFeature.h"
#include "features/album/shuffle/CardsShuffleFeature.h"
#include "features/events/challenges/ChallengesFeature.h"
#include "features/events/chests/ChestsFeature.h"
#include "features/events/common/EventsCommon.h"
#include "features/events/crowns/CrownRushFeature.h"
#include "features/events/holiday/HolidayEventsFeature.h"
#include "features/events/orders/OrdersFeature.h"
#include "features/events/pictures/PicturesFeature.h"
#include "features/events/races/RacesFeature.h"
#include "features/events/tournaments/TournamentsFeature.h"
#include "features/leaderboards/LeaderboardsFeature.h"
#include "features/passes/PassesFeature.h"
#include "features/sales/offers/OfferSalesFeature.h"
#include "features/sales/storesales/StoreSalesFeature.h"
#include "features/services/accounts/AccountsFeature.h"
#include "features/services/achievements/AchievementsFeature.h"
#include "features/services/deeplinks/DeepLinksFeature.h"
#include "features/services/invites/InvitesFeature.h"
#include "features/services/notifications/NotificationsFeature.h"
#include "features/services/push/PushFeature.h"
#include "features/services/rating/RatingFeature.h"
#include "features/services/reporting/ReportingFeature.h"
#include "features/services/socialprompts/SocialPromptsFeature.h"
#include "features/services/support/SupportFeature.h"
#include "features/teamchest/TeamChestFeature.h"
#include "features/teams/TeamsFeature.h"
#include "features/teams/sale/TeamsSale.h"
#include "features/videos/VideosFeature.h"
#include "gameflow/GameflowModule.h"
#include "home/HomeModule.h"
#include "level/LevelModule.h"
#include "segmentation/SegmentationModule.h"
#include "social/SocialModule.h"
#include "store/StoreModule.h"
#include "tools/ToolsModule.h"

namespace rummage {
namespace {

/// Managers of equal priority start in this order. A feature is one line, after the features that it uses.
constexpr void (*MODULES[])(Scene&) = {
    InstallApp,
    InstallAnalytics,
    InstallBackend,
    InstallSegmentation,
    InstallEconomy,
    InstallAds,
    InstallStore,
    InstallSocial,
    InstallLevel,
    InstallGameflow,
    InstallHome,
    InstallChests,
    InstallStoreSales,
    InstallOfferSales,
    InstallVideos,
    InstallAccounts,
    InstallDeepLinks,
    InstallInvites,
    InstallSupport,
    InstallRating,
    InstallSocialPrompts,
    InstallAchievements,
    InstallNotifications,
    InstallPush,
    InstallEventsCommon,
    InstallCrownRush,
    InstallTournaments,
    InstallChallenges,
    InstallTeams,
    InstallLeaderboards,
    InstallTeamsSale,
    InstallRaces,
    InstallOrders,
    InstallTeamChest,
    InstallPictures,
    InstallPasses,
    InstallAlbum,
    InstallCardsShuffle,
    InstallHolidayEvents,
    InstallReporting,
    InstallTools,
};

} // namespace

// Installs the next batch into the current scene. The loader stops calling it once isDone, since a
// further call would install nothing but run the slot name check again.
void MainScene::InstallMore()
{
    // The 41 modules take two calls, 21 and then 20. Up to 42 fit in two; one more would add a
    // third frame to loading.
    constexpr int MODULES_PER_FRAME = 21;
    // isDone is tested before each step, so that the last, shorter batch stops at the table's end.
    for (int i = 0; i < MODULES_PER_FRAME && !isDone(); ++i)
        MODULES[m_installed++](Scene::instance());
    // The check waits for the last module, so that it runs on the complete set.
    if (isDone())
        SlotNames::CheckAll();
}

bool MainScene::isDone() const
{
    return m_installed == std::size(MODULES);
}

float MainScene::progress() const
{
    // The cast makes this a division of floats: whole numbers would give 0 until the last module.
    // After the first batch it is 21 / 41, about 0.51.
    return static_cast<float>(m_installed) / std::size(MODULES);
}

} // namespace rummage
