/*
 * Spreads the start-up of the managers over frames. Init collects the active ones and sorts them,
 * then Update runs one StartChunk a frame, which advances `m_index` through StartNext until the
 * list is used up and the state becomes DONE. `m_steppedFrame` tells Init whether this frame's
 * Update has already passed.
 */
#include "base/managers/InitializationManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace rummage {

void InitializationManager::Init()
{
    if (m_state != State::IDLE)
        return;
    auto managers = Scene::instance().root().GetAllInChildren<ManagerBase>();
    // A manager that is inactive now is left out for the whole run, since the list is built only
    // once.
    std::erase_if(managers, [](const ManagerBase* manager) { return !manager->object().isActiveInHierarchy(); });
    std::ranges::stable_sort(managers, {}, &ManagerBase::initializationPriority);
    m_managers.assign(managers.begin(), managers.end());
    m_state = State::INITIALIZING;
    // If Update is still to come this frame, it starts the first chunk itself; starting one here
    // as well would run two.
    if (m_steppedFrame == Time::frameCount())
        StartChunk();
}

float InitializationManager::progress() const
{
    if (done())
        return 1;
    return m_managers.empty() ? 0 : static_cast<float>(m_index) / static_cast<float>(m_managers.size());
}

void InitializationManager::Update()
{
    m_steppedFrame = Time::frameCount();
    if (initializing())
        StartChunk();
}

void InitializationManager::StartChunk()
{
    if (IsNextInSingleFrame()) {
        Log::Info("[InitializationManager] {} is loading in a single frame", m_managers[m_index]->name());
        StartNext();
    } else {
        // Stops short of a heavy manager, which then opens the next frame's chunk alone.
        for (int i = 0; i < MANAGERS_PER_FRAME && m_index < m_managers.size() && !IsNextInSingleFrame(); ++i)
            StartNext();
    }

    // An empty list gets here as well, so the event is raised even with nothing to start.
    if (m_index == m_managers.size()) {
        m_state = State::DONE;
        OnManagersInitialized.Raise();
    }
}

bool InitializationManager::IsNextInSingleFrame() const
{
    return m_index < m_managers.size() && m_managers[m_index] && m_managers[m_index]->IsLoadInSingleFrame();
}

void InitializationManager::StartNext()
{
    // A reference that has become null is skipped but still counted, or the index would never
    // reach the end.
    if (ManagerBase* manager = m_managers[m_index].get()) {
        OnManagerLoadingStarted.Raise(manager->name());
        // A failed Init is logged and the end event still follows, so one manager cannot hold up
        // the rest.
        try {
            manager->Init();
        } catch (const std::exception& failure) {
            Log::Error("[InitializationManager] {} failed to start: {}", manager->name(), failure.what());
        }
        OnManagerLoadingEnded.Raise(manager->name());
    }
    ++m_index;
}

} // namespace rummage
