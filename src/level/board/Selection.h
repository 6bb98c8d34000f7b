// Turns the first touch into picks: the item under the finger is held, and selected when the finger lifts.
// A finger on an item gets exactly the one it sees. Only one that just misses is helped to a neighbour.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <set>

namespace rummage {

class Item;

class Selection : public Component {
public:
    using Ids = std::set<std::string>;

    /// A touch has ended; its item is still held.
    static inline Event<Selection&> OnEnded;

    /// `trayIds` answers the ids of the items in the tray, which the assist prefers.
    void Init(std::function<Ids()> trayIds);
    /// Lets go of the held item without selecting it.
    void Reset();

    /// Whether it is active, so that touches count. Switching it off selects the held item.
    bool isPicking() const { return m_picking; }
    void setPicking(bool picking) { m_picking = picking; }

    /// The item that is held, or null.
    Item* item() const;

    /// A factor on how far a finger may miss.
    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }

    /// The item that is drawn at a point of the canvas, of those that lie or fly on the board; or null.
    static Item* SeenAt(Vec2 point);
    /// What a finger there would hold.
    Item* GetItemUnderCursor(Vec2 point) const;

private:
    enum class State { FINGER_UP, FINGER_DOWN };

    void Update() override;
    void Hold(Item* candidate);
    void EndTouch();
    Item* CastAt(Vec2 point) const;
    Item* FindTrayKindAround(Vec2 point) const;

    std::function<Ids()> m_trayIds;
    /// What was in the tray when this touch began.
    Ids m_collectorItems;
    State m_state = State::FINGER_UP;
    Ref<Item> m_item;
    float m_radius = 1;
    bool m_picking = false;
};

} // namespace rummage
