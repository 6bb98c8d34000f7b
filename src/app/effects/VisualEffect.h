// One pooled instance of a visual effect. It ends by itself when its particles and animations have, and may then be
// handed to another caller: let go of one that you keep with VisualEffect::Clear.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class ParticleEmitter;
class VisualEffect;

/// Where and how to play an effect: Play("mysteryBoxTrail", {.attach = item.object()}).
struct EffectOptions {
    Vec3 pos{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    /// An object whose pose it follows. The effect vanishes, with no callback, when that object is off or gone.
    Ref<Object> attach;
    /// `callback` is called when the effect ends by itself, provided that `owner` still lives.
    Owner owner;
    std::function<void(VisualEffect&)> callback;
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

    /// Sets the size of the shape from which each of its particle systems emits.
    void setShapeScale(Vec3 scale);

    bool ready() const { return !m_playing; }
    bool playing() const { return m_playing; }

private:
    void OnCreate() override;
    void LateUpdate() override;

    void FollowAttachment();
    bool hasEnded() const;

    std::string m_path;
    std::vector<Ref<Animator>> m_animations;
    std::vector<Ref<ParticleEmitter>> m_particles;
    EffectOptions m_options;
    bool m_playing = false;
    bool m_attached = false;
};

} // namespace rummage
