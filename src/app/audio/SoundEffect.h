// One player of SoundEffectManager's pool. Once stopped it may be handed to another caller, so keep it only for a
// looping sound, and let go of it with SoundEffect::Clear.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace rummage {

class AudioSource;
class SoundEffect;
class SoundEffectTag;
struct SoundEffectProperties;

/// How to play a sound: Play("freezeTimeLoop", {.loop = true}).
struct SoundOptions {
    Vec3 pos{0};
    /// An object to follow, which makes the sound positional.
    Ref<Object> attach;
    bool loop = false;
    bool is3DSound = false;
    float volume = 1;
    float pitch = 1;
    /// Called when the sound ends by itself.
    Callback<SoundEffect&> callback;
};

class SoundEffect : public Component {
public:
    enum class State { STOPPED, PLAYING, PAUSED };

    /// Stops the player, if there is one, and empties the reference.
    static void Clear(Ref<SoundEffect>& effect);

    /// False when it is busy, a tag is at its limit or the slot picked is empty.
    bool Play(const SoundEffectProperties& properties, SoundOptions options);
    // Each answers whether the state changed.
    bool Stop();
    bool Pause();
    bool Resume();

    State state() const { return m_state; }
    /// 0 while paused.
    float volume() const;
    void setVolume(float volume);

private:
    void OnCreate() override;
    void Update() override;

    State m_state = State::STOPPED;
    Ref<AudioSource> m_source;
    std::vector<std::shared_ptr<SoundEffectTag>> m_tags;
    SoundOptions m_options;
};

} // namespace rummage
