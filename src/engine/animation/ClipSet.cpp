/*
 * Reads clip files into sets of states and works out a track's value at a given time. Load reads a
 * file on first use and keeps the set for the run; each element under the root becomes a state or
 * a transition. A state starts from the one it is like, then its own attributes and children are
 * laid over that. Bad content throws, and Read logs it with its line and goes on to the next
 * element, so one bad state does not cost the whole set.
 */
#include "engine/animation/ClipSet.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace rummage {
namespace {

using Channel = Track::Channel;

constexpr std::pair<std::string_view, Channel> CHANNELS[]{{"move", Channel::MOVE}, {"scale", Channel::SCALE},
    {"rotate", Channel::ROTATE}, {"opacity", Channel::OPACITY}, {"color", Channel::COLOR}, {"fill", Channel::FILL},
    {"active", Channel::ACTIVE}};
constexpr std::string_view STATE_ATTRIBUTES[]{
    "name", "clip", "like", "length", "loop", "next", "randomStart", "destroy", "of", "stagger"};
constexpr std::string_view TRACK_ATTRIBUTES[]{"of", "stagger"};

PerRun<std::map<std::string, ClipSet, std::less<>>> s_sets;

[[noreturn]] void Fail(std::string_view problem, std::string_view text)
{
    throw std::runtime_error(fmt::format("{} \"{}\"", problem, text));
}

// Empty parts are dropped, so repeated or trailing separators add nothing. The parts point into
// `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
    }
    return parts;
}

float ReadNumber(std::string_view text)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "1.5s" and an empty text both fail.
    if (error != std::errc() || end != text.data() + text.size())
        Fail("bad number", text);
    return number;
}

Vec4 ReadValue(Channel channel, std::string_view text)
{
    if (channel == Channel::COLOR) {
        const auto color = ParseColor(text);
        if (!color)
            Fail("bad colour", text);
        return *color;
    }
    const auto numbers = Split(text, ',');
    if (numbers.empty() || numbers.size() > 3)
        Fail("bad value", text);
    // A single number scales all axes alike; for a rotation it is the turn about z.
    if (numbers.size() == 1 && channel == Channel::SCALE)
        return Vec4(ReadNumber(text));
    if (numbers.size() == 1 && channel == Channel::ROTATE)
        return {0, 0, ReadNumber(text), 0};

    // Axes left out have no effect: a scale of "2,3" gets a z of 1, a move of "2,3" a z of 0.
    Vec4 value(channel == Channel::SCALE ? 1.f : 0.f);
    for (size_t i = 0; i < numbers.size(); ++i)
        value[int(i)] = ReadNumber(numbers[i]);
    return value;
}

// Each key is time:value or time:value:ease, the ease being that of the stretch leading up to the
// key. The result is never empty and is in time order, which ValueAt and LastMoment rely on; two
// keys at one time make a jump.
std::vector<Track::Key> ReadKeys(Channel channel, std::string_view text, float delay)
{
    std::vector<Track::Key> keys;
    for (const std::string_view key : Split(text, ' ')) {
        const auto parts = Split(key, ':');
        const auto ease = parts.size() == 2 ? Ease::IN_OUT_SINE
            : parts.size() == 3             ? ParseEase(parts[2])
                                            : std::nullopt;
        if (!ease)
            Fail("bad key", key);
        keys.push_back({ReadNumber(parts[0]) + delay, ReadValue(channel, parts[1]), *ease});
    }
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time))
        Fail("keys missing or out of order in", text);
    return keys;
}

std::vector<std::string_view> Targets(pugi::xml_node node)
{
    auto paths = Split(node.attribute("of").value(), ' ');
    // Without `of` the track is for the animator's own object, whose path is empty.
    if (paths.empty())
        paths.emplace_back();
    return paths;
}

/// A later track replaces an earlier one for the same property, which is how a state differs from the one it is like.
void AddTrack(Clip& clip, Track track)
{
    std::erase_if(
        clip.tracks, [&](const Track& old) { return old.path == track.path && old.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
}

void ReadTracks(Clip& clip, pugi::xml_node node, std::span<const std::string_view> otherAttributes)
{
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        const auto* channel = std::ranges::find(CHANNELS, name, &std::pair<std::string_view, Channel>::first);
        if (channel == std::end(CHANNELS)) {
            if (std::ranges::find(otherAttributes, name) == otherAttributes.end())
                Fail("unknown attribute", name);
            continue;
        }
        // With a stagger of 0.1, three targets start at 0, 0.1 and 0.2 seconds.
        float delay = 0;
        for (const std::string_view path : Targets(node)) {
            AddTrack(clip, {std::string(path), channel->second, ReadKeys(channel->second, attribute.value(), delay)});
            delay += node.attribute("stagger").as_float();
        }
    }
}

ClipEvent ReadEvent(pugi::xml_node node)
{
    ClipEvent event{ReadNumber(node.attribute("at").value())};
    if (const auto number = node.attribute("int"))
        event.value = number.as_int();
    else if (const auto text = node.attribute("string"))
        event.value = std::string(text.value());
    return event;
}

/// The state that `like` names, "Set/State" or one above in the same file, moved onto the object that `of` names.
Clip Inherited(const ClipSet& set, pugi::xml_node node)
{
    const std::string_view like = node.attribute("like").value();
    if (like.empty())
        return {};
    const size_t slash = like.find('/');
    const ClipSet& source = slash == like.npos ? set : ClipSet::Load(like.substr(0, slash));
    // Without a slash, npos + 1 wraps to 0 and the whole text is the state's name.
    const Clip* model = source.FindState(like.substr(slash + 1));
    if (!model)
        Fail("no state", like);

    // `next`, `randomStart` and `destroy` are not inherited, and the events are not staggered with
    // the tracks.
    Clip clip{.length = model->length, .loops = model->loops, .events = model->events};
    float delay = 0;
    for (const std::string_view path : Targets(node)) {
        for (Track track : model->tracks) {
            // An `of` of "Panel" and a track for "Icon" give "Panel/Icon"; if either is empty, no
            // slash is added.
            track.path = fmt::format("{}{}{}", path, path.empty() || track.path.empty() ? "" : "/", track.path);
            for (Track::Key& key : track.keys)
                key.time += delay;
            clip.tracks.push_back(std::move(track));
        }
        delay += node.attribute("stagger").as_float();
    }
    return clip;
}

// Needs the events sorted already and at least one key in each track.
float LastMoment(const Clip& clip)
{
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Track& track : clip.tracks)
        last = std::max(last, track.keys.back().time);
    return last;
}

Clip ReadState(const ClipSet& set, pugi::xml_node node)
{
    Clip clip = Inherited(set, node);
    clip.state = node.attribute("name").value();
    if (clip.state.empty() || set.FindState(clip.state))
        Fail("missing or repeated state name", clip.state);
    clip.name = node.attribute("clip").value();
    clip.next = node.attribute("next").value();
    clip.loops = node.attribute("loop").as_bool(clip.loops);
    clip.startsAtRandom = node.attribute("randomStart").as_bool();
    clip.destroysObject = node.attribute("destroy").as_bool();

    // Attributes on the state itself are read first, so a Track child replaces them for the same
    // path and channel.
    ReadTracks(clip, node, STATE_ATTRIBUTES);
    for (const pugi::xml_node child : node.children()) {
        const std::string_view tag = child.name();
        if (tag == "Track")
            ReadTracks(clip, child, TRACK_ATTRIBUTES);
        else if (tag == "Event")
            clip.events.push_back(ReadEvent(child));
        else
            Fail("unknown element", tag);
    }
    // Animator walks the events in time order; a stable sort leaves those at one moment as
    // written, inherited ones first.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);

    // A stated length wins, even if keys lie beyond it. Otherwise a state like a 1 second one,
    // with a key of its own at 1.4, lasts 1.4 seconds.
    clip.length = node.attribute("length").as_float(std::max(clip.length, LastMoment(clip)));
    if (!clip.events.empty() && clip.events.back().time > clip.length)
        Fail("an event lies beyond the end of", clip.state);
    return clip;
}

void ReadElement(ClipSet& set, pugi::xml_node node)
{
    const std::string_view tag = node.name();
    if (tag == "State")
        set.clips.push_back(ReadState(set, node));
    else if (tag == "Transition")
        set.transitions.push_back(
            {node.attribute("trigger").value(), node.attribute("from").value(), node.attribute("to").value()});
    else
        Fail("unknown element", tag);
}

void Read(ClipSet& set, const std::string& file)
{
    const auto text = Assets::Read(file);
    if (!text) {
        // The set stays empty and Load keeps it, so a missing file is reported once in a run.
        Log::Error("[ClipSet] {} is missing", file);
        return;
    }
    const auto report = [&](ptrdiff_t offset, std::string_view problem) {
        const auto before = std::string_view(*text).substr(0, size_t(offset));
        Log::Error("[ClipSet] {}:{}: {}", file, std::ranges::count(before, '\n') + 1, problem);
    };

    pugi::xml_document document;
    if (const auto result = document.load_string(text->c_str()); !result)
        return report(result.offset, result.description());
    set.defaultState = document.document_element().attribute("default").value();
    for (const pugi::xml_node node : document.document_element().children()) {
        try {
            ReadElement(set, node);
        } catch (const std::runtime_error& error) {
            report(node.offset_debug(), error.what());
        }
    }
}

} // namespace

Vec4 Track::ValueAt(float time) const
{
    // Before the first key its value holds, and after the last key the last one's. ACTIVE never
    // blends: it keeps a key's value until the next key. The unclamped blend leaves room for eases
    // that overshoot.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end() || channel == Channel::ACTIVE)
        return from.value;
    return LerpUnclamped(from.value, to->value, Eased(to->ease, InverseLerp(from.time, to->time, time)));
}

const ClipSet& ClipSet::Load(std::string_view name)
{
    // The entry exists before its file is read, so files whose states are `like` each other's meet
    // a part-read set here instead of loading forever. A map keeps its elements in place, so
    // references handed out survive later loads.
    const auto [entry, isNew] = s_sets->try_emplace(std::string(name));
    if (isNew)
        Read(entry->second, fmt::format("Clips/{}.xml", name));
    return entry->second;
}

const Clip* ClipSet::FindState(std::string_view state) const
{
    // The pointer holds only until another clip is added to the set.
    const auto found = std::ranges::find(clips, state, &Clip::state);
    return found == clips.end() ? nullptr : &*found;
}

} // namespace rummage
