/*
 * Keeps the started coroutines in a list and resumes them once a frame. Start runs one to its
 * first wait, which records itself in the Routine; Update later asks that wait and resumes the
 * innermost coroutine. Stopping only marks an entry, and Update frees it afterwards.
 */
#include "engine/scene/Coroutine.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"

#include <memory>
#include <vector>

namespace rummage {

void Routine::Stop()
{
    m_stopped = true;
    EndLife();
}

Coroutine::~Coroutine()
{
    if (m_handle)
        m_handle.destroy();
}

Coroutine::Handle Coroutine::await_suspend(Handle caller)
{
    // An awaited coroutine joins its caller's routine, so one Stop covers the whole chain.
    // Returning its handle starts it at once, and its final suspend goes back to `caller`.
    m_handle.promise().routine = caller.promise().routine;
    m_handle.promise().caller = caller;
    return m_handle;
}

void Coroutine::await_resume() const
{
    // Passes a failure up one level, where the awaiting coroutine may catch it.
    if (m_handle.promise().failure)
        std::rethrow_exception(m_handle.promise().failure);
}

void Wait::await_suspend(Coroutine::Handle waiting)
{
    Routine& routine = *waiting.promise().routine;
    routine.m_innermost = waiting;
    routine.m_wait = this;
    routine.m_suspendedFrame = Time::frameCount();
}

WaitSeconds::WaitSeconds(float seconds) : m_end(Time::time() + seconds) { }

bool WaitSeconds::IsOver()
{
    return Time::time() >= m_end;
}

WaitUnscaledSeconds::WaitUnscaledSeconds(float seconds) : m_end(Time::unscaledTime() + seconds) { }

bool WaitUnscaledSeconds::IsOver()
{
    return Time::unscaledTime() >= m_end;
}

struct Coroutines::Entry {
    Owner owner;
    Coroutine coroutine;
    Routine routine;
};

struct Coroutines::Running {
    std::vector<std::unique_ptr<Entry>> entries;
};

Coroutines::Running& Coroutines::running()
{
    static PerRun<Running> s_running;
    return *s_running;
}

Ref<Routine> Coroutines::Start(const Owner& owner, Coroutine coroutine)
{
    // Each entry has its own allocation, so the pointers to its routine stay good when a resumed
    // coroutine starts others and the vector grows.
    Entry& entry = *running().entries.emplace_back(new Entry{owner, std::move(coroutine), {}});
    entry.coroutine.m_handle.promise().routine = &entry.routine;
    entry.routine.m_innermost = entry.coroutine.m_handle;
    Ref<Routine> routine = entry.routine;
    Resume(entry);
    return routine;
}

void Coroutines::Resume(Entry& entry)
{
    try {
        // Inside the try because a wait's condition may throw, which ends the routine like any
        // other failure.
        if (entry.routine.m_wait && !entry.routine.m_wait->IsOver())
            return;
        entry.routine.m_innermost.resume();
        if (!entry.coroutine.m_handle.done())
            return;
        entry.coroutine.await_resume();
    } catch (const std::exception& failure) {
        Log::Error("[Coroutine] {}", failure.what());
    }
    entry.routine.Stop();
}

void Coroutines::StopAll(const Owner& owner)
{
    for (const auto& entry : running().entries) {
        if (entry->owner == owner)
            entry->routine.Stop();
    }
}

void Coroutines::Update()
{
    auto& entries = running().entries;
    const auto isOver = [](const auto& entry) { return entry->routine.m_stopped || !entry->owner.isAlive(); };
    for (size_t i = 0; i < entries.size(); ++i) {
        // A wait begun in frame 10 is first asked in frame 11. This also passes over coroutines
        // started during this loop.
        if (!isOver(entries[i]) && entries[i]->routine.m_suspendedFrame < Time::frameCount())
            Resume(*entries[i]);
    }
    // Frames are freed here and not in Stop, because a routine may stop itself while its own frame
    // is still running.
    std::erase_if(entries, isOver);
}

} // namespace rummage
