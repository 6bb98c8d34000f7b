/*
 * Loads small catalogues on top of the built-in items and checks sorting, defaults, tags,
 * placeholders and the choice between classic and new art. Load supplies the records as a file and
 * runs Init, whose success shows in initialized(). The art choice lives in the shared profile and
 * is read when an id is resolved, so it can change after loading.
 */
#include "level/items/ItemManager.h"

#include "config/Config.h"
#include "engine/values/Json.h"
#include "profile/Profile.h"
#include "profile/core/ProfilePlayer.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace rummage {
namespace {

class ItemCatalogue : public EngineTest {
protected:
    ItemCatalogue() { Config::instance().Load(); }

    /// Loads the built-in records and then these.
    void Load(const std::string& records)
    {
        // The records are pasted in unchecked, which lets a test pass broken JSON on purpose.
        AddAsset("JSON/Items.json", R"({"items": [)" + records + "]}");
        items.Init();
    }

    static void Choose(ItemVersionOverride art) { Profile::instance().player().itemVersionOverride = art; }

    ItemManager& items = scene().AddManager<ItemManager>();
};

TEST_F(ItemCatalogue, ReadsRecordsWithTheirDefaultsAndSortsThem)
{
    Load(R"({"id": "Zzb", "type": "teamChestKey", "size": "large", "collectorScale": 0.8, "tags": ["second", "first"]},
            {"id": "zza", "type": "unheardOf", "tags": ["first"]})");
    ASSERT_TRUE(items.initialized());

    // The unknown type becomes normal, and each member absent from the record is written with its
    // default.
    EXPECT_EQ(items.GetProperties("zza")->Serialize().Dump(),
        Json::Parse(
            R"({"id": "zza", "type": "normal", "size": "medium", "prefab": "", "portrait": "", "minimumLevel": 0,
                        "collectorScale": 1, "overlayScale": 1, "tags": ["first"]})")
            .Dump());
    // Sorting ignores case. By character codes the capital Z would put this id before zza.
    EXPECT_EQ(items.properties().back()->id, "Zzb");
    EXPECT_FLOAT_EQ(items.GetProperties("Zzb")->collectorScale, 0.8f);
    EXPECT_TRUE(items.IsSpecialItem("Zzb"));
    EXPECT_FALSE(items.IsSpecialItem("!second"));
    // Tags keep the order in which they were first met, not the alphabetical one: Zzb lists second
    // before first. Items under a tag likewise follow the file, so Zzb leads there.
    EXPECT_EQ(items.GetTagsKeys().back(), "first");
    EXPECT_EQ(items.propertiesByTags().at("first").front()->id, "Zzb");
}

TEST_F(ItemCatalogue, ResolvesPlaceholdersThroughTheChoiceOfArt)
{
    Load(R"({"id": "elm", "tags": ["wood"]}, {"id": "new_elm"}, {"id": "oak", "tags": ["wood"]})");
    Choose(ItemVersionOverride::NEW);

    std::set<std::string> drawn;
    // With two candidates, 200 draws make it practically certain that both turn up.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(items.ResolveID("!wood"));
        // The question mark and the empty id both stand for a random normal item.
        const ItemProperties* any = items.GetProperties(items.ResolveID(i % 2 ? "?" : ""));
        ASSERT_NE(any, nullptr);
        EXPECT_EQ(any->type, ItemType::NORMAL);
    }
    // Only elm carries the tag, but it is swapped for its new twin after the draw. The oak has no
    // twin and stays.
    EXPECT_THAT(drawn, testing::ElementsAre("new_elm", "oak"));
    // A tag or type without items yields an empty id instead of an error.
    EXPECT_EQ(items.ResolveID("!nothing"), "");
    EXPECT_EQ(items.GetRandomID(ItemType::RESERVED), "");
}

TEST_F(ItemCatalogue, SwapsAnIdOnlyForATwinThatExists)
{
    using enum ItemVersionOverride;
    Load(R"({"id": "elm"}, {"id": "new_elm"}, {"id": "oak"}, {"id": "new_ash"})");
    // Each row holds the choice, the id asked for and the expected result. The id ash is not in
    // the catalogue, so it stays as it is even though new_ash exists.
    const std::tuple<ItemVersionOverride, const char*, const char*> cases[] = {
        {NEW, "elm", "new_elm"},
        {NEW, "new_elm", "new_elm"},
        {NEW, "oak", "oak"},
        {NEW, "ash", "ash"},
        {CLASSIC, "new_elm", "elm"},
        {CLASSIC, "elm", "elm"},
        {CLASSIC, "new_ash", "new_ash"},
        {CLASSIC, "?", "?"},
    };
    for (const auto& [art, id, expected] : cases) {
        Choose(art);
        EXPECT_EQ(items.OverrideItemVersion(id), expected) << id;
    }
}

TEST_F(ItemCatalogue, ARepeatedIdIsReportedAndStopsTheLoading)
{
    // Must exist before Load so that it catches the error raised there.
    ExpectedErrors errors;
    Load(R"({"id": "elm"}, {"id": "elm", "type": "coin"}, {"id": "oak"})");

    EXPECT_TRUE(errors.Contain("JSON/Items.json: the id 'elm' is repeated"));
    EXPECT_FALSE(items.initialized());
    // The first record wins over the repeated coin, and reading stops there, so the oak after it
    // is never added.
    EXPECT_EQ(items.GetProperties("elm")->type, ItemType::NORMAL);
    EXPECT_EQ(items.GetProperties("oak"), nullptr);
}

TEST_F(ItemCatalogue, AnUnreadableFileIsReported)
{
    ExpectedErrors errors;
    Load("{");

    EXPECT_TRUE(errors.Contain("JSON/Items.json"));
    EXPECT_FALSE(items.initialized());
    // After the failed load not even a built-in item is drawn.
    EXPECT_EQ(items.ResolveID("?"), "");
}

} // namespace
} // namespace rummage
