/*
 * Wires the inactive-payers sale into the game by registering its home button, adding its manager
 * to the scene and filling the hooks with closures over it. The store's offer slot is filled here,
 * while the slots for the level, the home screen, the carousels and the revive offers come from
 * the shared recurring-sale code.
 */
#include "features/sales/storesales/inactivepayers/InactivePayersSale.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/sales/storesales/inactivepayers/InactivePayersSaleManager.h"
#include "features/sales/storesales/recurring/RecurringSaleWidgets.h"
#include "store/StoreHooks.h"
#include "store/StoreManager.h"

namespace rummage {
namespace {

constexpr RecurringSaleNames NAMES{.slot = "inactivePayersSale",
    .button = {"InactivePayersSaleButton", PLACEMENT::RIGHT, "INACTIVE_PAYERS_SALE"},
    .overlay = "InactivePayersSaleOverlay",
    .banner = "InactivePayersSaleBanner",
    .page = "inactive players",
    .reviveType = "BannerInactivePayersSale"};

} // namespace

class InactivePayersSaleButton : public RecurringSaleButton {
public:
    InactivePayersSaleButton() : RecurringSaleButton(InactivePayersSaleManager::instance(), NAMES.overlay) { }

    void Init() override
    {
        RecurringSaleButton::Init();
        // A purchase can end the player's eligibility, so the sale is refreshed by force and the
        // button redrawn at once.
        StoreManager::OnPurchaseComplete.Subscribe(this, [this] { RefreshOnShow(); });
    }
};

void InstallInactivePayersSale(Scene& scene)
{
    Components::Register<InactivePayersSaleButton>();

    auto& sale = scene.AddManager<InactivePayersSaleManager>();
    FillRecurringSaleSlots(sale, NAMES);
    StoreHooks::offers.Fill(NAMES.slot,
        {.sells = InactivePayersSaleManager::IsInactivePayersProduct,
            .context = [&sale] { return sale.AsEngineAnalytics(); },
            .tileProduct = [](const std::string& layoutProductId) -> std::optional<std::string> {
                std::string product = InactivePayersSaleManager::currentProductID();
                // The layout's fixed id only marks the tile: with a saved type of SECOND it sells
                // a product whose id starts with inactivePayersSaleB.
                if (layoutProductId != InactivePayersSaleManager::DEFAULT_PRODUCT_ID || product.empty())
                    return std::nullopt;
                return product;
            }});
}

} // namespace rummage
