// The tray of seven slots, and the match rule: equal items are kept side by side, three of them merge away, and a
// special item goes alone. It takes every picked item that has no other place to go.
#pragma once

#include "engine/world/Bounds.h"
#include "level/collector/CollectorSlot.h"

#include <array>
#include <set>

namespace rummage {

class Collider;
struct Contact;

class Collector : public Component {
public:
    using Items = std::vector<Item*>;

    static constexpr int SLOT_COUNT = 7;
    /// From the centre of one slot to the next along the tray's x axis, in the tray's own units: its template scales
    /// them to the world.
    static constexpr float SLOT_DX = 0.82f;
    static constexpr int ITEMS_PER_MATCH = 3;

    static inline Event<Collector&> OnChanged;
    /// The seventh item has arrived and nothing matches.
    static inline Event<Collector&> OnFull;
    /// With the three items, or the one.
    static inline Event<Collector&, const Items&> OnMatchStarted;
    static inline Event<Collector&, const Items&> OnMatchEnded;
    /// An item has been given a slot, and is on its way there.
    static inline Event<Collector&, Item&> OnAdded;
    /// By Undo or Eject. The item is null for the empty slots of an Eject.
    static inline Event<Collector&, Item*> OnRemoved;

    void Init(Board& board);
    void Reset();

    /// Puts it to the right of its equals, or else in the first free slot. Without room it is thrown back.
    void Attach(Item& item, bool immediate);
    /// Closes the gaps; true when anything moved.
    bool Compress();
    /// Throws back the last item that has arrived; false when there is none.
    bool Undo();
    /// Throws back all items.
    void Eject();

    /// From left to right.
    const std::array<Ref<CollectorSlot>, SLOT_COUNT>& slots() const { return m_slots; }
    std::set<std::string> itemIds() const;
    bool Holds(const Item& item) const;
    /// With the items that are on their way or merging.
    int count() const;
    int free() const { return SLOT_COUNT - count(); }
    /// Every slot has an item that has arrived and is not merging.
    bool full() const;
    bool animating() const;
    Bounds bounds() const;

    Json Serialize() const;
    void Deserialize(const Json& json);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    /// Empties the slot behind the last item of that id by moving the rest on; none without such an item or room.
    std::optional<int> OpenSlotBehind(const std::string& id);
    void EnforceGrouping();
    bool PullEqualNextTo(int index);
    bool FindMatch();
    bool AreReadyAndEqual(int first, int size) const;
    void StartMatch(int first, int size);
    bool Holds(int index, const std::string& id) const;

    void OnItemSelected(Item& item);
    void OnSlotItemAttached();
    void OnSlotItemCollected(CollectorSlot& slot, Item& item);
    void PushOff(const Contact& contact);

    std::array<Ref<CollectorSlot>, SLOT_COUNT> m_slots;
    Ref<Collider> m_collider;
    /// The order of the next item.
    int m_counter = 0;
    bool m_shouldCompress = false;
    std::vector<std::vector<Ref<Item>>> m_activeMatches;
};

} // namespace rummage
