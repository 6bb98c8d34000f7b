// A key on the chest's model. It is hidden until its item is matched; then it flies from the tray to the lock and
// turns.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"

#include <span>

namespace rummage {

class Animator;
class Item;

class TreasureChestKey : public Component {
public:
    enum class State { HIDDEN, SNAPPING, ANIMATING, ATTACHED };

    static constexpr float SNAPPING_DURATION = 0.5f;

    /// It sets off from that item.
    static inline Event<TreasureChestKey&, Item&> OnAttached;

    /// `sounds` has the sound of the first key to turn, of the second, and so on.
    void Init(std::string id, std::span<const char* const> sounds, Callback<> attachedCallback);
    void Attach(Item& item, int order);

    const std::string& id() const { return m_id; }
    bool attached() const { return m_state == State::ATTACHED; }

    Json Serialize() const;
    void Deserialize(const Json& json);

private:
    /// In the space of its parent.
    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        Vec3 scale{1};
    };

    void Update() override;
    void SetState(State state);
    Pose pose() const;

    std::string m_id;
    State m_state = State::HIDDEN;
    float m_timer = 0;
    std::span<const char* const> m_sounds;
    size_t m_order = 0;
    Pose m_animationStart;
    Pose m_animationEnd;
    Callback<> m_attachedCallback;
    Ref<Animator> m_animator;
};

} // namespace rummage
