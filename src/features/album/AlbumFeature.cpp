/*
 * Plugs the album into the rest of the game. InstallAlbum registers the album's elements with the
 * templates, adds the manager to the scene, and hands the reward system a handler for packs and
 * wild cards. That handler holds no state: it asks the manager whether the album runs and passes
 * each reward on to it or to an overlay. The home screen's part is filled in last, by
 * InstallAlbumHome.
 */
#include "features/album/AlbumFeature.h"

#include "economy/EconomyHooks.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/album/AlbumHome.h"
#include "features/album/CollectionManager.h"
#include "features/album/cards/CollectiblesCardElement.h"
#include "features/album/overlays/CollectiblesCardPackRewardOverlay.h"
#include "features/album/overlays/CollectiblesDuplicatesChestRewardOverlay.h"
#include "features/album/overlays/CollectiblesSetCompleteOverlay.h"
#include "features/album/overlays/CollectiblesWildCardRewardOverlay.h"
#include "features/album/panel/CollectiblesAlbumElement.h"
#include "features/album/panel/CollectiblesAlbumOverlay.h"
#include "features/album/panel/CollectiblesPanel.h"
#include "features/album/popups/CollectiblesDuplicatesShopPopup.h"
#include "features/album/popups/CollectiblesStartPopup.h"
#include "profile/album/ProfileCollection.h"

namespace rummage {
namespace {

constexpr Reward::Type ALBUM_KINDS[] = {Reward::Type::WILD_CARD_R1, Reward::Type::WILD_CARD_R2,
    Reward::Type::WILD_CARD_R3, Reward::Type::WILD_CARD_R4, Reward::Type::WILD_CARD_R5, Reward::Type::CARD_PACK_X2,
    Reward::Type::CARD_PACK_X3, Reward::Type::CARD_PACK_X4, Reward::Type::CARD_PACK_X5};

/// One unit's overlay inside a reward overlay.
Ref<FeatureRewardOverlay> PlayUnit(Object& parent, Reward::Type type, const std::string& source, Callback<> done)
{
    Ref<CollectiblesRewardOverlay> overlay;
    // Rests on the order of the enum: wild cards come before CARD_PACK_X2, so whatever is below it
    // opens as a wild card.
    if (type >= Reward::Type::CARD_PACK_X2)
        overlay = CollectiblesCardPackRewardOverlay::Create(parent).get();
    else
        overlay = CollectiblesWildCardRewardOverlay::Create(parent).get();
    overlay->Init(type, source, std::move(done));
    return overlay.get();
}

/// Packs and wild cards: granted by the album's overlays, which draw the cards, and never by the reward manager.
RewardHandler AlbumRewards(CollectionManager& album)
{
    return {.kinds = {std::begin(ALBUM_KINDS), std::end(ALBUM_KINDS)},
        .isAvailable = [&album] { return album.isActive() && album.isUnlocked() && album.isEventStarted(); },
        .grant = [](const Reward&) {},
        .picture = {},
        .canShow =
            [&album] {
                // Stricter than isAvailable: nothing is shown until a first claim from the queue
                // has set isFreeCardsReceived, which ClaimQueued does.
                return album.isActive() && album.isUnlocked() && album.isEventStarted()
                    && CollectionManager::entry().isFreeCardsReceived;
            },
        .makeOverlay = PlayUnit,
        .grantNow = [&album](Reward::Type type, const std::string& source) { album.GrantNow(type, source); },
        .queue = [&album](Reward::Type type, const std::string& source) { album.GiveCardPack(type, source); }};
}

} // namespace

void InstallAlbum(Scene& scene)
{
    Components::Register<CollectiblesCardElement, CollectiblesCardRarityElement, CollectiblesInactiveCardElement,
        CollectiblesCardPackRewardOverlay, CollectiblesDuplicateCurrencyElement, CollectiblesWildCardRewardOverlay,
        CollectiblesSetCompleteOverlay, CollectiblesDuplicatesChestRewardOverlay, CollectiblesAlbumElement,
        CollectiblesAlbumOverlay, CollectiblesPanel, CollectiblesStartPopup, CollectiblesDuplicatesShopPopup>();
    // The manager comes first because the handler and the home hooks keep a reference to it, so it
    // has to outlive them.
    auto& album = scene.AddManager<CollectionManager>();
    EconomyHooks::rewardHandlers.Fill("collectibles", AlbumRewards(album));
    InstallAlbumHome(album);
}

} // namespace rummage
