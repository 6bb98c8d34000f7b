// One pooled instance of a visual effect. It ends by itself when its particles and animations have, and may then be
// handed to another caller: let go of one that you keep with VisualEffect::Clear.
// Its object has a pose in the world; its template is flat, and is drawn where the camera sees that place.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace rummage {

class Animator;
class UIParticles;
class VisualEffect;

/// Where and how to play an effect: Play("mysteryBoxTrail", {.attach = item.object()}).
struct EffectOptions {
    Vec3 pos{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    /// An object whose pose it follows. The effect vanishes, with no callback, when that object is off or gone.
    Ref<Object> attach;
    /// Called when the effect ends by itself.
    Callback<VisualEffect&> callback;
    /// Whether to make a new instance when all are busy.
    bool create = true;
};

class VisualEffect : public Component {
public:
    /// Clears the instance, if there is one, and empties the reference.
    static void Clear(Ref<VisualEffect>& effect);

    explicit VisualEffect(std::string path) : m_path(std::move(path)) { }

    /// Does nothing unless it is ready.
    void Play(EffectOptions options);
    /// Emits no more; the particles that are out live on.
    void Stop();
    /// Ends it at once, with no callback.
    void Clear();

    /// Spreads every emitter over an area of the ground round the effect, x by z in world units.
    void setShapeScale(Vec3 scale);

    bool ready() const { return !m_playing; }
    bool playing() const { return m_playing; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    void Finish();
    void Place();
    bool hasEnded() const;

    std::string m_path;
    Ref<Object> m_visual;
    std::vector<Ref<Animator>> m_animations;
    std::vector<Ref<UIParticles>> m_particles;
    EffectOptions m_options;
    bool m_playing = false;
    bool m_attached = false;
    int m_playCount = 0;
};

} // namespace rummage
