/*
 * Builds a clip from its parsed recipe and queues it on the device, if any, so that synthesis can
 * precede the first play.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"

namespace rummage {

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name)
{
    auto recipe = SoundRecipe::Load(name);
    if (!recipe)
        return nullptr;
    auto clip = std::make_shared<AudioClip>(std::move(*recipe));
    if (AudioDevice* device = AudioDevice::current())
        device->Prepare(clip);
    return clip;
}

} // namespace rummage
