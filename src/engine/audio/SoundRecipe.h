// A sound written as a few lines of text, in a file "Sounds/....sound": which voices play which notes, and when.
// The synthesiser turns it into samples. Sounds/Voices.sound holds the voices that every recipe may use.
//
//     # Three items meet.
//     level -17                    loudness of the loudest tenth of a second, in dB (default -20)
//     reverb 0.15                  share of room sound
//     tempo 108                    times below count beats in place of seconds
//     loop 4                       exact length; what rings past it comes round to the start
//     voice tick partials 1 decay 0.05
//     phrase rise : C5 E5 G5
//     play marimba at 0.1 step 0.06 gain 0.8 decay 0.3 : $rise C6+E6 - . 300>900
//
// Each word after the colon takes one `step`: a note, a frequency in Hz, a chord (+), a glide (>), a rest (.) or the
// note before held on (-). Bar lines (|) take no time. A play line also takes `repeat`, `transpose` (semitones), `pan`
// (-1 to 1; makes the sound stereo), `fade` (the gain's factor at the line's end), `swing` (share of a step by which
// every second step is late) and any property of Voice.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace rummage {

/// The timbre of a note. Times are in seconds.
struct Voice {
    /// Written ratio:gain:damping, with commas between partials.
    struct Partial {
        float ratio = 1;
        float gain = 1;
        float damping = 0; ///< How fast it dies on top of the voice's decay, in nepers a second.
    };

    std::vector<Partial> partials;
    float noise = 0;     ///< Gain of noise filtered round the note's frequency.
    float resonance = 1; ///< The higher, the narrower that noise.
    float attack = 0.003f;
    float decay = 0.3f;    ///< Time to fall silent, or 0 for a voice that sounds for as long as its note is held.
    float release = 0.08f; ///< Fade after a held note.
    float bend = 0;        ///< Semitones from which the pitch slides to the note, over `bendTime`.
    float bendTime = 0.03f;
    float vibrato = 0; ///< Depth in semitones.
    float tremolo = 0; ///< Depth, 0 to 1.
    float rate = 5.5f; ///< Of vibrato and tremolo, in Hz.
};

struct SoundRecipe {
    struct Note {
        size_t voice = 0; ///< Index into `voices`.
        float start = 0;
        float held = 0;
        float frequency = 0;
        float endFrequency = 0; ///< Reached after `held`.
        float gain = 1;
        float pan = 0;
    };

    /// Reads the recipe of that name ("Sounds/Level/collect"). A missing or faulty one logs an error.
    static std::optional<SoundRecipe> Load(std::string_view name);

    /// `name` is for the error that a faulty line logs.
    static std::optional<SoundRecipe> Parse(std::string_view text, std::string_view name);

    /// Seconds from a note's start to its silence.
    float DurationOf(const Note& note) const;

    std::vector<Voice> voices;
    std::vector<Note> notes;
    float level = -20;
    float reverb = 0;
    float length = 0; ///< Seconds.
    bool loops = false;
};

} // namespace rummage
