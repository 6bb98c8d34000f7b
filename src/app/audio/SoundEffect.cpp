/*
 * Runs one sound at a time on its own AudioSource, as a small state machine of stopped, playing
 * and paused. Play takes a place in each of the sound's tags and Stop gives it back, so the limits
 * hold only while every ending goes through Stop. Update follows the attached object and, once the
 * source has run out, runs the callback before stopping the player.
 */
#include "app/audio/SoundEffect.h"

#include "app/audio/SoundEffectProperties.h"
#include "engine/audio/AudioSource.h"
#include "engine/values/Random.h"

#include <algorithm>
#include <utility>

namespace rummage {

void SoundEffect::Clear(Ref<SoundEffect>& effect)
{
    if (effect)
        effect->Stop();
    effect = nullptr;
}

bool SoundEffect::Play(const SoundEffectProperties& properties, SoundOptions options)
{
    // All tags are checked before any is counted, so a refused play leaves the counts as they
    // were.
    if (m_state != State::STOPPED || properties.clips.empty()
        || std::ranges::any_of(properties.tags, &SoundEffectTag::isFull))
        return false;
    const auto& clip = properties.clips[Random::shared().Next(int(properties.clips.size()))];
    if (!clip)
        return false;

    // The player keeps its own list, so that Stop gives back the same tags that were taken here.
    m_tags = properties.tags;
    for (const auto& tag : m_tags)
        tag->Add();
    m_options = std::move(options);
    object().setPosition(m_options.attach ? m_options.attach->position() : m_options.pos);
    const bool positional = m_options.is3DSound || m_options.attach;
    m_source->setFallOff(positional ? std::optional(AudioSource::FallOff{1, 30}) : std::nullopt);
    m_source->setClip(clip);
    m_source->setVolume(m_options.volume);
    m_source->setLoop(m_options.loop);
    m_source->setPitch(m_options.pitch);
    m_source->Play();
    m_state = State::PLAYING;
    return true;
}

bool SoundEffect::Stop()
{
    // m_tags is not emptied by a stop, so without this check a second call would give the same
    // places back twice.
    if (m_state == State::STOPPED)
        return false;
    for (const auto& tag : m_tags)
        tag->Remove();
    m_source->Stop();
    m_state = State::STOPPED;
    return true;
}

bool SoundEffect::Pause()
{
    if (m_state != State::PLAYING)
        return false;
    m_source->Pause();
    m_state = State::PAUSED;
    return true;
}

bool SoundEffect::Resume()
{
    if (m_state != State::PAUSED)
        return false;
    // A clip that ended just before the pause stays ended.
    if (m_source->isPaused())
        m_source->Play();
    m_state = State::PLAYING;
    return true;
}

float SoundEffect::volume() const
{
    return m_state == State::PAUSED ? 0 : m_source->volume();
}

void SoundEffect::setVolume(float volume)
{
    if (m_state != State::STOPPED)
        m_source->setVolume(volume);
}

void SoundEffect::OnCreate()
{
    m_source = object().Add<AudioSource>();
}

void SoundEffect::Update()
{
    // A paused source is not playing either, and would be taken below for one that has ended.
    if (m_state != State::PLAYING)
        return;
    if (m_options.attach)
        object().setPosition(m_options.attach->position());
    if (m_source->isPlaying())
        return;

    // The callback is taken out before it runs, so it runs once, and a new Play made inside it can
    // store its own.
    std::exchange(m_options.callback, nullptr)(*this);
    // The callback may have stopped this player and been handed it again for another sound.
    if (!m_source->isPlaying())
        Stop();
}

} // namespace rummage
