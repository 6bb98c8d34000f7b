// The locked chest in the middle of the board. When its keys have been collected and have turned in its lock, it
// bursts and throws its items out in a ring.
#pragma once

#include "engine/core/Event.h"
#include "engine/world/Bounds.h"
#include "level/board/BoardHooks.h"
#include "level/specials/IContainer.h"

namespace rummage {

class TreasureChestKey;

NAMED_ENUM(TreasureChestSize, SMALL);

class TreasureChest : public BoardChest, public IContainer {
public:
    using Size = TreasureChestSize;
    enum class State { INACTIVE, ACTIVE, OPENING, DONE };

    static constexpr const char* KEY_ITEM_IDS[] = {"chestKeyS"};

    /// Its items are on the board.
    static inline Event<TreasureChest&> OnOpened;
    /// A key has turned.
    static inline Event<TreasureChest&> OnProgress;

    /// The chest of that board, active or not; null when its set has none.
    static TreasureChest* Of(const Board& board);

    void Init(Board& board) override;
    void Reset() override;
    void Load(const Contents& items) override { Load(Size::SMALL, items); }
    void Load(Size size, const Contents& items);

    /// Standing on the board, locked.
    bool isActive() const { return m_state == State::ACTIVE; }
    Size size() const { return m_size; }
    int keysAttached() const { return m_keysAttached; }
    const Bounds& bounds() const { return m_bounds; }
    /// These two are empty unless it is active.
    std::vector<std::string> GetRemainingKeyIDs() const;
    std::span<const ItemGenerationParams> hiddenItems() const override;

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnMatch(Item& item);
    void OnKeyAttached();
    void Open();
    void GenerateItems();
    void RemoveVisual();
    TreasureChestKey* FindKey(std::string_view id) const;

    State m_state = State::INACTIVE;
    Ref<Board> m_board;
    Ref<Object> m_visual;
    Size m_size = Size::SMALL;
    Contents m_items;
    std::vector<Ref<TreasureChestKey>> m_keys;
    int m_keysAttached = 0;
    Bounds m_bounds;
};

} // namespace rummage
