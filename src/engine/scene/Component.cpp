/*
 * Moves a component through its life and runs its hooks. Create runs OnCreate once, and
 * RefreshLive then compares the switches with m_live and acts only on a change, enlisting the
 * component with the Scene before OnEnable. Coroutines and timers are started with the component
 * as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace rummage {
namespace {

template <class WaitType>
Coroutine CallLater(float seconds, std::function<void()> action)
{
    co_await WaitType(seconds);
    action();
}

} // namespace

void Component::setComponentEnabled(bool enabled)
{
    m_enabled = enabled;
    RefreshLive();
}

void Component::Create()
{
    if (m_created)
        return;
    CallGuarded(&Component::OnCreate);
    // Set even when OnCreate threw, since CallGuarded swallows that. Until then RefreshLive cannot
    // make the component live, so OnEnable never comes before OnCreate has finished.
    m_created = true;
}

void Component::RefreshLive()
{
    const bool live = m_created && m_enabled && m_object->isActiveInHierarchy();
    if (m_live == live)
        return;
    // Stored before the hook runs, so a hook that flips the switch again compares against the new
    // state.
    m_live = live;
    if (live)
        Scene::instance().Enlist(*this);
    CallGuarded(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallGuarded(void (Component::*hook)())
{
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Error("[{}] {}: {}", TypeName(typeid(*this)), m_object->path(), failure.what());
    }
}

void Component::ReportMissingChild(std::string_view path, const std::type_info& type) const
{
    Log::Error("[{}] {} has no {} named \"{}\"", TypeName(typeid(*this)), m_object->path(), TypeName(type), path);
}

Ref<Routine> Component::StartCoroutine(Coroutine coroutine)
{
    m_hasCoroutines = true;
    return Coroutines::Start(this, std::move(coroutine));
}

void Component::StopCoroutine(const Ref<Routine>& routine)
{
    if (routine)
        routine->Stop();
}

void Component::StopAllCoroutines()
{
    // The flag spares components that never started a coroutine a search through all the running
    // ones.
    if (std::exchange(m_hasCoroutines, false))
        Coroutines::StopAll(this);
}

Ref<Routine> Component::After(float seconds, std::function<void()> action)
{
    return StartCoroutine(CallLater<WaitSeconds>(seconds, std::move(action)));
}

Ref<Routine> Component::AfterUnscaled(float seconds, std::function<void()> action)
{
    return StartCoroutine(CallLater<WaitUnscaledSeconds>(seconds, std::move(action)));
}

} // namespace rummage
