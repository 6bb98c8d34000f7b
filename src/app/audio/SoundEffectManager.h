// Plays short sounds by id: SoundEffectManager::Play("collect"). Buttons make their own sound (see SoundPlayers.h).
//
// To add a sound, write a recipe in assets/<module>/Sounds/ (engine/audio/SoundRecipe.h has the words, and
// assets/app/audio/Sounds/ has examples) and list it in that module's JSON/SoundEffects.json:
//     {"effects": {"myId": {"files": ["Sounds/MyFeature/myId"], "tags": ["reward"]}}}
// Keep to C major, the key of the music. Levels: -24 for what repeats, -20 for an event, -17 for a celebration.
#pragma once

#include "app/audio/SoundEffect.h"
#include "app/audio/SoundEffectProperties.h"
#include "base/managers/ManagerBase.h"

#include <map>
#include <string>

namespace rummage {

class Json;

class SoundEffectManager : public ManagerBase, public Singleton<SoundEffectManager> {
public:
    static constexpr const char* PATH = "JSON/SoundEffects.json";

    /// The player that plays it. Empty before Init, for the empty id, and when a tag is at its limit; an id that is
    /// not in the list is a logged error too.
    static Ref<SoundEffect> Play(std::string_view id, SoundOptions options = {});
    /// Seconds; 0 for an unknown id.
    static float GetLength(std::string_view id);

    // For every sound at once.
    static void Stop();
    static void Pause();
    static void Resume();

    void Init() override;

    /// The player's effects volume, 0 to 1. Setting it writes the settings entry but does not save the profile.
    float volume() const { return m_masterVolume; }
    void setVolume(float volume);

private:
    static void ForEachPlayer(bool (SoundEffect::*operation)());

    void ReadEffect(const std::string& id, const Json& effect);
    SoundEffect& AddPlayer();
    SoundEffect& FindFreePlayer();

    std::map<std::string, std::shared_ptr<SoundEffectTag>> m_tags;
    std::map<std::string, SoundEffectProperties, std::less<>> m_props;
    std::vector<Ref<SoundEffect>> m_effects;
    float m_masterVolume = 1;
    float m_masterVolumeModifier = 1;
};

} // namespace rummage
