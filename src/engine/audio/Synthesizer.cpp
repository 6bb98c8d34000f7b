/*
 * Renders each note into a buffer of its own, mixes the buffers into one channel or two, and
 * finishes the channels together. A note is worked out in blocks: pitch and partial gains hold
 * still within a block, while the envelope runs across it in a straight line. Reverb runs before a
 * loop is folded, so that echoes past the end come round too. The level is matched last, on the
 * interleaved samples, so that both sides get the same gain. Noise seeds count up from a constant,
 * which keeps the result repeatable.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>

namespace rummage {
namespace {

using Note = SoundRecipe::Note;
using Channel = std::vector<float>;

constexpr float RATE = Waveform::SAMPLE_RATE;
constexpr float PEAK_CEILING = 0.8f;
constexpr float HIGHEST_FREQUENCY = 14000;
/// Seconds rendered past a loop's end, to be folded back onto its start.
constexpr float LOOP_OVERHANG = 4;
/// Pitch and envelope are worked out once for this many samples.
constexpr size_t BLOCK = 32;
using Block = std::array<float, BLOCK>;

// Rounds to the nearest sample: 0.1 s is 4410. The time must not be negative, since the result is
// unsigned.
size_t ToSamples(float seconds)
{
    return size_t(std::lround(seconds * RATE));
}

float FrequencyAt(const Voice& voice, const Note& note, float time)
{
    // Glides by equal ratios, as the ear hears pitch: halfway from 300 to 900 Hz it is at about
    // 520, not 600. Both `frequency` and `held` must be above 0, as they divide.
    const float glide = std::pow(note.endFrequency / note.frequency, Clamp01(time / note.held));
    // The bend dies away exponentially, so about 5% of it is left after `bendTime`.
    const float bend = voice.bend * std::exp(-3 * time / std::max(voice.bendTime, 0.001f));
    const float vibrato = voice.vibrato * std::sin(2 * PI * voice.rate * time);
    return note.frequency * glide * std::exp2((bend + vibrato) / 12);
}

/// Rises from 0 and comes back to exactly 0, so that no note clicks.
float EnvelopeAt(const Voice& voice, const Note& note, float time)
{
    // Squared below, this quarter sine starts and ends its climb with no slope, so the attack has
    // no corner to hear.
    const float rise = std::sin(PI / 2 * Clamp01(time / std::max(voice.attack, 0.0005f)));
    // Swings between 1 and 1 - `tremolo`, starting from 1: a depth of 0.4 dips to 0.6.
    const float tremolo = 1 - voice.tremolo * 0.5f * (1 - std::cos(2 * PI * voice.rate * time));
    if (voice.decay > 0) {
        // The exponential alone would stop at about 2%; the factor 1 - progress² takes it to
        // exactly 0. Halfway through the decay the gain is about 0.14 * 0.75, or 0.10.
        const float progress = Clamp01((time - voice.attack) / voice.decay);
        return rise * rise * tremolo * std::exp(-4 * progress) * (1 - progress * progress);
    }
    // Stays 1 while the note is held, then falls to 0 over the release. Squaring it flattens the
    // landing: halfway through, a quarter is left.
    const float left = 1 - Clamp01((time - note.held) / std::max(voice.release, 0.005f));
    return rise * rise * tremolo * left * left;
}

/// A sine made by turning a point round the unit circle, which is far cheaper than a call for each sample.
class Oscillator {
public:
    // The point keeps its place between calls, so the wave runs on unbroken when the next block
    // brings another frequency.
    void Add(Block& block, float frequency, float gain)
    {
        if (frequency > HIGHEST_FREQUENCY)
            return;
        // One sample's turn. Doubles keep the rounding of so many repeated turns from noticeably
        // changing the circle's radius, and with it the loudness.
        const double angle = 2 * PI * frequency / RATE, cosine = std::cos(angle), sine = std::sin(angle);
        double x = m_x, y = m_y;
        for (float& sample : block) {
            sample += gain * float(y);
            const double turned = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turned;
        }
        m_x = x;
        m_y = y;
    }

private:
    double m_x = 1;
    double m_y = 0;
};

/// White noise through a state-variable band-pass filter.
class NoiseBand {
public:
    explicit NoiseBand(uint32_t seed) : m_random(seed) { }

    void Add(Block& block, float frequency, float resonance, float gain)
    {
        frequency = std::min(frequency, HIGHEST_FREQUENCY);
        // The tangent grows without bound towards half the sample rate, 22050 Hz, which is why the
        // frequency is capped first.
        const float tuning = std::tan(PI * frequency / RATE), damping = 1 / std::max(resonance, 0.3f);
        const float feedback = 1 / (1 + tuning * (tuning + damping));
        // A narrow band lets little through; this keeps every band about as loud as a sine of the same gain.
        gain *= std::sqrt(0.5f * damping * RATE / frequency);
        for (float& sample : block) {
            const float white = float(m_random()) / float(std::minstd_rand::max()) * 2 - 1;
            // `m_low` and `m_band` are the filter's memory. Both updates below need this sample's
            // `band`, so it has to be worked out before them.
            const float band = feedback * (m_band + tuning * (white - m_low));
            m_low += 2 * tuning * band;
            m_band = 2 * band - m_band;
            // Taking the edge off the band's upper skirt turns hiss into breath.
            m_smoothed += (band - m_smoothed) * std::min(1.f, 3 * tuning);
            sample += gain * m_smoothed;
        }
    }

private:
    std::minstd_rand m_random;
    float m_band = 0;
    float m_low = 0;
    float m_smoothed = 0;
};

Channel RenderNote(const SoundRecipe& recipe, const Note& note, uint32_t seed)
{
    const Voice& voice = recipe.voices[note.voice];
    std::vector<Oscillator> oscillators(voice.partials.size());
    NoiseBand noise(seed);
    // Whole blocks, and at least one: 4410 samples become 138 blocks, or 4416. The rest past the
    // note's end is silent, since the envelope is 0 there.
    Channel samples((ToSamples(recipe.DurationOf(note)) / BLOCK + 1) * BLOCK);
    float envelope = 0;
    for (size_t start = 0; start < samples.size(); start += BLOCK) {
        const float time = start / RATE, frequency = FrequencyAt(voice, note, time);
        Block block{};
        for (size_t i = 0; i < oscillators.size(); ++i) {
            const Voice::Partial& partial = voice.partials[i];
            oscillators[i].Add(block, frequency * partial.ratio, partial.gain * std::exp(-partial.damping * time));
        }
        if (voice.noise > 0)
            noise.Add(block, frequency, voice.resonance, voice.noise);

        // Aims at the envelope's value at the block's end, starting from where the last block
        // really stopped. There is thus no step between blocks, and rounding in the additions does
        // not pile up.
        const float slope = (note.gain * EnvelopeAt(voice, note, time + BLOCK / RATE) - envelope) / BLOCK;
        for (size_t i = 0; i < BLOCK; ++i, envelope += slope)
            samples[start + i] = block[i] * envelope;
    }
    return samples;
}

// What would fall past the end of `into` is dropped, so the target has to be long enough
// beforehand.
void Mix(Channel& into, size_t start, std::span<const float> samples, float gain)
{
    for (size_t i = 0; i < samples.size() && start + i < into.size(); ++i)
        into[start + i] += gain * samples[i];
}

/// Damped echoes, smeared by all-pass filters. `spread` lengthens every delay, to set a stereo pair apart.
void AddReverb(Channel& channel, float amount, size_t spread)
{
    // Keeps the dying echoes out of the denormal range, where arithmetic is many times slower.
    constexpr float FLOOR = 1e-12f;
    Channel room(channel.size());
    // Six echo lines side by side, 25 to 42 ms long. Their unequal lengths keep the repeats from
    // falling together into one beat.
    for (size_t delay : {1109, 1277, 1423, 1559, 1709, 1871}) {
        Channel line(delay + spread);
        float dull = 0;
        for (size_t i = 0, at = 0; i < channel.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            room[i] += line[at];
            // A low-pass inside the feedback, so treble dies sooner than bass. The factor 0.76
            // below must stay under 1, or the echoes would grow.
            dull += (line[at] - dull) * 0.55f;
            line[at] = channel[i] + dull * 0.76f + FLOOR;
        }
    }
    for (size_t delay : {557, 347, 227}) {
        Channel line(delay + spread);
        for (size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 < line.size() ? at + 1 : 0) {
            const float delayed = line[at];
            // The new value in the line goes into the output as well, so this line must come
            // before the next.
            line[at] = room[i] + 0.5f * delayed;
            room[i] = delayed - 0.5f * line[at];
        }
    }
    Mix(channel, 0, room, amount * 0.4f);
}

// Adds whatever lies past `length` onto the start, going round as often as needed: in a loop of 3
// s, the samples at 3.5 s and 6.5 s both land on 0.5 s. A length of 0 leaves the channel empty.
void FoldOverhang(Channel& channel, size_t length)
{
    for (size_t i = length; length > 0 && i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

// Counts back from the end, so the last sample becomes exactly 0. A channel shorter than the fade
// is faded over its whole length.
void FadeEnd(Channel& channel, float seconds)
{
    const size_t count = std::min(channel.size(), ToSamples(seconds));
    for (size_t i = 0; i < count; ++i)
        channel[channel.size() - 1 - i] *= float(i) / count;
}

// Needs at least one channel, and all of the same length.
Waveform Interleave(const std::vector<Channel>& channels)
{
    Waveform waveform{int(channels.size()), Channel(channels.size() * channels[0].size())};
    for (size_t side = 0; side < channels.size(); ++side) {
        for (size_t i = 0; i < channels[side].size(); ++i)
            waveform.samples[i * channels.size() + side] = channels[side][i];
    }
    return waveform;
}

void MatchLevel(Waveform& waveform, float level)
{
    const float peak = waveform.MeasurePeak();
    if (peak == 0)
        return;
    // The smaller gain wins. To go from -26 to -20 dB takes a gain of about 2, but a peak of 0.5
    // allows only 0.8 / 0.5 = 1.6, so that sound ends about 2 dB short.
    const float gain = std::min(std::pow(10.f, (level - waveform.MeasureLevel()) / 20), PEAK_CEILING / peak);
    for (float& sample : waveform.samples)
        sample *= gain;
}

} // namespace

float Waveform::MeasureLevel() const
{
    constexpr float BASS_CUT = 2 * PI * 120 / RATE;
    const size_t window = ToSamples(0.1f);
    Channel recent(window);
    // Starts above 0 so that silence has a logarithm.
    double energy = 0, loudest = 1e-9;
    float bass = 0;
    for (size_t frame = 0; frame < samples.size() / channels; ++frame) {
        // The first and last channel of the frame: left and right in stereo, the same sample twice
        // in mono.
        const float sample = (samples[frame * channels] + samples[frame * channels + channels - 1]) / 2;
        bass += (sample - bass) * BASS_CUT + 1e-12f;
        // A ring of squared samples. The slot about to be overwritten holds the one from a window
        // ago, so `energy` is kept as a running sum without adding up the window each time.
        float& oldest = recent[frame % window];
        energy -= oldest;
        oldest = (sample - bass) * (sample - bass);
        energy += oldest;
        loudest = std::max(loudest, energy);
    }
    return float(10 * std::log10(loudest / window));
}

float Waveform::MeasurePeak() const
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

Waveform Synthesize(const SoundRecipe& recipe)
{
    const bool stereo = std::ranges::any_of(recipe.notes, [](const Note& note) { return note.pan != 0; });
    std::vector channels(stereo ? 2 : 1, Channel(ToSamples(recipe.length + (recipe.loops ? LOOP_OVERHANG : 0))));

    uint32_t seed = 1;
    for (const Note& note : recipe.notes) {
        const Channel samples = RenderNote(recipe, note, seed += 7919);
        // Pan shares out power, not amplitude, so a note is as loud at the side as in the middle:
        // pan 0 gives both sides 0.71, pan 1 gives 0 and 1.
        for (size_t side = 0; side < channels.size(); ++side)
            Mix(channels[side], ToSamples(note.start), samples, std::sqrt(Clamp01(0.5f + note.pan * (side - 0.5f))));
    }
    for (size_t side = 0; side < channels.size(); ++side) {
        if (recipe.reverb > 0)
            AddReverb(channels[side], recipe.reverb, side * 29);
        if (recipe.loops)
            FoldOverhang(channels[side], ToSamples(recipe.length));
        else
            FadeEnd(channels[side], recipe.reverb > 0 ? 0.3f : 0.005f);
    }

    Waveform waveform = Interleave(channels);
    MatchLevel(waveform, recipe.level);
    return waveform;
}

} // namespace rummage
