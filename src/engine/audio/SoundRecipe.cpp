/*
 * Parses the line-based text of a sound into notes with times in seconds and pitches in hertz.
 * Parser::Read takes the text line by line, and ReadLine acts on each line's first word. Faults
 * found below it are thrown by Require and end the reading in Read, which logs them. Order
 * matters: a voice or phrase must be defined before its use, and a tempo affects the lines after
 * it. Finish then settles the length and gives the recipe away.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/values/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

namespace rummage {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view SHARED_VOICES = "Sounds/Voices.sound";
constexpr float REVERB_TAIL = 0.45f;
// Seconds. Caps a loop, the end of a play line's steps and the duration of a single note.
constexpr float MAX_LENGTH = 300;

/// What a play line says beside its voice and notes.
struct Performance {
    // In units of m_secondsPerUnit, like `step`: seconds until a tempo is set, then beats.
    float at = 0;
    float step = 0.1f;
    float gain = 1;
    // The factor on the gain that the last step reaches, starting from 1 at the first.
    float fade = 1;
    float pan = 0;
    // How late the odd steps come, as a share of a step.
    float swing = 0;
    // In semitones.
    float transpose = 0;
    float repeat = 1;
};

// Maps a property's name to the float member it sets, so a new property needs just a new entry.
template <class T>
using Fields = std::map<std::string_view, float T::*>;

const Fields<Voice> VOICE_PROPERTIES = {{"noise", &Voice::noise}, {"resonance", &Voice::resonance},
    {"attack", &Voice::attack}, {"decay", &Voice::decay}, {"release", &Voice::release}, {"bend", &Voice::bend},
    {"bendTime", &Voice::bendTime}, {"vibrato", &Voice::vibrato}, {"tremolo", &Voice::tremolo}, {"rate", &Voice::rate}};

const Fields<Performance> PLAY_PROPERTIES = {{"at", &Performance::at}, {"step", &Performance::step},
    {"gain", &Performance::gain}, {"fade", &Performance::fade}, {"pan", &Performance::pan},
    {"swing", &Performance::swing}, {"transpose", &Performance::transpose}, {"repeat", &Performance::repeat}};

void Require(bool condition, std::string_view fault, std::string_view word)
{
    if (!condition)
        throw std::runtime_error(fmt::format("{} '{}'", fault, word));
}

/// The pieces of `text` between separators, without the empty ones.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        // At the last piece `end` is npos: substr stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

float ReadNumber(std::string_view word)
{
    const auto value = ParseFloat(word);
    // The bound also turns away infinity and NaN, and keeps later conversions to whole numbers in
    // range.
    Require(value && std::abs(*value) < 1e5f, "not a number:", word);
    return *value;
}

/// Hertz, from "440", "A4", "F#5" or "Bb3".
float ReadPitch(std::string_view word)
{
    // A letter's place in the spaced string is its semitone above C: D is 2, F is 5, A is 9.
    const size_t letter
        = word.find_first_of("ABCDEFG") == 0 ? std::string_view("C D EF G A B").find(word[0]) : word.npos;
    if (letter == word.npos) {
        const float hertz = ReadNumber(word);
        Require(hertz > 0, "not a pitch:", word);
        return hertz;
    }
    const int accidental = word.size() < 2 ? 0 : (word[1] == '#') - (word[1] == 'b');
    const float octave = ReadNumber(word.substr(accidental ? 2 : 1));
    // Counts from A4, which is semitone 9 of octave 4. "Bb3" gives -1 + (11 - 1 - 9) / 12, about
    // 233 Hz.
    return 440 * std::exp2(octave - 4 + (int(letter) + accidental - 9) / 12.f);
}

std::vector<Voice::Partial> ReadPartials(std::string_view word)
{
    std::vector<Voice::Partial> partials;
    for (std::string_view partial : Tokens(word, ",")) {
        const auto parts = Tokens(partial, ":");
        Require(!parts.empty() && parts.size() <= 3, "not a partial:", partial);
        // Parts left out become 1 and 0, so "1,2:0.5" reads as {1, 1, 0} and {2, 0.5, 0}.
        partials.push_back({ReadNumber(parts[0]), parts.size() > 1 ? ReadNumber(parts[1]) : 1,
            parts.size() > 2 ? ReadNumber(parts[2]) : 0});
    }
    return partials;
}

class Parser {
public:
    /// False, after logging an error, at the first faulty line.
    bool Read(std::string_view text, std::string_view name)
    {
        for (std::string_view line : Tokens(text, "\n")) {
            try {
                ReadLine(line);
            } catch (const std::runtime_error& error) {
                // `line` is a view into `text`, so the newlines before it can be counted. Counting
                // the pieces would miss blank lines, which Tokens drops.
                const auto number = 1 + std::count(text.data(), line.data(), '\n');
                Log::Error("[SoundRecipe] {}:{}: {}", name, number, error.what());
                return false;
            }
        }
        return true;
    }

    // Moves the recipe out, so call it once, after the last Read. A loop keeps the length its line
    // gave; otherwise the latest note end counts, plus the reverb's tail: 2 seconds become 2.45.
    SoundRecipe Finish()
    {
        if (!m_recipe.loops) {
            for (const SoundRecipe::Note& note : m_recipe.notes)
                m_recipe.length = std::max(m_recipe.length, note.start + m_recipe.DurationOf(note));
            m_recipe.length += m_recipe.reverb > 0 ? REVERB_TAIL : 0;
        }
        return std::move(m_recipe);
    }

private:
    void ReadLine(std::string_view line)
    {
        // With "|" as a separator, bar lines can be drawn between steps at will.
        auto words = Tokens(line, " \t\r|");
        // A comment starts at a word that begins with "#", so the sharp in "F#5" is left alone.
        words.erase(std::ranges::find_if(words, [](auto word) { return word.starts_with('#'); }), words.end());
        if (words.empty())
            return;
        const auto colon = std::ranges::find(words, ":");
        // Without a colon `colon` is the end, so this asks for a keyword and a subject either way.
        // In "play lead at 2 : C4 - E4" the properties are "at 2" and the steps "C4 - E4".
        Require(colon - words.begin() >= 2, "nothing follows", words[0]);
        const std::string_view keyword = words[0], subject = words[1];
        const Words properties(words.begin() + 2, colon);
        const Words steps(colon == words.end() ? colon : colon + 1, words.end());

        // Phrase and voice lines replace an earlier entry of the same name, and a voice starts
        // from defaults, so a recipe can redefine a shared voice without inheriting from it.
        if (keyword == "play")
            Play(subject, properties, Expand(steps));
        else if (keyword == "phrase")
            m_phrases[std::string(subject)] = Expand(steps);
        else if (keyword == "voice")
            ReadProperties(properties, m_voices[std::string(subject)] = {}, nullptr);
        else
            Set(keyword, ReadNumber(subject));
    }

    void Set(std::string_view keyword, float value)
    {
        // Tested ahead of the branches, so that tempo cannot divide by 0. A level may be 0 or
        // less.
        Require(keyword == "level" || value > 0, "a value above 0 must follow", keyword);
        if (keyword == "level") {
            m_recipe.level = value;
        } else if (keyword == "reverb") {
            m_recipe.reverb = value;
        } else if (keyword == "tempo") {
            // Tempo 120 makes a unit 0.5 seconds. Notes already added keep their times.
            m_secondsPerUnit = 60 / value;
        } else {
            Require(keyword == "loop", "unknown keyword", keyword);
            // Uses the tempo read so far: "loop 16" after "tempo 120" is 8 seconds.
            m_recipe.length = std::min(value * m_secondsPerUnit, MAX_LENGTH);
            m_recipe.loops = true;
        }
    }

    // Reads pairs of key and value. A voice line passes no performance, so "at" or "step" is a
    // fault there, while a play line may set voice properties as well.
    static void ReadProperties(Words words, Voice& voice, Performance* performance)
    {
        for (size_t i = 0; i < words.size(); i += 2) {
            const std::string_view key = words[i];
            Require(i + 1 < words.size(), "nothing follows", key);
            if (key == "partials") {
                voice.partials = ReadPartials(words[i + 1]);
            } else if (VOICE_PROPERTIES.contains(key)) {
                voice.*VOICE_PROPERTIES.at(key) = ReadNumber(words[i + 1]);
            } else {
                Require(performance && PLAY_PROPERTIES.contains(key), "unknown property", key);
                performance->*PLAY_PROPERTIES.at(key) = ReadNumber(words[i + 1]);
            }
        }
    }

    // Phrases are stored already expanded, so one lookup is enough and they cannot recurse. The
    // words are copied into strings because phrases outlive the text they came from when a parser
    // is copied.
    std::vector<std::string> Expand(Words words) const
    {
        std::vector<std::string> steps;
        for (std::string_view word : words) {
            if (!word.starts_with('$')) {
                steps.emplace_back(word);
                continue;
            }
            const auto phrase = m_phrases.find(word.substr(1));
            Require(phrase != m_phrases.end(), "unknown phrase", word);
            steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
        }
        return steps;
    }

    void Play(std::string_view voiceName, Words properties, const std::vector<std::string>& steps)
    {
        const auto voice = m_voices.find(voiceName);
        Require(voice != m_voices.end(), "unknown voice", voiceName);
        Performance how;
        // Each play line adds its own copy of the voice, so its overrides reach neither m_voices
        // nor other lines.
        ReadProperties(properties, m_recipe.voices.emplace_back(voice->second), &how);
        Require(how.at >= 0 && how.step > 0 && how.repeat >= 1 && how.swing >= 0, "impossible timing for", voiceName);

        // The fraction of `repeat` is dropped: 3 steps with repeat 2.5 make 6. Without steps the
        // count is 0 and the loop's remainders are not reached.
        const size_t count = steps.size() * size_t(how.repeat);
        // With step 0.5 and swing 0.2, in seconds from 0, the steps fall at 0, 0.6, 1 and 1.6.
        const auto timeOf = [&](size_t i) { return (how.at + (i + i % 2 * how.swing) * how.step) * m_secondsPerUnit; };
        Require(timeOf(count) <= MAX_LENGTH, "too long a line for", voiceName);
        for (size_t i = 0; i < count; ++i) {
            const std::string& step = steps[i % steps.size()];
            // Dashes after a note were counted into its hold, so here they are passed over like
            // rests.
            if (step == "." || step == "-")
                continue;
            size_t end = i + 1;
            // In "C4 - - E4" the C4 is held for three steps. The scan runs on into the next
            // repeat, so dashes at the start of the pattern prolong its last note.
            while (end < count && steps[end % steps.size()] == "-")
                ++end;
            // A transpose of 12 doubles the pitch. Over four steps a fade of 0.4 gives the factors
            // 1, 0.8, 0.6 and 0.4.
            AddChord(step, std::exp2(how.transpose / 12),
                {.voice = m_recipe.voices.size() - 1,
                    .start = timeOf(i),
                    .held = timeOf(end) - timeOf(i),
                    .gain = how.gain * Lerp(1.f, how.fade, InverseLerp(0, count - 1.f, i)),
                    .pan = how.pan});
        }
    }

    // Adds one note per tone, alike but for pitch: "C4+E4>G4" is a steady C4 and an E4 that glides
    // to G4.
    void AddChord(std::string_view chord, float pitchFactor, SoundRecipe::Note note)
    {
        for (std::string_view tone : Tokens(chord, "+")) {
            const size_t arrow = tone.find('>');
            note.frequency = pitchFactor * ReadPitch(tone.substr(0, arrow));
            note.endFrequency = arrow == tone.npos ? note.frequency : pitchFactor * ReadPitch(tone.substr(arrow + 1));
            m_recipe.notes.push_back(note);
        }
    }

    SoundRecipe m_recipe;
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, Voice, std::less<>> m_voices;
    std::map<std::string, std::vector<std::string>, std::less<>> m_phrases;
    float m_secondsPerUnit = 1;
};

/// A parser that has read the shared voices; each recipe starts from a copy.
struct Primer {
    // A missing file reads as empty and leaves no shared voices. After a faulty line, those read
    // before it remain.
    Primer() { parser.Read(Assets::Read(SHARED_VOICES).value_or(""), SHARED_VOICES); }
    Parser parser;
};

PerRun<Primer> s_primer;

} // namespace

std::optional<SoundRecipe> SoundRecipe::Load(std::string_view name)
{
    const std::string file = fmt::format("{}.sound", name);
    if (const auto text = Assets::Read(file))
        return Parse(*text, file);
    Log::Error("[SoundRecipe] There is no '{}'", file);
    return std::nullopt;
}

std::optional<SoundRecipe> SoundRecipe::Parse(std::string_view text, std::string_view name)
{
    // Working on a copy keeps one recipe's voices, phrases and tempo out of the next.
    Parser parser = s_primer->parser;
    if (!parser.Read(text, name))
        return std::nullopt;
    return parser.Finish();
}

// A voice with a decay lasts attack plus decay however long the note is held. Otherwise the hold
// counts: 0.5 held with a release of 0.2 lasts 0.7 seconds.
float SoundRecipe::DurationOf(const Note& note) const
{
    const Voice& voice = voices[note.voice];
    return std::clamp(voice.decay > 0 ? voice.attack + voice.decay : note.held + voice.release, 0.f, MAX_LENGTH);
}

} // namespace rummage
