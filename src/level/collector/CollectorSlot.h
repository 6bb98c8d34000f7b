// One place of the tray. It holds an item under its child "Item", slides it into place and plays its part of a merge.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"

namespace rummage {

class Board;
class Item;

class CollectorSlot : public Component {
public:
    NESTED_ENUM(State, IDLE, ATTACHING, ATTACHED, MERGING);

    static constexpr float SCALE = 0.72f;
    static constexpr float SNAPPING_DURATION = 0.05f;
    static constexpr float DEFAULT_MERGE_DURATION = 0.25f;

    /// Its item has arrived.
    static inline Event<CollectorSlot&, Item&> OnItemAttached;
    /// Its merge is over; it empties next.
    static inline Event<CollectorSlot&, Item&> OnItemCollected;

    static CollectorSlot& Create(Object& parent, int index, Board& board);

    State state() const { return m_held.state; }
    /// Null when it is empty.
    Item* item() const;
    /// Later items have greater numbers; -1 when it is empty.
    int order() const { return m_held.order; }
    bool empty() const { return state() == State::IDLE; }
    bool animating() const { return state() == State::ATTACHING || state() == State::MERGING; }
    /// Its item is still sliding over from another slot.
    bool snapping() const;

    /// Takes the item off the board. Only while empty.
    void Attach(Item& item, int order, bool immediate);
    /// Exchanges the items, each of which goes on with its flight or merge.
    void Swap(CollectorSlot& other);
    /// Slides its item to a place in the world. Only while ATTACHED.
    void Merge(Vec3 center, float duration);
    /// Throws its item back on the board, unless it is merging.
    void Eject();
    /// Forgets its item, and leaves the object alone.
    void Clear();
    /// Destroys its item.
    void Reset();

    /// The collector calls these each frame, each for all slots in turn, so that a triple moves as one.
    void Animate(float deltaTime);
    void FinishState();

    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    /// All that goes with an item from slot to slot.
    struct Held {
        Ref<Item> item;
        int order = -1;
        State state = State::IDLE;
        float timer = 0;
        /// How far it is, in x, from where it belongs.
        float slide = 0;
        float snapSmoothing = 0;
        float mergeDistance = 0;
        float mergeDuration = 0;
    };

    void SetState(State state);
    void Adopt(const Held& held);
    /// How far the merge has carried the item from the slot's centre.
    Vec2 mergeOffset() const;

    Ref<Board> m_board;
    Ref<Object> m_attachLocator;
    Held m_held;
};

} // namespace rummage
