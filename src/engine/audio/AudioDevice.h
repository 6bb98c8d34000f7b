// The sound card, as AudioSource uses it. Opening it and synthesising clips happen on a thread of its own, so neither
// ever holds up a frame. Nothing that the game can observe depends on it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace rummage {

class AudioDevice : public Tracked {
public:
    /// A sound in progress on the device; 0 is none.
    using Channel = unsigned;

    struct Mix {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        /// From the listener. Only mono clips take a direction.
        Vec3 direction{0};
    };

    /// This run's device; null when the engine runs without sound.
    static AudioDevice* current();

    /// Keeps the sound libraries from filling the terminal on a machine with no sound card, unless ALSOFT_LOGLEVEL
    /// asks for their log. It changes the environment, so call it before any thread starts.
    static void HushLibraries();

    AudioDevice();
    ~AudioDevice();

    /// Has the clip's samples made, after those asked for before.
    void Prepare(std::shared_ptr<AudioClip> clip);

    /// Plays from `offset` seconds. A clip that is not ready answers 0 and goes to the head of the queue.
    Channel Start(const std::shared_ptr<AudioClip>& clip, float offset, const Mix& mix);
    void Adjust(Channel channel, const Mix& mix);
    void Stop(Channel channel);
    /// Lets the channel play to its clip's end, and frees it then.
    void Release(Channel channel);

private:
    void Work(std::stop_token stop);
    void SetSuspended(bool suspended);

    std::atomic<bool> m_isOpen = false;
    std::vector<Channel> m_released;
    std::vector<unsigned> m_buffers;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::shared_ptr<AudioClip>> m_queue;
    std::jthread m_worker;
};

} // namespace rummage
