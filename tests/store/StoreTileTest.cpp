#include "app/AppModule.h"
#include "app/strings/StringManager.h"
#include "base/managers/ManagerBase.h"
#include "config/Config.h"
#include "economy/EconomyModule.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Components.h"
#include "profile/Profile.h"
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
        <StoreCoinPack name="Zero" product="coinPack03" discount="0"/>
        <StoreCoinPack name="InactivePayers" product="inactivePayersSaleA1" discount="35"/>)");

    EXPECT_EQ(Tag("Pack"), "-35%");
    EXPECT_EQ(Tag("Bundle"), "-5%");
    EXPECT_EQ(Tag("Segmented"), "35% OFF");
    EXPECT_EQ(Tag("Plain"), std::nullopt);
    EXPECT_EQ(Tag("Zero"), std::nullopt);
    EXPECT_EQ(Tag("InactivePayers"), std::nullopt);

    StringManager::instance().LoadLanguage("es");
    EXPECT_EQ(Tag("Segmented"), "35 % DTO.");
    EXPECT_EQ(Tag("Pack"), "-35%");
}

} // namespace
} // namespace rummage
