/*
 * Plays clips through OpenAL, with a worker thread that opens the device and then turns queued
 * clips into buffers one by one. A clip's m_buffer is the handover: the worker sets it after the
 * upload, and Start plays nothing while it is 0. The mutex guards the queue; m_buffers belongs to
 * the worker until the destructor has joined it.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/PerRun.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>

namespace rummage {
namespace {

PerRun<AudioDevice> s_device;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) { }

bool Open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return false;
    // The limiter keeps a pile-up of sounds from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    // AudioSource has already worked the distance into the volume, so a position must add
    // direction alone.
    alDistanceModel(AL_NONE);
    return true;
}

// Finds both handles through the current context, so that context must still be current on entry.
void Close()
{
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

ALuint Upload(const Waveform& waveform)
{
    std::vector<int16_t> samples(waveform.samples.size());
    // Expects samples from -1 to 1; 0.5 becomes 16383.
    std::ranges::transform(waveform.samples, samples.begin(), [](float sample) { return int16_t(sample * INT16_MAX); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, waveform.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
        ALsizei(samples.size() * sizeof(int16_t)), Waveform::SAMPLE_RATE);
    return buffer;
}

// A predicate that also frees the source it reports as ended. The state starts as stopped, so a
// failed query counts as ended too.
bool DeleteIfEnded(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED)
        alDeleteSources(1, &source);
    return state == AL_STOPPED;
}

} // namespace

void AudioDevice::HushLibraries()
{
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 1);

    // OpenAL loads ALSA by itself where there is one, so the game does not link it.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    // The handle stays open, which keeps the library and the handler set in it loaded.
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY)) {
        if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
            setHandler(IgnoreAlsaError);
    }
}

AudioDevice* AudioDevice::current()
{
    return Engine::IsAlive() && Engine::instance().options().audio ? &*s_device : nullptr;
}

// m_worker is the last member declared, so the queue, mutex and flags exist before its thread
// starts.
AudioDevice::AudioDevice() : m_worker([this](std::stop_token stop) { Work(stop); })
{
    Application::OnPause.Subscribe(this, &AudioDevice::SetSuspended);
}

AudioDevice::~AudioDevice()
{
    m_worker.request_stop();
    // Until the worker has ended, it may still be uploading to a buffer and adding to m_buffers.
    m_worker.join();
    if (m_isOpen) {
        // OpenAL refuses to delete a buffer that a source still holds, so these sources go before
        // the buffers.
        alDeleteSources(ALsizei(m_released.size()), m_released.data());
        alDeleteBuffers(ALsizei(m_buffers.size()), m_buffers.data());
        Close();
    }
}

void AudioDevice::Prepare(std::shared_ptr<AudioClip> clip)
{
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(clip));
    m_wake.notify_one();
}

AudioDevice::Channel AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float offset, const Mix& mix)
{
    if (!clip->m_buffer) {
        const std::lock_guard lock(m_mutex);
        // Wanting C from A, B, C gives C, A, B. A clip the worker has already taken is not found,
        // and nothing moves.
        if (const auto queued = std::ranges::find(m_queue, clip); queued != m_queue.end())
            std::rotate(m_queue.begin(), queued, queued + 1);
        return 0;
    }

    // Released channels that have ended are freed here, at the next start.
    std::erase_if(m_released, DeleteIfEnded);
    Channel channel = 0;
    alGenSources(1, &channel);
    if (!channel)
        return 0;
    alSourcei(channel, AL_BUFFER, ALint(clip->m_buffer));
    alSourcef(channel, AL_SEC_OFFSET, offset);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Adjust(Channel channel, const Mix& mix)
{
    alSourcef(channel, AL_GAIN, mix.volume);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop);
    // The device's z leads toward the listener.
    alSource3f(channel, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
}

void AudioDevice::Stop(Channel channel)
{
    alDeleteSources(1, &channel);
}

void AudioDevice::Release(Channel channel)
{
    // A looping source would not reach an end at which it could be freed.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    m_released.push_back(channel);
}

void AudioDevice::Work(std::stop_token stop)
{
    // Without a device the loop is skipped, buffers stay 0 and Start keeps answering 0.
    m_isOpen = Open();
    while (m_isOpen) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, stop, [this] { return !m_queue.empty(); });
        // A stop also ends the wait, possibly with an empty queue, so this comes before front().
        if (stop.stop_requested())
            return;
        const auto clip = std::move(m_queue.front());
        m_queue.pop_front();
        // Synthesis runs unlocked, so Prepare and Start need not wait for it.
        lock.unlock();
        clip->m_buffer = m_buffers.emplace_back(Upload(Synthesize(clip->m_recipe)));
    }
}

void AudioDevice::SetSuspended(bool suspended)
{
    // Before the worker has opened the device there may be no current context to ask for it.
    if (!m_isOpen)
        return;
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    if (suspended)
        alcDevicePauseSOFT(device);
    else
        alcDeviceResumeSOFT(device);
}

} // namespace rummage
