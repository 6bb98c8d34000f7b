/*
 * Checks the models and item records that ship with the game against limits on geometry and size.
 * Models are looked up by name, and each item leads to its model through its prefab. The
 * measurements use the model's vertices, bounds and colliders directly, with no simulation.
 */
#include "engine/models/ColliderFit.h"
#include "engine/models/Model.h"
#include "level/items/ItemManager.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace rummage {
namespace {

class BuiltInItems : public EngineTest {
protected:
    // Members are initialised before the constructor's body runs, so items is already bound here
    // although it is declared below.
    BuiltInItems() { items.Init(); }

    ItemManager& items = scene().AddManager<ItemManager>();
};

TEST_F(BuiltInItems, EveryModelBuildsWithinTheTriangleBudget)
{
    const std::vector<std::string> names = Models::Names();
    size_t triangles = 0;
    for (const std::string& name : names) {
        const Model* model = Models::Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_LE(model->triangleCount(), 1200) << name;
        // Lighting needs normals of unit length. A NaN fails as well, since comparisons with it
        // are false.
        EXPECT_TRUE(std::ranges::all_of(model->vertices, [](const ModelVertex& vertex) {
            return std::abs(glm::length(vertex.normal) - 1) < 0.01f && std::isfinite(glm::length(vertex.position));
        })) << name;
        triangles += model->triangleCount();
    }
    // The average may be only half of what a single model is allowed, so a few detailed models
    // have to be balanced by simpler ones.
    EXPECT_LE(triangles, 600 * names.size());
}

TEST_F(BuiltInItems, EveryItemHasAModelThatFitsItsColliderAndATraySlot)
{
    // Indexed by the numeric value of the item's size, so the order must match that enum.
    constexpr float SIZE_SCALES[] = {0.85f, 1, 1.15f};
    ASSERT_TRUE(items.initialized());
    for (const ItemProperties* item : items.properties()) {
        SCOPED_TRACE(item->id);
        const Model* model = Models::Find(item->prefab);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(item->portrait, "model:" + item->prefab);
        // Normal items need at least one tag, and special items must have none.
        EXPECT_EQ(item->tags.empty(), IsSpecial(item->type));

        // Takes the larger distance from the origin on each axis. Bounds from -0.4 to 0.6 give 0.6
        // and thus a width of 1.2, so an off-centre model is charged for its longer side.
        const Vec3 reach = glm::max(-model->boundsMin, model->boundsMax);
        const Vec3 inSlot = 2.f * reach * item->collectorScale * SIZE_SCALES[static_cast<int>(item->size)];
        EXPECT_LT(inSlot.x, 1.5f);
        EXPECT_LT(inSlot.y, 1.7f);

        // No more than an ear or a stalk may sink into the floor.
        float deepest = 0;
        for (const ModelVertex& vertex : model->vertices) {
            // Measures how far the vertex sticks out past the colliders along its own direction. A
            // vertex at distance 1 with a collider reaching 0.8 that way is 0.2 deep, which is
            // within the limit.
            const Vec3 direction = glm::normalize(vertex.position);
            // Starts at zero, so where no collider reaches, the full distance of the vertex counts
            // as depth.
            float held = 0;
            for (const ModelCollider& collider : model->colliders)
                held = std::max(held, ReachOf(collider, direction));
            deepest = std::max(deepest, glm::length(vertex.position) - held);
        }
        EXPECT_LT(deepest, 0.3f);
    }
}

TEST_F(BuiltInItems, HoldsWhatTheGameAsksForByName)
{
    const std::pair<const char*, ItemType> fixed[] = {
        {"new_apple", ItemType::NORMAL},
        {"new_banana", ItemType::NORMAL},
        {"new_grape", ItemType::NORMAL},
        {"chestKeyS", ItemType::KEY},
        {"clock", ItemType::CLOCK},
        {"enlarger", ItemType::ENLARGER},
        {"mysteryBox1", ItemType::MYSTERY_BOX},
        {"mysteryBox5", ItemType::MYSTERY_BOX},
        {"lightningBolt", ItemType::LIGHTNING_BOLT},
    };
    for (const auto& [id, type] : fixed) {
        ASSERT_NE(items.GetProperties(id), nullptr) << id;
        EXPECT_EQ(items.GetItemType(id), type) << id;
    }
    // The choice of art finds a twin by adding or removing this prefix, so a classic item without
    // a twin would keep its old look.
    for (const ItemProperties* classic : items.propertiesByTags().at("classic"))
        EXPECT_NE(items.GetProperties("new_" + classic->id), nullptr) << classic->id;
}

} // namespace
} // namespace rummage
