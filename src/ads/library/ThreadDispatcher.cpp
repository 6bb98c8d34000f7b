/*
 * Queues actions from different threads and runs them, oldest first, in the thread that calls
 * Update. A mutex guards the queue.
 */
#include "ads/library/ThreadDispatcher.h"

namespace rummage {

void ThreadDispatcher::Invoke(std::function<void()> action, bool runImmediately)
{
    ThreadDispatcher& self = instance();
    if (runImmediately && std::this_thread::get_id() == self.m_mainThread)
        return action();
    const std::lock_guard lock(self.m_mutex);
    self.m_actions.push_back(std::move(action));
}

void ThreadDispatcher::Update()
{
    // The lock is released before the action runs, so an action may queue another, which this same
    // loop still reaches. An empty function ends it.
    while (const auto action = TakeOldest())
        action();
}

std::function<void()> ThreadDispatcher::TakeOldest()
{
    const std::lock_guard lock(m_mutex);
    if (m_actions.empty())
        return {};
    auto action = std::move(m_actions.front());
    m_actions.pop_front();
    return action;
}

} // namespace rummage
