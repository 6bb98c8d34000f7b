/*
 * Runs the tray as a row of slots that each advance one item through arriving, resting and
 * merging. A picked item gets a slot through Attach; when its flight ends, the slot's event leads
 * to grouping, matching and, if nothing matches, the check for a full tray. A finished merge
 * reports back in the same way, closes its entry in m_activeMatches and leaves a gap. Gaps are not
 * closed inside these handlers but requested through m_shouldCompress, which the next Update
 * serves. Init must come first, as it creates the slots.
 */
#include "level/collector/Collector.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "level/items/Item.h"

#include <algorithm>

namespace rummage {
namespace {

using SlotState = CollectorSlot::State;

constexpr float THROW_SCALE_DURATION = 0.25f;
constexpr Vec3 PUSH_OFF_VELOCITY{0, 6, 6};

/// Collectibles fly to their counters, and clocks and bolts act where they lie.
bool GoesToTray(ItemType type)
{
    return !IsSpecial(type) || type == ItemType::ENLARGER || type == ItemType::MYSTERY_BOX || type == ItemType::KEY;
}

} // namespace

void Collector::Init(Board& board)
{
    m_collider = object().Get<Collider>();
    m_collider->OnContactStay.Subscribe(this, &Collector::PushOff);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        m_slots[i] = CollectorSlot::Create(object(), i, board);
        // Centres the row on the tray: the offsets run from -3 to 3 slots, so x goes from -2.46 to
        // 2.46.
        m_slots[i]->object().setLocalPosition({SLOT_DX * (i - SLOT_COUNT / 2), 0, 0});
    }
}

void Collector::OnEnable()
{
    Item::OnSelected.Subscribe(this, &Collector::OnItemSelected);
    CollectorSlot::OnItemAttached.Subscribe(this, &Collector::OnSlotItemAttached);
    CollectorSlot::OnItemCollected.Subscribe(this, &Collector::OnSlotItemCollected);
}

void Collector::OnDisable()
{
    Item::OnSelected.Unsubscribe(this);
    CollectorSlot::OnItemAttached.Unsubscribe(this);
    CollectorSlot::OnItemCollected.Unsubscribe(this);
}

void Collector::Reset()
{
    for (const auto& slot : m_slots)
        slot->Reset();
    m_counter = 0;
    m_shouldCompress = false;
    m_activeMatches.clear();
    OnChanged.Raise(*this);
}

std::set<std::string> Collector::itemIds() const
{
    std::set<std::string> ids;
    for (const auto& slot : m_slots) {
        if (const Item* item = slot->item())
            ids.insert(item->id());
    }
    return ids;
}

bool Collector::Holds(const Item& item) const
{
    return std::ranges::any_of(m_slots, [&](const auto& slot) { return slot->item() == &item; });
}

int Collector::count() const
{
    return static_cast<int>(std::ranges::count_if(m_slots, [](const auto& slot) { return !slot->empty(); }));
}

bool Collector::full() const
{
    return std::ranges::all_of(m_slots, [](const auto& slot) { return slot->state() == SlotState::ATTACHED; });
}

bool Collector::animating() const
{
    return std::ranges::any_of(m_slots, [](const auto& slot) { return slot->animating() || slot->snapping(); });
}

Bounds Collector::bounds() const
{
    return m_collider->bounds();
}

bool Collector::Holds(int index, const std::string& id) const
{
    const Item* item = m_slots[index]->item();
    return item && item->id() == id;
}

void Collector::Update()
{
    // The collider is set by Init, so it also tells whether the slots exist yet.
    if (!m_collider)
        return;
    // Cleared before the slots run, so that a request made by their events below is kept for the
    // next frame.
    const bool shouldCompress = std::exchange(m_shouldCompress, false);
    if (shouldCompress)
        Compress();
    for (const auto& slot : m_slots)
        slot->Animate(Time::deltaTime());
    // A separate pass, because the events raised here can swap items between slots; every slot has
    // moved its item by then.
    for (const auto& slot : m_slots)
        slot->FinishState();
    // Catches what became adjacent through compressing or loading, but only once the tray is at
    // rest. Grouping waits until no match is found, and a triple it brings together is matched in
    // a later frame.
    if (!shouldCompress && !m_shouldCompress && !animating() && !FindMatch())
        EnforceGrouping();
}

void Collector::OnItemSelected(Item& item)
{
    if (m_collider && GoesToTray(item.type()))
        Attach(item, false);
}

void Collector::Attach(Item& item, bool immediate)
{
    // This already moves items to make room, so it must come before the search for a free slot.
    const std::optional<int> behindEquals = OpenSlotBehind(item.id());
    const auto slot = behindEquals ? m_slots.begin() + *behindEquals
                                   : std::ranges::find_if(m_slots, [](const auto& slot) { return slot->empty(); });
    // The item has not been taken off the board yet, so throwing it back is enough.
    if (slot == m_slots.end())
        return item.Eject(THROW_SCALE_DURATION);

    (*slot)->Attach(item, m_counter++, immediate && !behindEquals);
    // The shift may have carried gaps along with the items behind the new one.
    if (behindEquals)
        Compress();
    OnAdded.Raise(*this, item);
    OnChanged.Raise(*this);
}

std::optional<int> Collector::OpenSlotBehind(const std::string& id)
{
    // The shift needs a free last slot to carry forward. Without one the item takes the first gap,
    // if any, and is grouped when it arrives.
    if (!m_slots.back()->empty())
        return std::nullopt;
    for (int equal = SLOT_COUNT - 2; equal >= 0; --equal) {
        if (!Holds(equal, id))
            continue;
        // Walks the empty last slot down to the place behind the equal item, keeping the order of
        // the rest. For A in the tray A A B C _ _ _ the result is A A _ B C _ _, and index 2 is
        // returned.
        for (int i = SLOT_COUNT - 1; i > equal + 1; --i)
            m_slots[i]->Swap(*m_slots[i - 1]);
        return equal + 1;
    }
    return std::nullopt;
}

bool Collector::Compress()
{
    bool moved = false;
    for (auto gap = m_slots.begin(); gap != m_slots.end(); ++gap) {
        if (!(*gap)->empty())
            continue;
        // Only resting items move; those in flight or merging keep their slots. With B still in
        // flight, A _ B C becomes A C B _.
        const auto next
            = std::find_if(gap, m_slots.end(), [](const auto& slot) { return slot->state() == SlotState::ATTACHED; });
        if (next == m_slots.end())
            break;
        (*gap)->Swap(**next);
        moved = true;
    }
    if (moved) {
        OnChanged.Raise(*this);
        SoundEffectManager::Play("attach");
    }
    return moved;
}

void Collector::EnforceGrouping()
{
    // A swap puts the displaced item further right and can open work for slots already visited, so
    // passes repeat until one changes nothing. The last two indexes need no visit: an equal item
    // to pull must lie at least two slots to the right.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i < SLOT_COUNT - 2; ++i)
            swapped |= PullEqualNextTo(i);
    }
}

bool Collector::PullEqualNextTo(int index)
{
    // A merging triple is never taken apart: the item left over could not be matched again.
    const auto isMerging = [this](int i) { return m_slots[i]->state() == SlotState::MERGING; };
    if (!m_slots[index]->item() || isMerging(index))
        return false;
    const std::string& id = m_slots[index]->item()->id();
    int end = index;
    while (end < SLOT_COUNT - 1 && Holds(end, id))
        ++end;
    // Here end is the first slot past the run of equals. In A B A C it is 1 and the stray is 2, so
    // the swap gives A A B C. An empty slot at end is simply filled.
    for (int stray = end + 1; stray < SLOT_COUNT && !isMerging(end); ++stray) {
        if (Holds(stray, id) && !isMerging(stray)) {
            m_slots[end]->Swap(*m_slots[stray]);
            return true;
        }
    }
    return false;
}

bool Collector::FindMatch()
{
    bool found = false;
    for (const auto& [match, size] : {std::pair(ItemMatch::TRIPLE, ITEMS_PER_MATCH), std::pair(ItemMatch::SINGLE, 1)}) {
        for (int first = 0; first + size <= SLOT_COUNT; ++first) {
            // StartMatch changes the states at once, so no item joins two matches: of four equal
            // items the first three merge and the fourth stays.
            if (AreReadyAndEqual(first, size) && GetMatch(m_slots[first]->item()->type()) == match) {
                StartMatch(first, size);
                found = true;
            }
        }
    }
    return found;
}

bool Collector::AreReadyAndEqual(int first, int size) const
{
    const Item* leftmost = m_slots[first]->item();
    for (int i = first; i < first + size; ++i) {
        if (!leftmost || m_slots[i]->state() != SlotState::ATTACHED || !Holds(i, leftmost->id()))
            return false;
    }
    return true;
}

void Collector::StartMatch(int first, int size)
{
    Items items;
    for (int i = first; i < first + size; ++i)
        items.push_back(m_slots[i]->item());
    OnMatchStarted.Raise(*this, items);
    // Held as references, since an item may be gone before the merge ends.
    m_activeMatches.emplace_back(items.begin(), items.end());

    // For three items this is the middle slot, for a single item its own. A single merges with
    // duration 0 and so ends the next time its slot finishes its state.
    const Vec3 center = m_slots[first + size / 2]->object().position();
    for (int i = first; i < first + size; ++i)
        m_slots[i]->Merge(center, size > 1 ? CollectorSlot::DEFAULT_MERGE_DURATION : 0);
    OnChanged.Raise(*this);
}

void Collector::OnSlotItemAttached()
{
    m_shouldCompress = true;
    // Grouping comes before matching, so that equals parted by other items can count as a triple.
    // The tray is reported full only if both fail to start a merge.
    EnforceGrouping();
    if (!FindMatch() && full())
        OnFull.Raise(*this);
}

void Collector::OnSlotItemCollected(CollectorSlot&, Item& item)
{
    // Each slot of a triple reports its own item. The first report removes the match, and the
    // other two find none, so the end is raised once for all three.
    const auto match = std::ranges::find_if(
        m_activeMatches, [&](const auto& items) { return std::ranges::count(items, &item, &Ref<Item>::get) > 0; });
    if (match != m_activeMatches.end()) {
        Items items;
        for (const Ref<Item>& matched : *match) {
            if (matched)
                items.push_back(matched.get());
        }
        // Removed before the event is raised, and therefore copied out first.
        m_activeMatches.erase(match);
        OnMatchEnded.Raise(*this, items);
    }
    m_shouldCompress = true;
    OnChanged.Raise(*this);
}

bool Collector::Undo()
{
    CollectorSlot* last = nullptr;
    for (const auto& slot : m_slots) {
        // The order belongs to the item and moves with it between slots, so this finds the latest
        // pick among the resting items and not the rightmost one.
        if (slot->state() == SlotState::ATTACHED && (!last || slot->order() > last->order()))
            last = slot.get();
    }
    if (!last)
        return false;
    // Raised before the slot is emptied, while it can still name the item.
    OnRemoved.Raise(*this, last->item());
    last->Eject();
    m_shouldCompress = true;
    SoundEffectManager::Play("eject");
    HapticsManager::Play(EHapticType::SUCCESS);
    OnChanged.Raise(*this);
    return true;
}

void Collector::Eject()
{
    SoundEffectManager::Play("eject");
    for (const auto& slot : m_slots) {
        OnRemoved.Raise(*this, slot->item());
        slot->Eject();
    }
    OnChanged.Raise(*this);
}

void Collector::PushOff(const Contact& contact)
{
    Item* item = contact.other.object().GetInParents<Item>();
    // Only items that have not passed the tray's far edge in z are launched, and the velocity
    // carries them that way.
    if (item && item->layer() == Layers::ITEM && item->object().position().z < bounds().max.z)
        item->Launch(PUSH_OFF_VELOCITY, true, THROW_SCALE_DURATION);
}

Json Collector::Serialize() const
{
    return Json::ArrayOf(m_slots, [](const auto& slot) { return slot->Serialize(); });
}

void Collector::Deserialize(const Json& json)
{
    if (!json.isArray() || json.size() != SLOT_COUNT)
        return Reset();
    m_counter = 0;
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        m_slots[i]->Deserialize(json[i]);
        // New items must rank above all restored ones for Undo: orders 4, 9 and 7 give 10. The sum
        // is made in 64 bits and clamped, so the largest int does not wrap.
        m_counter = std::max(m_counter, ClampToInt(m_slots[i]->order() + int64_t{1}));
    }
}

} // namespace rummage
