/*
 * Registers the sound-playing components for use in templates, then adds the managers of haptics,
 * sound effects and music to the scene.
 */
#include "app/audio/AudioModule.h"

#include "app/audio/HapticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/audio/SoundPlayers.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"

namespace rummage {

void InstallAudio(Scene& scene)
{
    Components::Register<ButtonSoundPlayer, ToggleSoundPlayer, AnimatorSoundPlayer>();
    Components::Imply<ButtonSoundPlayer>({"sound"});
    scene.AddManager<HapticsManager>();
    scene.AddManager<SoundEffectManager>();
    scene.AddManager<MusicManager>();
}

} // namespace rummage
