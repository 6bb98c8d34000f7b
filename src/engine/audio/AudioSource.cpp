/*
 * Runs a playback clock for each source and makes the device follow it. Play sets the state and
 * leaves the sound to LateUpdate, which advances the clock and then starts or adjusts a channel.
 * Pause gives the channel up but keeps the time, so resuming starts a new channel from there.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"

#include <cmath>
#include <utility>

namespace rummage {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip)
{
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::setVolume(float volume)
{
    m_volume = Clamp01(volume);
}

void AudioSource::setPitch(float pitch)
{
    constexpr float LOWEST = 0.05f, HIGHEST = 8;
    // Written so that NaN fails the comparison and becomes LOWEST.
    m_pitch = pitch > LOWEST ? std::min(pitch, HIGHEST) : LOWEST;
}

float AudioSource::audibleVolume() const
{
    if (!m_fallOff)
        return m_volume;
    const float distance = glm::length(offsetFromListener());
    // With distances 1 and 30, a source 15.5 away plays at half its volume.
    return m_volume * (1 - InverseLerp(m_fallOff->minDistance, m_fallOff->maxDistance, distance));
}

void AudioSource::Play()
{
    if (m_state != State::PAUSED)
        Stop();
    // A clip of no length stays stopped, which also keeps the fmod in LateUpdate from dividing by
    // 0.
    if (m_clip && m_clip->length() > 0)
        m_state = State::PLAYING;
    m_startFrame = Time::frameCount();
}

void AudioSource::Pause()
{
    if (!isPlaying())
        return;
    m_state = State::PAUSED;
    Silence();
}

void AudioSource::Stop()
{
    m_state = State::STOPPED;
    m_time = 0;
    Silence();
}

void AudioSource::LateUpdate()
{
    if (!isPlaying())
        return;
    // The frame of the Play call does not count, as its delta covers time before the call.
    if (Time::frameCount() != m_startFrame)
        m_time += Time::unscaledDeltaTime() * m_pitch;
    // Keeps the remainder: 2.5 in a clip of 2 seconds becomes 0.5.
    if (m_loop)
        m_time = std::fmod(m_time, m_clip->length());
    if (m_time < m_clip->length()) {
        SyncDevice();
        return;
    }
    // The device lags the clock a little: cutting it off here would clip the sound's end.
    if (m_channel)
        AudioDevice::current()->Release(std::exchange(m_channel, 0));
    // m_channel is 0 by now, so this resets the clock without cutting off the released sound.
    Stop();
}

Vec3 AudioSource::offsetFromListener() const
{
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->object().InverseTransformPoint(object().position()) : object().position();
}

void AudioSource::SyncDevice()
{
    AudioDevice* device = AudioDevice::current();
    if (!device)
        return;
    const AudioDevice::Mix mix{audibleVolume(), m_pitch, m_loop, m_fallOff ? offsetFromListener() : Vec3(0)};
    // A sound asked for between two frames must not lose its attack to the frame that has passed since.
    constexpr float GRACE = 0.1f;
    // Start answers 0 until the samples are ready, so this tries again each frame and joins the
    // sound at the current time.
    if (m_channel)
        device->Adjust(m_channel, mix);
    else
        m_channel = device->Start(m_clip, m_time < GRACE ? 0 : m_time, mix);
}

void AudioSource::Silence()
{
    if (m_channel)
        AudioDevice::current()->Stop(std::exchange(m_channel, 0));
}

} // namespace rummage
