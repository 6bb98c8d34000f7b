// Plays one clip at a time from its object. Whether it is playing follows the engine's unscaled clock, never the
// device, so a run is the same with and without sound.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace rummage {

class AudioSource : public Component {
public:
    /// Full volume up to `minDistance` from the main camera, falling linearly to silence at `maxDistance`.
    struct FallOff {
        float minDistance = 1;
        float maxDistance = 30;
    };

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    /// Stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    /// From 0 to 1.
    float volume() const { return m_volume; }
    void setVolume(float volume);
    /// The speed of playback; 2 is an octave up.
    void setPitch(float pitch);
    void setLoop(bool loop) { m_loop = loop; }
    /// Makes the sound positional. Without one it is equally loud everywhere.
    void setFallOff(std::optional<FallOff> fallOff) { m_fallOff = fallOff; }
    /// The volume after fall-off.
    float audibleVolume() const;

    /// Goes on when paused, and otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();

    bool isPlaying() const { return m_state == State::PLAYING; }
    bool isPaused() const { return m_state == State::PAUSED; }
    /// Seconds into the clip.
    float time() const { return m_time; }

private:
    enum class State { STOPPED, PLAYING, PAUSED };

    void LateUpdate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    Vec3 offsetFromListener() const;
    void SyncDevice();
    void Silence();

    std::shared_ptr<AudioClip> m_clip;
    State m_state = State::STOPPED;
    float m_time = 0;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    std::optional<FallOff> m_fallOff;
    int64_t m_startFrame = 0;
    unsigned m_channel = 0;
};

} // namespace rummage
