// The background music: MusicManager::CrossFade("loop"). Each track is a looping recipe listed in a module's
// JSON/Music.json, as assets/app/audio/Sounds/Music/loop.sound is.
#pragma once

#include "base/managers/ManagerBase.h"

#include <map>
#include <string>

namespace rummage {

class AudioSource;

class MusicManager : public ManagerBase, public Singleton<MusicManager> {
public:
    static constexpr const char* PATH = "JSON/Music.json";

    /// Fades over `duration` unscaled seconds; an empty or unknown id fades to silence.
    static void CrossFade(std::string_view id, float duration = 1.5f);
    /// Switches at once.
    static void Play(std::string_view id);
    static void Pause();
    static void Resume();
    static void Stop();
    /// Silences the music without touching the player's volume.
    static void setMuted(bool muted);

    void Init() override;

    /// The player's music volume, 0 to 1. Setting it writes the settings entry but does not save the profile.
    float volume() const { return m_masterVolume; }
    void setVolume(float volume);
    bool isMuted() const { return m_isMuted; }

private:
    void Update() override;

    Ref<AudioSource> FindTrack(std::string_view id) const;
    std::vector<AudioSource*> soundingTracks() const;
    float fullLevel() const { return m_isMuted ? 0 : m_masterVolumeModifier * m_masterVolume; }

    std::map<std::string, Ref<AudioSource>, std::less<>> m_tracks;
    Ref<AudioSource> m_currentTrack;
    /// Only during a cross-fade.
    Ref<AudioSource> m_previousTrack;
    float m_crossFadeTimer = 0;
    float m_crossFadeDuration = 0;
    bool m_crossFadeActive = false;
    bool m_crossFadePaused = false;
    bool m_isMuted = false;
    float m_masterVolume = 1;
    float m_masterVolumeModifier = 1;
};

} // namespace rummage
