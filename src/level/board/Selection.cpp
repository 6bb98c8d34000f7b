/*
 * Runs the first touch through two states. A touch that begins off the controls puts the finger
 * down, later updates hold whatever item is found under it, and the end of the touch selects that
 * item. The search has three stages: SeenAt finds what is drawn at the point, CastAt falls back to
 * a thick physics cast, and GetItemUnderCursor may prefer a neighbour of a kind that is in the
 * tray. The tray's ids are copied as the touch begins, so the preference stays the same until it
 * ends. Init must come before picking is switched on, because the tray callback is called
 * unchecked.
 */
#include "level/board/Selection.h"

#include "config/Config.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "level/items/Item.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr LayerMask PICKABLE = Layers::ITEM | Layers::FLYING;

} // namespace

void Selection::Init(std::function<Ids()> trayIds)
{
    m_trayIds = std::move(trayIds);
    Reset();
    m_picking = false;
}

void Selection::Reset()
{
    Hold(nullptr);
    m_radius = 1;
    m_state = State::FINGER_UP;
}

Item* Selection::item() const
{
    return m_item.get();
}

void Selection::Update()
{
    // With picking off the touch reads as null, just like a lifted finger, so the next Update goes
    // through EndTouch.
    const Touch* touch = m_picking && !Input::touches().empty() ? &Input::touches().front() : nullptr;
    if (m_state == State::FINGER_UP) {
        // A touch that presses a button belongs to it, whatever lies beneath.
        if (touch && touch->phase == Touch::Phase::BEGAN && !touch->beganOnControl) {
            // Nothing is held yet in this update; the first Hold comes with the next one.
            m_collectorItems = m_trayIds();
            m_state = State::FINGER_DOWN;
        }
    } else if (touch) {
        Hold(GetItemUnderCursor(touch->position));
    } else {
        EndTouch();
    }
}

void Selection::Hold(Item* candidate)
{
    // Hold runs on each update of a touch, so an unchanged item must not be released and grabbed
    // again.
    if (candidate == m_item.get())
        return;
    if (m_item)
        m_item->Release();
    m_item = candidate;
    if (candidate)
        candidate->Grab();
}

void Selection::EndTouch()
{
    // Raised while m_item is still set, so that listeners can read item().
    OnEnded.Raise(*this);
    m_state = State::FINGER_UP;
    // A booster may have taken it from under the finger.
    if (const Ref<Item> held = std::exchange(m_item, nullptr); held && held->isHeld()) {
        held->Release();
        held->Select();
    }
}

Item* Selection::SeenAt(Vec2 point)
{
    // Depth compares the flag first and false sorts before true, so an outlined item at distance 9
    // beats a plain one at 2.
    const Ray ray = Camera::main()->ScreenPointToRay(point);
    // Outlined items are drawn over the rest.
    using Depth = std::pair<bool, float>;
    struct Candidate {
        Depth entry;
        const ModelRenderer* renderer;
        Item* item;
    };
    std::vector<Candidate> candidates;
    for (const ModelRenderer* renderer : ModelRenderer::all()) {
        const std::optional<float> entry = renderer->BoundsEntry(ray);
        Item* item = entry ? renderer->object().GetInParents<Item>() : nullptr;
        if (item && (item->layer() & PICKABLE) && item->body().isLive())
            candidates.push_back({{!renderer->look.outline, *entry}, renderer, item});
    }
    // Nearest bounds first: once they begin beyond the nearest hit, no triangle behind them can be nearer.
    std::ranges::sort(candidates, {}, &Candidate::entry);
    Item* seen = nullptr;
    Depth nearest{true, INFINITY};
    for (const Candidate& candidate : candidates) {
        // With plain candidates entered at 3, 4 and 6 and a hit at 5 on the first, the second is
        // still tried but the third ends the loop.
        if (candidate.entry >= nearest)
            break;
        if (const std::optional<float> distance = candidate.renderer->Raycast(ray)) {
            if (const Depth depth{candidate.entry.first, *distance}; depth < nearest) {
                nearest = depth;
                seen = candidate.item;
            }
        }
    }
    return seen;
}

Item* Selection::CastAt(Vec2 point) const
{
    // The thick cast is tried only where nothing is drawn. An item that is seen but not
    // interactable gives null, not a neighbour.
    Item* item = SeenAt(point);
    if (!item) {
        const Camera& camera = *Camera::main();
        const float radius = Config::instance().GetValue("game.selectionAssist.sphereCastRadius", 0.f) * m_radius;
        if (const auto hit = Physics::SphereCast(camera.ScreenPointToRay(point), radius, camera.farClip(), PICKABLE))
            item = hit->collider->object().GetInParents<Item>();
    }
    return item && item->interactable() ? item : nullptr;
}

Item* Selection::GetItemUnderCursor(Vec2 point) const
{
    Item* direct = CastAt(point);
    // No help is needed when the tray was empty, or when the finger is already on a kind that it
    // holds.
    if (m_collectorItems.empty() || (direct && m_collectorItems.contains(direct->id())))
        return direct;

    const Config& config = Config::instance();
    if (!config.GetValue("game.selectionAssist.enabled", false)
        || (direct && config.GetValue("game.selectionAssist.onlyOnEmpty", false)))
        return direct;
    Item* nearby = FindTrayKindAround(point);
    return nearby ? nearby : direct;
}

Item* Selection::FindTrayKindAround(Vec2 point) const
{
    const Config& config = Config::instance();
    constexpr int MAX_CASTS = 64;
    const int casts = std::min(config.GetValue("game.selectionAssist.assistCastCount", 0), MAX_CASTS);
    // The reach scales with the canvas width. If either setting is missing it is 0, and all casts
    // fall on the point itself.
    const float reach = config.GetValue("game.selectionAssist.assistCastRadius", 0.f)
        * config.GetValue("game.selectionAssist.assistCastRadiusBraze", 0.f) * Display::canvas().width();
    for (int i = 0; i < casts; ++i) {
        // Eight casts stand 45 degrees apart, starting at positive x. The first match in that
        // order wins, not the nearest.
        const float angle = 2 * PI * i / casts;
        Item* item = CastAt(point + reach * Vec2(std::cos(angle), std::sin(angle)));
        if (item && m_collectorItems.contains(item->id()))
            return item;
    }
    return nullptr;
}

} // namespace rummage
