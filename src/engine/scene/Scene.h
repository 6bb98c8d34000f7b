// The one tree of objects of a run. It owns them, calls their components once a frame in the order in which they
// became live, and destroys what was asked to go when the frame ends.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace rummage {

class Scene : public Singleton<Scene> {
public:
    Scene();
    ~Scene();

    Object& root() const { return *m_root; }

    /// Adds a component that lives for the whole run, on an object of its own named after its class.
    template <class T, class... Args>
    T& AddManager(Args&&... args)
    {
        return m_root->AddChild(TypeName(typeid(T))).template Add<T>(std::forward<Args>(args)...);
    }

    /// Live objects; a figure that keeps growing is a leak.
    int objectCount() const { return m_objectCount; }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    void Enlist(Component& component);
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void StartNewComponents();
    void RunPhase(Component::Phase phase, void (Component::*hook)());
    void DestroyDoomed();

    int m_objectCount = 0;
    std::vector<Ref<Component>> m_listed[Component::PHASE_COUNT];
    std::vector<Ref<Object>> m_doomed;
    std::unique_ptr<Object> m_root;
};

} // namespace rummage
