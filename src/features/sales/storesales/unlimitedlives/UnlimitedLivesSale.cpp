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
    if (!sale.isActive() || !product || !reward)
        return {};
    return UnlimitedLivesOffer{.productId = product->id,
        .minutes = reward->amount,
        .context = SaleContext(sale.timeRemaining(), sale.startDateID(), "unlimitedLivesSale", false)};
}

} // namespace

void InstallUnlimitedLivesSale(Scene& scene)
{
    auto& sale = scene.AddManager<UnlimitedLivesSaleManager>();
    LevelHooks::unlocks.Fill("unlimitedLivesSale", sale, &UnlimitedLivesSaleManager::TryToUnlock);
    LivesOfferHooks::unlimitedLives.Fill(sale, CurrentOffer);
}

} // namespace rummage
