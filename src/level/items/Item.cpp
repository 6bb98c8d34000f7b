/*
 * Builds items and starts their moves. A move here stores its start, its target and sometimes a
 * duration, and then calls SetState; the state machine in ItemStates.cpp reads those fields each
 * frame until the state's time is up. So the fields have to be filled before SetState, which may
 * use them at once and raises events. Creation ends in Init, which takes the object's scale as the
 * size that later factors multiply, and leaves the item IDLE. Looks are written straight to the
 * renderers and do not touch the state.
 */
#include "level/items/Item.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/JSONUtils.h"
#include "config/Config.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/values/Random.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "level/board/Board.h"
#include "level/items/CollectTarget.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemParts.h"
#include "level/items/ItemTuning.h"
#include "level/specials/MysteryBox.h"

namespace rummage {

using namespace ItemTuning;

namespace {

/// Which of three staggered pulls comes next.
PerRun<int> s_magneticalyCounter;

/// A size's share of an item's scale. Remote values that make items larger than the board allows would pile them
/// over its walls, where their contacts never come to rest and stall every frame.
float SizeScale(ItemSize size)
{
    constexpr const char* KEYS[] = {"game.itemScaleSmall", "game.itemScaleMedium", "game.itemScaleLarge"};
    const auto index = static_cast<size_t>(size);
    // The limit is divided by the board's own item scale, so the product of the two stays within
    // LARGEST_ITEM_SCALE: with a limit of 2 and a board scale of 1.6, a size may reach 1.25.
    const float largest = Board::LARGEST_ITEM_SCALE / Board::itemScale();
    return index < std::size(KEYS) ? std::clamp(Config::instance().GetValue(KEYS[index], 0.f), 0.f, largest) : 1;
}

// Casts across: ISerializeble is no Component, so only dynamic_cast can tell whether a component
// takes that role as well.
std::vector<ISerializeble*> SavingParts(const Object& object)
{
    std::vector<ISerializeble*> parts;
    for (Component* component : object.components()) {
        if (auto* part = dynamic_cast<ISerializeble*>(component))
            parts.push_back(part);
    }
    return parts;
}

} // namespace

Item& Item::Create(Object& parent, const ItemProperties& properties)
{
    Object& object = parent.AddChild(properties.id);
    object.setLocalScale(SizeScale(properties.size));
    auto& renderer = object.Add<ModelRenderer>();
    renderer.setModel(properties.prefab);
    const Model* model = renderer.model();
    // Without a model the body falls back to a unit box, so that the item still has something to
    // collide with.
    object.Add<RigidBody>(
        model ? ColliderShape{model->colliders} : ColliderShape::Box(Vec3(1)), Layers::Of(Layers::ITEM));

    if (IsContainer(properties.type))
        object.Add<MysteryBox>();

    // The item comes after the body, because Init looks the RigidBody up and body() dereferences
    // it.
    auto& item = object.Add<Item>();
    item.Init(properties.id, nullptr, properties.type);
    return item;
}

Item& Item::Create(Board& board, const ItemProperties& properties, Modifier modifier)
{
    Item& item = Create(board.itemContainer(), properties);
    item.m_board = board;
    item.m_modifier = modifier;
    return item;
}

Item& Item::Create(Board& board, const ItemProperties& properties, const Json& saved)
{
    Item& item = Create(board, properties);
    item.object().setPosition(JSONUtils::DecodeVector3(saved["position"]));
    item.object().setRotation(JSONUtils::DecodeQuaternion(saved["rotation"]));
    if (saved.Has("color"))
        item.SetColor(JSONUtils::DecodeColor(saved["color"]), 0);
    // The Create above has already put the parts on the object. A part whose key the save lacks
    // stays as it was created.
    for (ISerializeble* part : SavingParts(item.object())) {
        if (saved.Has(part->key()))
            part->Deserialize(saved[part->key()]);
    }
    return item;
}

void Item::Init(std::string id, Board* board, Type type, Modifier modifier)
{
    m_id = std::move(id);
    m_board = board;
    m_type = type;
    m_modifier = modifier;
    // Whatever scale the object has now becomes factor 1, so Init must not run while an animation
    // has it shrunk or enlarged.
    m_originalScale = object().localScale();
    m_scale = 1;
    m_rigidbody = object().Get<RigidBody>();
    // Lets Init run again on the same item without subscribing it twice.
    body().OnContact.Unsubscribe(this);
    body().OnContact.Subscribe(this, &Item::HandleContact);
    SetState(State::IDLE);
}

Json Item::Serialize() const
{
    Json json = Json::Object({{"id", m_id}, {"position", JSONUtils::EncodeVector3(object().position())},
        {"rotation", JSONUtils::EncodeQuaternion(object().rotation())}});
    if (m_color.a > 0)
        json.Set("color", JSONUtils::EncodeColor(m_color));
    for (const ISerializeble* part : SavingParts(object()))
        json.Set(part->key(), part->Serialize());
    return json;
}

Board* Item::board() const
{
    return m_board.get();
}

void Item::setBoard(Board& board)
{
    m_board = board;
}

ItemContents* Item::container() const
{
    return IsContainer(m_type) ? object().Get<ItemContents>() : nullptr;
}

void Item::setScale(float scale)
{
    m_scale = scale;
    ApplyScale(scale);
}

// Scales relative to the size taken by Init and leaves m_scale alone, so animations can pass any
// factor and IDLE still finds the resting one. An original scale of 0.5 and a factor of 0.7 give
// 0.35.
void Item::ApplyScale(float factor)
{
    object().setLocalScale(m_originalScale * factor);
}

RigidBody& Item::body() const
{
    return *m_rigidbody;
}

Vec3 Item::velocity() const
{
    return body().velocity();
}

Bounds Item::bounds() const
{
    Bounds bounds = body().bounds();
    for (const Collider* collider : object().GetAllInChildren<Collider>())
        bounds = bounds.Enclosing(collider->bounds());
    return bounds;
}

// Multiplies the volume by the shortest side over the longest. A 2 x 2 x 2 cube gives 8 x 1 = 8,
// while a 4 x 4 x 0.5 plate of the same volume gives 8 x 0.125 = 1.
float Item::GetVolumeFactor() const
{
    const Vec3 size = bounds().size();
    return size.x * size.y * size.z * std::min({size.x, size.y, size.z}) / std::max({size.x, size.y, size.z});
}

void Item::SetLayer(Layers::Bit layer)
{
    m_layer = layer;
    Layers::Set(object(), layer);
}

void Item::Grab()
{
    // Its own place is the first target, so the item hangs still until Move is called. Clearing
    // the other two keeps an earlier drag from leaking in.
    m_dragTarget = object().position();
    m_dragVelocity = m_smoothing = Vec3(0);
    SetState(State::GRABBED);
}

void Item::Release()
{
    if (!isHeld())
        return;
    // The vertical part is dropped, so letting go sends the item sideways and not up.
    body().setVelocity(Vec3(m_dragVelocity.x, 0, m_dragVelocity.z) * RELEASE_VELOCITY_FACTOR);
    SetState(State::RELEASED);
}

void Item::Select()
{
    OnSelected.Raise(*this);
}

void Item::Move(Vec3 position)
{
    if (isHeld())
        m_dragTarget = position;
}

// The target height is that of the bob at the moment of arrival, `lead` seconds from now. The tray
// states carry on with the same wave, so the item does not jump when it gets there.
void Item::BeginFlight(const Object& target, float lead, Quat rotation, float scale)
{
    const Vec3 place = target.position();
    m_start = {object().position(), object().rotation()};
    m_target = {place + Vec3(0, GetBounceY(place, Time::time() + lead), 0), rotation, scale};
}

void Item::Attach(const Object& target, Quat rotation, bool immediate)
{
    const ItemProperties* properties = ItemManager::instance().GetProperties(m_id);
    const float scale = ATTACH_SCALE * (properties ? properties->collectorScale : 1);
    // An immediate attach has no flight: its lead is 0, and going straight to ATTACHED skips
    // OnAttaching.
    BeginFlight(target, immediate ? 0 : DurationOf(State::ATTACHING), rotation, scale);
    SetState(immediate ? State::ATTACHED : State::ATTACHING);
}

void Item::Collect(Vec3 position, float phase1Scale, CollectTarget& counter, float phase2Scale)
{
    // Unlike BeginFlight, this stores a local position, since both collecting phases move the item
    // in its parent's space.
    m_start = {object().localPosition(), object().rotation()};
    m_target = {position, DEFAULT_COLLECT_PHASE_1_ROTATION, COLLECT_SCALE * phase1Scale};
    m_collectPhase2Scale = phase2Scale;
    m_collectCounter = counter;
    SetState(State::COLLECTING_PHASE_1);
}

void Item::Magnetically(const Object& target)
{
    // Successive pulls take the full duration, then one and two INC_DURATION_TIMER less, and then
    // start over. Only position and rotation follow this; the state itself keeps its normal
    // length.
    m_animationDuration = DurationOf(State::MAGNETICALY) - INC_DURATION_TIMER * *s_magneticalyCounter;
    *s_magneticalyCounter = (*s_magneticalyCounter + 1) % 3;
    BeginFlight(target, m_animationDuration, DEFAULT_ATTACH_ROTATION, ATTACH_SCALE);
    if (m_board)
        m_board->RemoveItem(*this);
    SetState(State::MAGNETICALY);
}

void Item::Eject(float scaleDuration)
{
    const float yaw = Random::shared().Range(-EJECTION_ANGLE_RANGE / 2, EJECTION_ANGLE_RANGE / 2);
    Launch(FromEuler({0, yaw, 0}) * EJECTION_DIRECION * EJECTION_SPEED, true, scaleDuration);
    OnEjected.Raise(*this);
}

void Item::Launch(Vec3 velocity, bool spin, float scaleDuration)
{
    m_start.scale = object().localScale().x;
    m_animationDuration = scaleDuration;
    body().setKinematic(false);
    body().setUseGravity(true);
    body().setVelocity(velocity);
    if (spin)
        body().setAngularVelocity(Random::shared().OnUnitSphere() * FLYING_SPIN);
    SetLayer(Layers::FLYING);
    // It rises through the heap, to land on it and not to bounce off its side.
    body().setLayer({Layers::FLYING, body().layer().touches & ~Layers::ITEM});
    // FixedUpdate gives back the contacts with other items once it stops rising. Entering FLYING
    // does nothing by itself, so all that a throw needs is set above.
    SetState(State::FLYING);
}

void Item::Shuffle(bool lowGravity)
{
    // One that is switched off is in a booster's hands.
    if (m_state != State::IDLE || !isLive())
        return;
    // Pushes against gravity by a share of it. Entering IDLE clears the force again.
    if (lowGravity)
        body().setConstantForce(-LOW_GRAVITY_FACTOR * Physics::GRAVITY);
    m_animationDuration
        = lowGravity ? SHUFFLING_DURATION_MAX : Random::shared().Range(SHUFFLING_DURATION_MIN, SHUFFLING_DURATION_MAX);
    SetState(State::SHUFFLING);
}

void Item::Disappear(float delay)
{
    // Only the waiting state reads this. With no delay, shrinking starts at once and has its own
    // duration.
    m_animationDuration = delay;
    SetState(delay > 0 ? State::DISAPPEARING_DELAY : State::DISAPPEARING);
}

void Item::Destroy()
{
    OnDestoryed.Raise(*this);
    object().Destroy();
}

void Item::PlayCollectEffects() const
{
    HapticsManager::Play(EHapticType::SOFT_IMPACT);
    SoundEffectManager::Play("collect");
    VisualEffectManager::Play("collect", object().position());
}

template <class T>
void Item::SetLook(T ModelLook::*field, T value)
{
    for (ModelRenderer* renderer : object().GetAllInChildren<ModelRenderer>())
        renderer->look.*field = value;
}

void Item::setOutline(bool outline)
{
    SetLook(&ModelLook::outline, outline);
}

void Item::setDissolve(bool dissolve)
{
    // Switching on only takes the outline away; how far the item dissolves is left to
    // setDissolveAmount.
    if (dissolve) {
        setOutline(false);
    } else {
        setDissolveAmount(0);
        setDarknessAmount(0);
    }
}

void Item::setDissolveAmount(float amount)
{
    SetLook(&ModelLook::dissolve, amount);
}

void Item::setDarknessAmount(float amount)
{
    SetLook(&ModelLook::darkness, amount);
}

void Item::SetColor(Color color, float delay)
{
    // Stored at once even when the look changes later, so a save in between includes it. The
    // delayed call reads m_color when it runs: if a second colour has been set by then, that one
    // shows.
    m_color = Color(Vec3(color), COLOR_ALPHA);
    const auto apply = [this] { SetLook(&ModelLook::overlay, m_color); };
    if (delay > 0)
        After(delay, apply);
    else
        apply();
}

// The x position shifts the phase, so things side by side bob out of step. The result depends on
// place and time alone, which lets BeginFlight ask for a future height.
float Item::GetBounceY(Vec3 worldPosition, double time)
{
    return BOUNCE_BASE + BONUCE_AMPLITUDE * std::sin(BOUNCE_FREQUENCY * time + worldPosition.x / BOUNCE_WAVELENGTH);
}

// The result holds for the camera and the parent as they stand now, so a flight toward the UI asks
// again each frame.
Vec3 Item::GetUILocalPosition(const Object& parent, const Object& uiElement)
{
    return parent.InverseTransformPoint(Camera::main()->ScreenPointToGround(uiElement.position()));
}

} // namespace rummage
