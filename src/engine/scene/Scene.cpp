/*
 * Calls the frame hooks of live components and deletes doomed objects. Components enter one list
 * per phase through Enlist; RunPhase starts new ones, calls the hook and then prunes its list.
 * Object::Destroy only queues, and DestroyDoomed empties that queue.
 */
#include "engine/scene/Scene.h"

namespace rummage {
namespace {

// Unlike Object's own search this includes destroyed children, since they are deleted along with
// the parent and still need OnDestroy.
void CollectComponents(const Object& object, std::vector<Ref<Component>>& components)
{
    components.insert(components.end(), object.components().begin(), object.components().end());
    for (const Object* child : object.children())
        CollectComponents(*child, components);
}

} // namespace

Scene::Scene() : m_root(new Object("Scene", nullptr)) { }

Scene::~Scene()
{
    // Newest first, so that everything goes while the managers that it was built on still stand.
    while (!m_root->children().empty()) {
        m_root->children().back()->Destroy();
        // Destroy only queues, so emptying the queue each time is what shortens the list and lets
        // the loop end.
        DestroyDoomed();
    }
    m_root.reset();
}

void Scene::Enlist(Component& component)
{
    for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
        // The listed flag keeps a component that is switched off and on again from being entered
        // twice.
        if (component.m_wants[phase] && !std::exchange(component.m_listed[phase], true))
            m_listed[phase].push_back(component);
    }
}

void Scene::StartNewComponents()
{
    auto& waiting = m_listed[Component::START];
    // The size is read on each pass, so components enlisted by an OnStart are started in this same
    // pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].get();
        if (!component)
            continue;
        // Cleared even when the component is not live, so that enabling it later can enlist it
        // again.
        component->m_listed[Component::START] = false;
        if (component->m_live) {
            component->m_wants[Component::START] = false;
            component->CallGuarded(&Component::OnStart);
        }
    }
    waiting.clear();
}

void Scene::RunPhase(Component::Phase phase, void (Component::*hook)())
{
    StartNewComponents();

    // A component that becomes live during the loop is appended, and waits for the next.
    auto& listed = m_listed[phase];
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i].get();
        // One that went live after the starting pass may still be listed from before; it waits
        // until its OnStart has run.
        if (component && component->m_live && !component->m_wants[Component::START])
            component->CallGuarded(hook);
    }
    std::erase_if(listed, [phase](const Ref<Component>& entry) {
        Component* component = entry.get();
        // Drops those switched off, and those whose hook is the base version, which has just
        // cleared its want.
        if (component)
            component->m_listed[phase] = component->m_live && component->m_wants[phase];
        return !component || !component->m_listed[phase];
    });
}

void Scene::FixedUpdate()
{
    RunPhase(Component::FIXED_UPDATE, &Component::FixedUpdate);
}

void Scene::Update()
{
    RunPhase(Component::UPDATE, &Component::Update);
}

void Scene::LateUpdate()
{
    RunPhase(Component::LATE_UPDATE, &Component::LateUpdate);
}

void Scene::DestroyDoomed()
{
    for (size_t i = 0; i < m_doomed.size(); ++i) {
        Object* object = m_doomed[i].get();
        // Empty when the object was queued twice or already went with an ancestor.
        if (!object)
            continue;
        std::vector<Ref<Component>> components;
        CollectComponents(*object, components);
        for (const Ref<Component>& component : components)
            component->CallGuarded(&Component::OnDestroy);

        // Read after the hooks, as OnDestroy could have moved the object. It is unlinked before
        // deletion so that the parent's components see a list without it.
        Object& parent = *object->m_parent;
        std::erase(parent.m_children, object);
        delete object;
        parent.NotifyChildrenChanged();
    }
    m_doomed.clear();
}

} // namespace rummage
