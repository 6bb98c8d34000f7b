// Turns a recipe into samples: sine partials and filtered noise, a small room, and a level that matches the recipe's.
// It keeps no state, so any thread may call it, and one recipe always gives the same samples.
#pragma once

#include "engine/audio/SoundRecipe.h"

#include <vector>

namespace rummage {

struct Waveform {
    static constexpr int SAMPLE_RATE = 44100;

    /// The level of the loudest tenth of a second in dB below full scale, deep bass discounted as the ear does.
    float MeasureLevel() const;
    float MeasurePeak() const;

    int channels = 1;
    std::vector<float> samples; ///< Channels interleaved.
};

/// Never clips: a sound too spiky to reach its level comes out quieter.
Waveform Synthesize(const SoundRecipe& recipe);

} // namespace rummage
