// One toy of a level: a body in the heap that can be held, sent to the tray or a counter, thrown, shuffled and shrunk
// away. It plays those moves and announces them; the tray, the counters and the boosters decide which comes next.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/world/Bounds.h"
#include "level/items/ItemTypes.h"
#include "level/items/Layers.h"

namespace rummage {

class Board;
class CollectTarget;
class ItemContents;
class RigidBody;
struct Contact;
struct ItemProperties;
struct ModelLook;

class Item : public Component {
public:
    using Type = ItemType;
    using Container = ItemContainer;
    using Modifier = ItemModifier;
    using Match = ItemMatch;
    using Size = ItemSize;
    using GenerationParams = ItemGenerationParams;

    NESTED_ENUM(State, IDLE, GRABBED, SELECTED, RELEASED, MAGNETICALY, ATTACHING, ATTACHING_DELAY, ATTACHED,
        COLLECTING_PHASE_1, COLLECTING_PHASE_2, COLLECTING_PHASE_2_GOLDEN_PEARL, COLLECTED, FLYING, SHUFFLING,
        DISAPPEARING_DELAY, DISAPPEARING, DONE);

    /// The scale factor in a slot of the tray.
    static constexpr float ATTACH_SCALE = 0.7f;
    /// Face up, with its top toward the top of the screen.
    static constexpr Quat DEFAULT_ATTACH_ROTATION{0, 0, 0.7071068f, 0.7071068f};

    static inline Event<Item&> OnGrabbed;
    static inline Event<Item&> OnReleased;
    /// The player has picked it.
    static inline Event<Item&> OnSelected;
    static inline Event<Item&> OnAttaching;
    static inline Event<Item&> OnAttached;
    static inline Event<Item&> OnEjected;
    /// Just before its object is destroyed by Destroy or by disappearing.
    static inline Event<Item&> OnDestoryed;
    /// It has reached its counter.
    static inline Event<Item&> OnCollected;
    /// A golden pearl begins the golden half of its flight, toward this counter, if it has one.
    static inline Event<Item&, CollectTarget*> OnGoldenPhase;

    /// An object named after the record's id, with its model, a body and an Item.
    static Item& Create(Object& parent, const ItemProperties& properties);
    /// Under the board's item container, but not yet in its list.
    static Item& Create(Board& board, const ItemProperties& properties, Modifier modifier = Modifier::NONE);
    static Item& Create(Board& board, const ItemProperties& properties, const Json& saved);

    /// For an item added to an object that has its model and body already.
    void Init(std::string id, Board* board, Type type, Modifier modifier = Modifier::NONE);

    const std::string& id() const { return m_id; }
    Type type() const { return m_type; }
    Modifier modifier() const { return m_modifier; }
    bool IsCollectible() const { return rummage::IsCollectible(m_type); }
    /// Null for one made under another object, until it is given one.
    Board* board() const;
    void setBoard(Board& board);
    /// What a mystery box hides; null for anything else.
    ItemContents* container() const;

    State state() const { return m_state; }
    void SetState(State state);
    bool animating() const;
    bool affectedByBoosts() const { return m_state == State::IDLE; }
    /// Under a finger.
    bool isHeld() const { return m_state == State::GRABBED || m_state == State::SELECTED; }

    /// Whether it may be picked. Coming to lie on the board sets it.
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    /// Whether boosters may destroy it.
    bool destructible() const { return m_destructible; }

    /// A factor on the size that it was made with.
    float scale() const { return m_scale; }
    void setScale(float scale);

    RigidBody& body() const;
    Vec3 velocity() const;
    /// Around all its colliders.
    Bounds bounds() const;
    /// Its volume, the less the flatter it is: how easy it is to see.
    float GetVolumeFactor() const;
    Layers::Bit layer() const { return m_layer; }
    void SetLayer(Layers::Bit layer);

    // Touch

    void Grab();
    /// Does nothing once something else has taken it out of the player's hand.
    void Release();
    void Select();
    /// Drags it there while it is held.
    void Move(Vec3 position);

    // Flights

    /// Flies to `target` and bobs there. Make it the target's child first.
    void Attach(const Object& target, bool immediate) { Attach(target, DEFAULT_ATTACH_ROTATION, immediate); }
    void Attach(const Object& target, Quat rotation, bool immediate);
    /// Flies to `position`, local to its parent, and on to the counter.
    void Collect(Vec3 position, float phase1Scale, CollectTarget& counter, float phase2Scale);
    /// Leaves the board, flies to `target` and disappears.
    void Magnetically(const Object& target);
    /// Throws it from the tray to the board, growing back to its size in `scaleDuration` seconds.
    void Eject(float scaleDuration);
    void Launch(Vec3 velocity, bool spin, float scaleDuration);
    /// Only while IDLE. With low gravity it comes down last, and so on top.
    void Shuffle(bool lowGravity);
    void Disappear(float delay = 0);
    void Destroy();
    void PlayCollectEffects() const;

    // Looks

    void setOutline(bool outline);
    /// Switching it off makes the item whole and bright again.
    void setDissolve(bool dissolve);
    void setDissolveAmount(float amount);
    void setDarknessAmount(float amount);
    void SetColor(Color color, float delay);

    Json Serialize() const;

    /// The height at which something in the tray bobs.
    static float GetBounceY(Vec3 worldPosition, double time);
    /// The place on the ground that is seen behind a piece of the UI, in the space of `parent`.
    static Vec3 GetUILocalPosition(const Object& parent, const Object& uiElement);

private:
    /// Where a move starts or ends; the scale is a factor.
    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        float scale = 1;
    };

    void Update() override;
    void FixedUpdate() override;

    void EnterState();
    void Animate();
    void FinishState();
    float stateDuration() const;

    void BeginFlight(const Object& target, float lead, Quat rotation, float scale);
    void AnimateFlight(float duration);
    void SnapToTarget();
    void AnimateCollectPhase1();
    void AnimateCollectPhase2();
    void StopBody();
    void HandleContact(const Contact& contact);
    void ApplyScale(float factor);
    template <class T>
    void SetLook(T ModelLook::*field, T value);

    std::string m_id;
    Type m_type = Type::NORMAL;
    Modifier m_modifier = Modifier::NONE;
    Ref<Board> m_board;
    Ref<RigidBody> m_rigidbody;
    Layers::Bit m_layer = Layers::ITEM;
    bool m_destructible = true;
    bool m_interactable = false;
    Vec3 m_originalScale{1};
    float m_scale = 1;
    Color m_color = CLEAR;

    State m_state = State::IDLE;
    float m_timer = 0;
    /// Of the magnet's pull, a throw's growing, a shuffle, or the wait before disappearing.
    float m_animationDuration = 0;
    Pose m_start;
    Pose m_target;

    Vec3 m_dragTarget{0};
    Vec3 m_dragVelocity{0};
    Vec3 m_smoothing{0};

    Ref<CollectTarget> m_collectCounter;
    float m_collectPhase2Scale = 1;
};

} // namespace rummage
