// Behaviour on an object, which owns it. The frame loop calls its hooks; one that throws is logged as an error and
// the frame goes on.
#pragma once

#include "engine/scene/Coroutine.h"
#include "engine/scene/Object.h"

#include <functional>
#include <type_traits>

namespace rummage {

class Properties;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet set in the constructor: set-up belongs in OnCreate.
    Object& object() const { return *m_object; }
    const std::string& name() const { return m_object->name(); }

    /// The object's switch.
    bool isActive() const { return m_object->isActive(); }
    void setActive(bool active) { m_object->setActive(active); }

    /// This component's own switch.
    bool isComponentEnabled() const { return m_enabled; }
    void setComponentEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool isLive() const { return m_live; }

    /// The descendant of that name or path, or its component T; empty when there is none.
    template <class T = Object>
    Ref<T> Find(std::string_view path) const
    {
        Object* child = m_object->Find(path);
        if constexpr (std::is_same_v<T, Object>)
            return child;
        else
            return child ? child->Get<T>() : nullptr;
    }

    /// As Find, for a child that must be there: logs an error when it is not.
    template <class T = Object>
    Ref<T> Bind(std::string_view path) const
    {
        Ref<T> found = Find<T>(path);
        if (!found)
            ReportMissingChild(path, typeid(T));
        return found;
    }

    /// Runs it up to its first wait. It ends when the object is deactivated or destroyed.
    Ref<Routine> StartCoroutine(Coroutine coroutine);
    /// Harmless when it has ended.
    void StopCoroutine(const Ref<Routine>& routine);
    void StopAllCoroutines();
    /// Calls `action` after that many scaled seconds, as a coroutine.
    Ref<Routine> After(float seconds, std::function<void()> action);
    Ref<Routine> AfterUnscaled(float seconds, std::function<void()> action);

protected:
    /// Reads its template attributes, before OnCreate and before its children exist.
    virtual void ReadProperties(Properties&) { }
    /// Once, active or not, when its whole template stands; children are created before their parent.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    /// Once, before its first update.
    virtual void OnStart() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    /// A child of its object came, went, moved, or was switched on or off.
    virtual void OnChildrenChanged() { }
    virtual void OnParentChanged(bool /*keptWorldPose*/) { }

private:
    friend class Object;
    friend class Scene;
    friend class Templates;

    enum Phase { START, FIXED_UPDATE, UPDATE, LATE_UPDATE, PHASE_COUNT };

    // Override these to be called while live. A component that does not is dropped from the list at its first call.
    virtual void FixedUpdate() { m_wants[FIXED_UPDATE] = false; }
    virtual void Update() { m_wants[UPDATE] = false; }
    virtual void LateUpdate() { m_wants[LATE_UPDATE] = false; }

    void Create();
    void RefreshLive();
    void CallGuarded(void (Component::*hook)());
    void ReportMissingChild(std::string_view path, const std::type_info& type) const;

    Object* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_hasCoroutines = false;
    bool m_wants[PHASE_COUNT] = {true, true, true, true};
    bool m_listed[PHASE_COUNT] = {};
};

} // namespace rummage
