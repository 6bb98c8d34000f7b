/*
 * Holds one item of the tray and animates it. All that concerns the item, from its order to its
 * state, timer and motion, sits in one record, so a swap lets both items continue in their new
 * slots where they left off. Animate moves the item and FinishState changes its state and raises
 * the events; the collector calls them in that order. The item hangs from a locator, whose scale
 * carries the landing squash without touching the item's own.
 */
#include "level/collector/CollectorSlot.h"

#include "base/Easing.h"
#include "base/SmoothDamp.h"
#include "level/board/Board.h"
#include "level/items/ItemManager.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr float SNAPPED = 0.01f;
/// The outer items of a triple are at the centre this long before it bursts.
constexpr float MERGE_REST = 0.025f;
/// An item that moves less than this in its merge is the one that bursts.
constexpr float MERGE_CENTER = 0.05f;
/// How far a triple hops out of the tray, toward the board.
constexpr float MERGE_HOP = 0.6f;
constexpr float LANDING_DURATION = 0.22f;
constexpr Vec3 LANDING_SQUASH{0.16f, 0, -0.14f};
constexpr float EJECT_SCALE_DURATION = 0.25f;

/// A squash and a smaller stretch, from the moment of landing.
Vec3 LandingScale(float time)
{
    // At a quarter of the duration the factor is 0.75 * 1.3 = 0.975, which widens x to about 1.16;
    // at three quarters it is -0.325, which narrows x to about 0.95. From the end on the scale is
    // exactly 1.
    const float t = std::min(time / LANDING_DURATION, 1.f);
    return Vec3(1) + LANDING_SQUASH * (std::sin(2 * PI * t) * (1 - t) * 1.3f);
}

} // namespace

CollectorSlot& CollectorSlot::Create(Object& parent, int index, Board& board)
{
    Object& object = parent.AddChild(fmt::format("Slot{}", index));
    object.setLocalScale(SCALE);
    auto& slot = object.Add<CollectorSlot>();
    slot.m_board = board;
    slot.m_attachLocator = object.AddChild("Item");
    return slot;
}

Item* CollectorSlot::item() const
{
    return m_held.item.get();
}

bool CollectorSlot::snapping() const
{
    return state() == State::ATTACHED && std::abs(m_held.slide) > SNAPPED;
}

void CollectorSlot::SetState(State state)
{
    m_held.state = state;
    m_held.timer = 0;
}

void CollectorSlot::Attach(Item& item, int order, bool immediate)
{
    if (!empty())
        return;
    m_board->RemoveItem(item);
    // Adopted before the flight starts, so that the item already hangs from this slot's locator.
    Adopt({.item = item, .order = order, .state = State::ATTACHING});
    item.Attach(*m_attachLocator, immediate);
}

void CollectorSlot::Swap(CollectorSlot& other)
{
    // Both records are copied before either slot is cleared. Adopting an empty record does
    // nothing, so a swap with an empty slot is a plain move.
    const Held mine = m_held, theirs = other.m_held;
    Clear();
    other.Clear();
    Adopt(theirs);
    other.Adopt(mine);
}

void CollectorSlot::Adopt(const Held& held)
{
    if (!held.item)
        return;
    m_held = held;
    item()->object().SetParent(*m_attachLocator, true);
    // The item keeps its place in the world, and its distance from this slot becomes the slide
    // that Animate lets run out. The merge offset is taken off because Animate adds it again.
    m_held.slide = item()->object().localPosition().x - mergeOffset().x;
}

void CollectorSlot::Merge(Vec3 center, float duration)
{
    if (state() != State::ATTACHED)
        return;
    // In this slot's own space, so it is 0 for the slot at the centre and of opposite sign on its
    // two sides.
    m_held.mergeDistance = object().InverseTransformPoint(center).x;
    m_held.mergeDuration = duration;
    SetState(State::MERGING);
}

Vec2 CollectorSlot::mergeOffset() const
{
    // A single item merges with duration 0 and stays where it is.
    if (state() != State::MERGING || m_held.mergeDuration <= MERGE_REST)
        return Vec2(0);
    const float duration = m_held.mergeDuration - MERGE_REST;
    return {Easing::Apply(0.f, m_held.mergeDistance, m_held.timer, duration, Ease::IN_BACK),
        Easing::Apply(0.f, MERGE_HOP, m_held.timer, duration, Ease::OUT_CUBIC)};
}

void CollectorSlot::Eject()
{
    Item* thrown = item();
    if (!thrown || state() == State::MERGING)
        return;
    // The pointer was taken first, because clearing drops the slot's reference.
    Clear();
    m_board->AddItem(*thrown);
    thrown->Eject(EJECT_SCALE_DURATION);
}

void CollectorSlot::Clear()
{
    m_held = {};
    // Otherwise the next item would inherit a squash broken off halfway.
    m_attachLocator->setLocalScale(1);
}

void CollectorSlot::Reset()
{
    m_attachLocator->DestroyChildren();
    Clear();
}

void CollectorSlot::Animate(float deltaTime)
{
    // An item destroyed from elsewhere leaves its record behind; clearing it frees the slot.
    if (!item())
        return Clear();
    m_held.timer += deltaTime;
    // In flight the item moves itself, and writing its position here would fight that.
    if (state() == State::ATTACHING)
        return;

    m_held.slide = SmoothDamp(m_held.slide, 0, m_held.snapSmoothing, SNAPPING_DURATION, deltaTime);
    const Vec2 offset = mergeOffset();
    Object& held = item()->object();
    held.setLocalPosition({m_held.slide + offset.x, held.localPosition().y, offset.y});
    m_attachLocator->setLocalScale(state() == State::ATTACHED ? LandingScale(m_held.timer) : Vec3(1));
}

void CollectorSlot::FinishState()
{
    Item* held = item();
    if (!held)
        return;
    if (state() == State::ATTACHING && !held->animating()) {
        // The flight ends where the slot was when it began, and an insertion may have moved the item on since.
        m_held.slide = held->object().localPosition().x;
        SetState(State::ATTACHED);
        // Listeners may swap this slot's content, so nothing after this call relies on it.
        OnItemAttached.Raise(*this, *held);
    } else if (state() == State::MERGING && m_held.timer >= m_held.mergeDuration) {
        // One item of a match bursts and the others vanish silently. A single item has distance 0
        // and is its own centre.
        const bool isCenter = std::abs(m_held.mergeDistance) < MERGE_CENTER;
        OnItemCollected.Raise(*this, *held);
        if (isCenter) {
            held->PlayCollectEffects();
            held->Disappear();
        } else {
            held->object().Destroy();
        }
        Clear();
    }
}

Json CollectorSlot::Serialize() const
{
    // The state is not saved. An item in flight or merging comes back at rest, and a triple is
    // then matched afresh.
    return Json::Object({{"item", item() ? item()->id() : ""}, {"order", order()}});
}

void CollectorSlot::Deserialize(const Json& json)
{
    Reset();
    const ItemProperties* properties = ItemManager::instance().GetProperties(json["item"].asString());
    // An id without properties leaves the slot empty.
    if (!properties)
        return;
    Item& restored = Item::Create(*m_attachLocator, *properties);
    restored.setBoard(*m_board);
    restored.Attach(*m_attachLocator, true);
    // The timer starts at the end of the landing, so restored items do not squash.
    m_held = {.item = restored, .order = json["order"].asInt(), .state = State::ATTACHED, .timer = LANDING_DURATION};
}

} // namespace rummage
