/*
 * Checks the discount tag of store tiles and the product each tile sells. The fixture loads the
 * config and profile, installs the app and economy modules and starts their managers. Each test
 * then builds tiles from markup, sets them up, and reads the tag as text, or as nothing while the
 * badge is hidden. The second test also fills an offer slot whose answer changes between
 * refreshes.
 */
#include "app/AppModule.h"
#include "app/strings/StringManager.h"
#include "base/managers/ManagerBase.h"
#include "config/Config.h"
#include "economy/EconomyModule.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Components.h"
#include "profile/Profile.h"
#include "store/StoreHooks.h"
#include "store/page/StorePopupElement.h"
#include "tests/support/UiTest.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

class StoreTileTest : public UiTest {
protected:
    StoreTileTest()
    {
        Config::instance().Load();
        Profile::Load();
        InstallApp(scene());
        InstallEconomy(scene());
        Components::Register<StorePopupElement>();
        // The managers are found by walking the scene, so this has to follow the installs that put
        // them there.
        for (ManagerBase* manager : root().GetAllInChildren<ManagerBase>())
            manager->Init();
    }

    /// Builds the tiles as the store page has them, and sets them up as it does.
    void BuildTiles(const std::string& tiles)
    {
        Build(tiles);
        for (StorePopupElement* tile : root().GetAllInChildren<StorePopupElement>()) {
            tile->Init({});
            tile->Refresh();
        }
        Step();
    }

    /// What the tile's discount tag reads, or nothing while it is hidden.
    std::optional<std::string> Tag(const std::string& tile)
    {
        if (!At(tile + "/DiscountBadge").isActiveInHierarchy())
            return std::nullopt;
        return The<Text>(tile + "/DiscountBadge/DiscountText").text();
    }
};

TEST_F(StoreTileTest, TheDiscountTagShowsTheLayoutsPercentWordedForTheSegmentedSale)
{
    BuildTiles(R"(<StoreCoinPack name="Pack" product="coinPack01" discount="35"/>
        <StoreBundle name="Bundle" product="shop_bundle1" discount="5"/>
        <StoreBundle name="Segmented" product="segmentedSale1" discount="35"/>
        <StoreCoinPack name="Plain" product="coinPack02"/>
        <StoreCoinPack name="Zero" product="coinPack03" discount="0"/>)");

    EXPECT_EQ(Tag("Pack"), "-35%");
    EXPECT_EQ(Tag("Bundle"), "-5%");
    EXPECT_EQ(Tag("Segmented"), "35% OFF");
    EXPECT_EQ(Tag("Plain"), std::nullopt);
    // A discount of 0 hides the tag just as a missing one does.
    EXPECT_EQ(Tag("Zero"), std::nullopt);

    StringManager::instance().LoadLanguage("es");
    // The tile is not refreshed after the language changes, so the tag must reword itself. The
    // Spanish wording has a no-break space before the percent sign.
    EXPECT_EQ(Tag("Segmented"), "-35\u00a0%");
    EXPECT_EQ(Tag("Pack"), "-35%");
}

TEST_F(StoreTileTest, ATileLaidOutAsAnOffersOwnDropsItsDiscountOnceTheOfferTakesIt)
{
    // While this is empty the offer names no product, and the tile keeps the product and discount
    // of its layout.
    std::optional<std::string> selling;
    StoreHooks::offers.Fill("flashSale",
        {.sells = [](const std::string&) { return false; },
            .tileProduct =
                [&](const std::string& layoutProductId) {
                    return layoutProductId == "flashsale" ? selling : std::nullopt;
                }});
    BuildTiles(R"(<StoreCoinPack name="Sale" product="flashsale" discount="35"/>
        <StoreCoinPack name="Pack" product="coinPack01" discount="35"/>)");
    StorePopupElement& sale = *At("Sale").Get<StorePopupElement>();
    EXPECT_EQ(Tag("Sale"), "-35%");
    EXPECT_EQ(sale.productID(), "flashsale");

    selling = "flashsale2";
    // The refresh makes the tile take the offer's product. The 35 percent was laid out for the old
    // one, so the tag goes.
    sale.Refresh();
    EXPECT_EQ(Tag("Sale"), std::nullopt);
    EXPECT_EQ(sale.productID(), "flashsale2");

    selling.reset();
    sale.Refresh();
    // Once the offer names nothing again, the tile stays on flashsale2 and does not go back to its
    // layout's product or discount.
    EXPECT_EQ(Tag("Sale"), std::nullopt);
    EXPECT_EQ(sale.productID(), "flashsale2");
    EXPECT_EQ(Tag("Pack"), "-35%");
}

} // namespace
} // namespace rummage
