// Outlines three alike, one after another, for a player who has made no move for a while.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Item;
class Level;

class AutoHint : public Component {
public:
    using Items = std::vector<Item*>;

    static constexpr float HIGHLIGHT_DURATION = 1.2f;
    static constexpr float SELECTION_RADIUS_FACTOR = 2;
    static constexpr float INTERVAL_BETWEEN_ITEMS = 0.15f;

    /// With the three items that it is about to outline.
    static inline Event<const Items&> OnActivated;

    void Init(Level& level);
    void Reset();
    /// Begins the wait anew, if this player gets hints.
    void StartActivationTimer();

private:
    /// An outlined copy of an item, which is seen through whatever lies on it.
    struct HintItem {
        static constexpr float ITEMS_SCALE = 1.1f;

        Ref<Item> origItem;
        Ref<Object> copy;

        void Follow() const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Coroutine ShowHint(float delay);
    bool TrySelectItems();
    bool TryHighlightItem(const Ref<Item>& item);
    void DeactivateItems();
    void OnItemCollected(Item& item);

    /// Three, or none.
    Items GetItemsToActivate() const;
    Items ChoosePool(const Items& valid) const;
    static bool IsTopItem(const Item& item);

    Ref<Level> m_level;
    /// Those of the last hint that have not been picked.
    std::vector<Ref<Item>> m_lastSelectedItems;
    std::vector<HintItem> m_hintItems;
};

} // namespace rummage
