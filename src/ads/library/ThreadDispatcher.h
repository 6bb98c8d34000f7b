// Hands work from a plugin's thread to the main thread, which runs it once a frame in the order queued.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rummage {

class ThreadDispatcher : public Component, public Singleton<ThreadDispatcher> {
public:
    /// From any thread. With `runImmediately`, a call on the main thread runs the action before it returns.
    static void Invoke(std::function<void()> action, bool runImmediately = true);

private:
    void Update() override;
    /// Empty when the queue is.
    std::function<void()> TakeOldest();

    std::thread::id m_mainThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_actions;
};

} // namespace rummage
