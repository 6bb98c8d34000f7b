#include "features/album/AlbumFeature.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "features/album/CollectionManager.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {
namespace {

constexpr Reward::Type ALBUM_KINDS[] = {Reward::Type::WILD_CARD_R1, Reward::Type::WILD_CARD_R2,
    Reward::Type::WILD_CARD_R3, Reward::Type::WILD_CARD_R4, Reward::Type::WILD_CARD_R5, Reward::Type::CARD_PACK_X2,
    Reward::Type::CARD_PACK_X3, Reward::Type::CARD_PACK_X4, Reward::Type::CARD_PACK_X5};

/// Packs and wild cards: granted by the album's overlays, which draw the cards, and never by the reward manager.
RewardHandler AlbumRewards(CollectionManager& album)
{
    return {.kinds = {std::begin(ALBUM_KINDS), std::end(ALBUM_KINDS)},
        .isAvailable = [&album] { return album.isActive() && album.isUnlocked() && album.isEventStarted(); },
        .grant = [](const Reward&) {},
        .picture = {},
        .canShow =
            [&album] {
                return album.isActive() && album.isUnlocked() && album.isEventStarted()
                    && CollectionManager::entry().isFreeCardsReceived;
            },
        .makeOverlay = {},
        .grantNow = [&album](Reward::Type type, const std::string& source) { album.GrantNow(type, source); },
        .queue = [&album](Reward::Type type, const std::string& source) { album.GiveCardPack(type, source); }};
}

} // namespace

void InstallAlbum(Scene& scene)
{
    auto& album = scene.AddManager<CollectionManager>();
    EconomyHooks::rewardHandlers.Fill("collectibles", AlbumRewards(album));
}

} // namespace rummage
