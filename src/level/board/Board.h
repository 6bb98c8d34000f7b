// The heap of a running level: its items, the walls and floor that hold them, and the chest.
// Templates/LevelSet.xml has its parts. Call Init once, SetGameArea, and then Load or Deserialize.
#pragma once

#include "engine/core/Rect.h"
#include "level/board/BoardPlan.h"
#include "level/items/Item.h"

#include <span>

namespace rummage {

class BoardChest;
class Collider;
class Floor;
class Shape;
class Walls;

class Board : public Component {
public:
    using ItemPlacement = rummage::ItemPlacement;

    static constexpr int MAX_ITEMS = BoardProperties::MAX_ITEMS;
    /// The most that an item on the board is scaled from its model, its size's share included.
    static constexpr float LARGEST_ITEM_SCALE = 2;

    /// The configured scale of every item on the board, from 0.25 to LARGEST_ITEM_SCALE.
    static float itemScale();

    /// Raised by AddItem only, not for the items that a board starts with.
    static inline Event<Item&> OnItemAdded;

    void Init();

    /// Fits walls and floor to a rectangle of the canvas, and lays the tray along its lower edge, inside it.
    void SetGameArea(const Rect& area);

    /// Replaces all items with a newly generated heap, which starts in the air.
    void Load(const BoardRecipe& recipe, Shape* shape = nullptr);
    void Clear();

    /// These two answer null, with a warning, for an id that the catalogue lacks.
    Item* AddItem(const std::string& id, ItemPlacement placement)
    {
        return AddItem(ItemGenerationParams{id}, placement);
    }
    Item* AddItem(const ItemGenerationParams& params, ItemPlacement placement);
    /// Takes an item back where it stands.
    Item& AddItem(Item& item);
    /// Takes it off the list and leaves its object alone.
    void RemoveItem(Item& item);

    /// Puts it at a random place of the generation bounds, turned at random.
    void PlaceItem(Item& item, ItemPlacement placement) const;

    /// Tosses every idle item. A share `assistFactor` of the goal items and special items comes down on top.
    void Shuffle(std::span<const BoardGoal> goals, float assistFactor);

    /// In order of addition. A copy, so a loop may add and remove items.
    std::vector<Item*> items() const;
    bool Contains(const Item& item) const;
    /// A mystery box counts as what it hides.
    int count() const;
    bool full() const { return count() >= MAX_ITEMS; }
    /// Of `wanted` items given in play, those that may come: what fits under the cap, though a triple always may.
    int Fitting(int wanted) const;

    Object& itemContainer() const { return *m_itemContainer; }
    /// Null when the set has none.
    BoardChest* treasureChest() const;
    /// The inside of the walls.
    const Bounds& bounds() const;
    /// Where new items start.
    const Bounds& generationBounds() const { return m_generationBounds; }
    float sizeFactor() const { return m_sizeFactor; }

    Json Serialize() const;
    void Deserialize(const Json& json);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FixedUpdate() override;

    Item* CreateItem(const ItemGenerationParams& params);
    void CreateLooseItems(const std::vector<PlannedItem>& items, Shape* shape);
    void FillContainer(ItemContainer container, const std::vector<PlannedItem>& items);
    void CheckItemsAreInBounds();

    std::vector<Ref<Item>> m_items;
    Ref<Object> m_itemContainer;
    Ref<Floor> m_floor;
    Ref<Walls> m_walls;
    Ref<Collider> m_tray;
    Ref<BoardChest> m_treasureChest;
    Bounds m_generationBounds;
    float m_sizeFactor = 1;
    double m_lastItemBoundsCheck = 0;
};

} // namespace rummage
