/*
 * Runs one clip at a time: Play looks the state up, binds its tracks to objects and shows the
 * first frame; LateUpdate then moves the time, raises due events and samples the tracks until End.
 * Movement, scale, rotation and opacity go through an AnimatedPose layer that Stop takes off,
 * while the other channels are written straight to the object and put back by Rebind. Handlers and
 * the writes themselves may leave the state in mid-step, so the steps compare m_playCount before
 * they go on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedPose.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Random.h"
#include "engine/world/ModelRenderer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace rummage {
namespace {

using Channel = Track::Channel;

bool IsLayered(Channel channel)
{
    return channel <= Channel::OPACITY;
}

/// None when the object has no such property.
std::optional<Vec4> ReadOutright(const Object& target, Channel channel)
{
    if (channel == Channel::ACTIVE)
        return Vec4(target.isActive());
    if (const auto* graphic = target.Get<Graphic>())
        return channel == Channel::FILL ? Vec4(graphic->fillAmount()) : graphic->color();
    if (const auto* model = target.Get<ModelRenderer>(); model && channel == Channel::COLOR)
        return model->look.overlay;
    return std::nullopt;
}

// Expects a target on which ReadOutright found the channel, as BindTrack checks; the components
// are used here without a test for null.
void WriteOutright(Object& target, Channel channel, Vec4 value)
{
    if (channel == Channel::ACTIVE)
        target.setActive(value.x != 0);
    else if (channel == Channel::FILL)
        target.Get<Graphic>()->setFillAmount(value.x);
    else if (auto* graphic = target.Get<Graphic>())
        graphic->setColor(value);
    else
        target.Get<ModelRenderer>()->look.overlay = value;
}

void WriteLayer(AnimatedPose::Layer& layer, Channel channel, Vec4 value)
{
    if (channel == Channel::OPACITY)
        layer.opacity = value.x;
    else
        (channel == Channel::MOVE ? layer.move : channel == Channel::SCALE ? layer.scale : layer.degrees) = value;
}

} // namespace

// Counts from the start of the first pass, so that loops do not confuse it: in the third pass of a
// 2 second clip, a time of 0.5 becomes 4.5.
AnimatorWait::AnimatorWait(Animator& animator, float time)
    : m_animator(animator), m_playCount(animator.m_playCount),
      m_time(time + float(animator.m_passes) * animator.length())
{
}

bool AnimatorWait::IsOver()
{
    if (!m_animator || !m_animator->m_clip || m_animator->m_playCount != m_playCount)
        return true;
    return m_animator->m_time + float(m_animator->m_passes) * m_animator->length() >= m_time;
}

void Animator::AddClips(std::string_view name)
{
    const ClipSet& set = ClipSet::Load(name);
    m_sets.push_back(&set);
    if (!set.defaultState.empty())
        m_defaultState = set.defaultState;
}

bool Animator::HasState(std::string_view state) const
{
    return std::ranges::any_of(m_sets, [&](const ClipSet* set) { return set->FindState(state); });
}

float Animator::LengthOf(std::string_view state) const
{
    const Clip* clip = FindClip(state);
    return clip ? clip->length : 0;
}

float Animator::EventTimeOf(std::string_view state, std::string_view text) const
{
    const Clip* clip = FindClip(state);
    if (!clip)
        return 0;
    const auto found = std::ranges::find_if(clip->events, [text](const ClipEvent& event) {
        const auto* value = std::get_if<std::string>(&event.value);
        return value && *value == text;
    });
    return found != clip->events.end() ? found->time : 0;
}

// Leaves the current state even when the new one is unknown.
void Animator::Play(std::string_view state, float normalizedTime)
{
    const Clip* clip = FindClip(state);
    Stop();
    if (!clip)
        return;
    // Only the first play of such a clip by this animator starts at random, whatever time was
    // asked for.
    if (clip->startsAtRandom && std::ranges::count(m_randomlyStarted, clip) == 0) {
        m_randomlyStarted.push_back(clip);
        normalizedTime = Random::shared().Value();
    }

    m_clip = clip;
    // A loop takes 2.25 as 0.25; any other clip stops at 1.
    m_time = clip->length * (clip->loops ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime));
    const bool startsAtEnd = !clip->loops && normalizedTime >= 1;
    // Events before the starting point are skipped and one exactly on it is still raised, but a
    // clip that does not loop and starts at its end raises none.
    m_nextEvent = startsAtEnd
        ? clip->events.size()
        : size_t(std::ranges::lower_bound(clip->events, m_time, {}, &ClipEvent::time) - clip->events.begin());
    for (const Track& track : clip->tracks)
        BindTrack(track);
    setComponentEnabled(true);
    Sample();
}

void Animator::Play(std::string_view state, const Owner& owner, std::function<void()> onEnd)
{
    // Comes before the callback is stored, because Play clears m_onEnd. With no state to wait for,
    // the callback runs at once, so the caller is not left waiting.
    Play(state);
    if (!m_clip)
        return onEnd();
    m_endOwner = owner;
    m_onEnd = std::move(onEnd);
}

void Animator::Continue(std::string_view state)
{
    if (!IsIn(state))
        Play(state);
    setComponentEnabled(true);
}

void Animator::SetTrigger(std::string_view trigger)
{
    const auto knows = [&](const ClipSet* set) {
        return std::ranges::count(set->transitions, trigger, &ClipSet::Transition::trigger) > 0;
    };
    if (std::ranges::none_of(m_sets, knows))
        return Log::Error("[Animator] {} has no trigger \"{}\"", object().path(), trigger);
    // Keeps a trigger from being listed twice; it stays in the list until a transition uses it or
    // it is cleared.
    ResetTrigger(trigger);
    m_triggers.emplace_back(trigger);
    TakeTransition();
}

void Animator::ResetTrigger(std::string_view trigger)
{
    std::erase(m_triggers, trigger);
}

void Animator::Stop()
{
    ++m_playCount;
    m_clip = nullptr;
    m_time = 0;
    m_passes = 0;
    m_hasEnded = false;
    m_onEnd = nullptr;
    for (const Binding& binding : std::exchange(m_bindings, {})) {
        // The pose is a plain pointer to a component of the target, so the target is checked
        // before the pose is used.
        if (binding.target && binding.pose)
            binding.pose->Remove(*this);
    }
}

void Animator::Rebind()
{
    Stop();
    m_triggers.clear();
    for (const Original& original : std::exchange(m_originals, {})) {
        if (original.target)
            WriteOutright(*original.target, original.channel, original.value);
    }
    if (isLive())
        OnEnable();
}

AnimatorWait Animator::PlayToEnd(std::string_view state)
{
    Play(state);
    return UntilEnd();
}

AnimatorWait Animator::UntilEnd()
{
    return {*this, length()};
}

// Looks only at events not yet raised in this pass. With none left, the wait is for time 0 of the
// pass, which is over at once.
AnimatorWait Animator::UntilEvent(std::string_view text)
{
    for (size_t i = m_nextEvent; m_clip && i < m_clip->events.size(); ++i) {
        const auto* value = std::get_if<std::string>(&m_clip->events[i].value);
        if (text.empty() || (value && *value == text))
            return {*this, m_clip->events[i].time};
    }
    Log::Error("[Animator] {}: no event \"{}\" is left in the state \"{}\"", object().path(), text, state());
    return {*this, 0};
}

float Animator::normalizedTime() const
{
    // Half a second into the second pass of a 2 second loop gives 1.25. A clip of no length counts
    // as done from the start.
    return length() > 0 ? float(m_passes) + m_time / length() : 1 + m_time;
}

void Animator::ReadProperties(Properties& properties)
{
    std::vector<std::string> names;
    properties.Read("clips", names);
    for (const std::string& name : names)
        AddClips(name);
    if (properties.Read("play", m_defaultState) && m_defaultState == "none")
        m_defaultState.clear();
    properties.Read("clipSpeed", m_speed);
    if (bool scaled = false; properties.Read("scaledTime", scaled))
        m_usesScaledTime = scaled;
}

void Animator::OnEnable()
{
    if (!m_clip && !m_defaultState.empty())
        Play(m_defaultState);
}

void Animator::OnDisable()
{
    // Disabling just the component keeps the state; it is dropped only when the object itself is
    // hidden.
    if (!m_keepsState && !object().isActiveInHierarchy())
        Stop();
}

void Animator::LateUpdate()
{
    if (!m_clip || m_speed <= 0)
        return;
    if (!m_usesScaledTime)
        m_usesScaledTime = !object().GetInChildren<UiComponent>();
    m_time += m_speed * (*m_usesScaledTime ? Time::deltaTime() : Time::unscaledDeltaTime());
    // After the end the time still grows, for normalizedTime, but nothing more is raised or
    // sampled.
    if (m_hasEnded || !RaiseDueEvents())
        return;

    // From 0, a 5 second step on a 2 second loop raises all events, then all again for the second
    // pass, then those up to 1 second in the third. The length check keeps an empty clip from
    // looping here forever.
    while (m_clip->loops && m_clip->length > 0 && m_time >= m_clip->length) {
        m_time -= m_clip->length;
        ++m_passes;
        m_nextEvent = 0;
        if (!RaiseDueEvents())
            return;
    }
    if (!m_clip->loops && m_time >= m_clip->length)
        End();
    else
        Sample();
}

const Clip* Animator::FindClip(std::string_view state) const
{
    for (const ClipSet* set : m_sets | std::views::reverse) {
        for (const Clip& clip : set->clips) {
            if (clip.state == state || (clip.name == state && !state.empty()))
                return &clip;
        }
    }
    Log::Error("[Animator] {} has no state \"{}\"", object().path(), state);
    return nullptr;
}

void Animator::BindTrack(const Track& track)
{
    // A leading '?' marks a target that may be missing without an error; used as a number, the
    // flag is also how many characters to cut.
    const bool isOptional = track.path.starts_with('?');
    const std::string_view path = std::string_view(track.path).substr(isOptional);
    Object* target = path.empty() ? &object() : object().Find(path);
    if (target && IsLayered(track.channel))
        return m_bindings.push_back({&track, target, &target->GetOrAdd<AnimatedPose>()});

    const auto original = target ? ReadOutright(*target, track.channel) : std::nullopt;
    if (!original) {
        if (!isOptional)
            Log::Error("[Animator] {}: the state \"{}\" cannot animate \"{}\"", object().path(), state(), path);
        return;
    }
    m_bindings.push_back({&track, target, nullptr});
    const auto isSame = [&](const Original& known) { return known.target == target && known.channel == track.channel; };
    // The first reading is kept, since a later one could be a clip's own doing. The active flag of
    // the animator's own object is left out, so Rebind does not write it back.
    if (target != &object() || track.channel != Channel::ACTIVE) {
        if (std::ranges::none_of(m_originals, isSame))
            m_originals.push_back({target, track.channel, *original});
    }
}

void Animator::Sample()
{
    const int playCount = m_playCount;
    // Writing ACTIVE may hide this object and so stop it, which empties m_bindings and clears
    // m_clip; the count is therefore tested before either is touched again.
    for (size_t i = 0; playCount == m_playCount && i < m_bindings.size(); ++i) {
        const Binding& binding = m_bindings[i];
        if (!binding.target)
            continue;
        const Vec4 value = binding.track->ValueAt(std::min(m_time, m_clip->length));
        if (binding.pose) {
            WriteLayer(binding.pose->LayerOf(*this), binding.track->channel, value);
            binding.pose->Apply();
        } else {
            WriteOutright(*binding.target, binding.track->channel, value);
        }
    }
}

/// Answers whether the state survived its handlers.
bool Animator::RaiseDueEvents()
{
    const int playCount = m_playCount;
    const auto& events = m_clip->events;
    while (playCount == m_playCount && m_nextEvent < events.size() && events[m_nextEvent].time <= m_time) {
        // Moves on before raising, so a handler that calls UntilEvent looks past the event it is
        // in.
        const auto& value = events[m_nextEvent++].value;
        if (const auto* number = std::get_if<int>(&value))
            OnIntEvent.Raise(*number);
        else if (const auto* text = std::get_if<std::string>(&value))
            OnStringEvent.Raise(*text);
        else
            OnEvent.Raise();
    }
    return playCount == m_playCount;
}

void Animator::End()
{
    // Taken first, since the last frame may hide the object and so stop the state.
    const Clip& clip = *m_clip;
    const int playCount = m_playCount;
    const Owner owner = m_endOwner;
    const auto onEnd = std::exchange(m_onEnd, nullptr);

    m_hasEnded = true;
    Sample();
    // By the time OnStateEnded is raised, the next state is already playing, and a waiting trigger
    // may even have led on from it.
    if (playCount == m_playCount && !clip.next.empty()) {
        Play(clip.next);
        TakeTransition();
    }
    OnStateEnded.Raise(clip.state);
    if (onEnd && owner.isAlive())
        onEnd();
    if (clip.destroysObject)
        object().Destroy();
}

void Animator::TakeTransition()
{
    for (const ClipSet* set : m_sets) {
        for (const ClipSet::Transition& transition : set->transitions) {
            // An empty `from` fits any state. The state is tested first, so a trigger is used up
            // only by a transition that is taken.
            if ((transition.from.empty() || IsIn(transition.from)) && std::erase(m_triggers, transition.trigger))
                return Play(transition.to);
        }
    }
}

} // namespace rummage
