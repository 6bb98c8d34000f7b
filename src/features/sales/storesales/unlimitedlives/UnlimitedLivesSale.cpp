/*
 * Connects the unlimited-lives sale to the rest of the game through two hooks: one lets level
 * progress unlock it, the other lets the lives popup ask for the current offer. The offer is
 * worked out from the manager at each call, so it follows the schedule and the player's habit.
 */
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSale.h"

#include "engine/scene/Scene.h"
#include "features/sales/storesales/unlimitedlives/UnlimitedLivesSaleManager.h"
#include "features/sales/storesales/widgets/SaleOffer.h"
#include "gameflow/wallet/LivesOfferHooks.h"
#include "level/LevelHooks.h"

namespace rummage {
namespace {

std::optional<UnlimitedLivesOffer> CurrentOffer(const UnlimitedLivesSaleManager& sale)
{
    const StoreProduct* product = sale.GetProduct();
    const std::optional<Reward> reward = sale.GetReward();
    if (!sale.isActive())
        return {};
    // Running without a product for the player, it still holds the place of the offers after it.
    if (!product || !reward)
        return UnlimitedLivesOffer{};
    // The reward's amount counts minutes, as the payout table of the manager does.
    return UnlimitedLivesOffer{.productId = product->id,
        .minutes = reward->amount,
        .context = SaleContext(sale.timeRemaining(), sale.startDateID(), "unlimitedLivesSale", false)};
}

} // namespace

void InstallUnlimitedLivesSale(Scene& scene)
{
    // The manager is added first, as both hooks below are bound to it.
    auto& sale = scene.AddManager<UnlimitedLivesSaleManager>();
    LevelHooks::unlocks.Fill("unlimitedLivesSale", sale, &UnlimitedLivesSaleManager::TryToUnlock);
    LivesOfferHooks::unlimitedLives.Fill("unlimitedLivesSale", sale, CurrentOffer);
}

} // namespace rummage
