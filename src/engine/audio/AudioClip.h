// A sound that can be played. Its length is known at once; its samples are made in the background, and only when
// there is a device to hear them on.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <atomic>
#include <memory>

namespace rummage {

class AudioClip {
public:
    /// The clip of the recipe of that name ("Sounds/Level/shuffle"); null, with an error logged, when it is missing or
    /// faulty.
    static std::shared_ptr<AudioClip> Load(std::string_view name);

    explicit AudioClip(SoundRecipe recipe) : m_recipe(std::move(recipe)) { }

    /// In seconds.
    float length() const { return m_recipe.length; }

private:
    friend class AudioDevice;

    const SoundRecipe m_recipe;
    /// The device's copy of the samples; 0 until they are made.
    std::atomic<unsigned> m_buffer = 0;
};

} // namespace rummage
