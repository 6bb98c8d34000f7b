// A node of the scene tree: a name, a pose, children and components. The scene owns it.
// A pointer or reference to one is good until the end of the frame; keep a Ref for longer.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Component;
struct TemplateNode;

class Object final : public Tracked {
public:
    ~Object();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down to here, joined by "/".
    std::string path() const;

    /// Its own switch; it is live only while every ancestor is active too.
    bool isActive() const { return m_active; }
    bool isActiveInHierarchy() const { return m_activeInHierarchy; }
    void setActive(bool active);

    /// Deactivates it now and destroys it, with all that is under it, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool isDestroyed() const { return m_destroyed; }

    // The tree

    /// Null only for the scene's root.
    Object* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds, moves or reorders children.
    const std::vector<Object*>& children() const { return m_children; }
    bool IsUnder(const Object& ancestor) const;
    /// Makes it the last child of `parent`.
    void SetParent(Object& parent, bool keepWorldPose = false);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void SetAsLastSibling();

    Object& AddChild(std::string name);
    /// A fresh copy of the template element that it was made from, under `parent` or else beside it.
    Object& Clone(Object* parent = nullptr) const;

    /// The first descendant of that name, depth first, inactive ones included. "A/B" is a B under an A.
    Object* Find(std::string_view path) const;

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        Awaken(*component);
        return *component;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* Get() const
    {
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// On this object or the first descendant, inactive ones included.
    template <class T>
    T* GetInChildren() const
    {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i)
            found = m_children[i]->m_destroyed ? nullptr : m_children[i]->GetInChildren<T>();
        return found;
    }

    /// On this object and every descendant, depth first, inactive ones included.
    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> all;
        for (Component* component : ComponentsInChildren()) {
            if (T* found = dynamic_cast<T*>(component))
                all.push_back(found);
        }
        return all;
    }

    const std::vector<Component*>& components() const { return m_components; }

    // The pose. Under a canvas the units are the canvas's.

    Vec3 localPosition() const { return m_position; }
    Quat localRotation() const { return m_rotation; }
    Vec3 localScale() const { return m_scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    Vec3 position() const { return localToWorld()[3]; }
    Quat rotation() const;
    /// The product of the scales above it; exact unless a rotation lies between uneven scales.
    Vec3 worldScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    const Mat4& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorld() * Vec4(local, 1); }
    /// The origin where a scale of 0 leaves no answer.
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Scene;
    friend class Templates;

    Object(std::string name, Object* parent);
    void Attach(Component* component);
    void Awaken(Component& component);
    void RefreshActive();
    void MarkPoseChanged();
    void NotifyChildrenChanged();
    std::vector<Component*> ComponentsInChildren() const;

    std::string m_name;
    Object* m_parent = nullptr;
    std::vector<Object*> m_children;
    std::vector<Component*> m_components;
    const TemplateNode* m_source = nullptr;

    Vec3 m_position{0};
    Quat m_rotation = NO_ROTATION;
    Vec3 m_scale{1};
    // Worked out with the matrix, and the inverse of its axes when first asked for: objects under one parent ask for
    // them many times a frame.
    mutable Mat4 m_localToWorld{1};
    mutable Quat m_worldRotation = NO_ROTATION;
    mutable glm::mat3 m_worldToLocalAxes{1};
    mutable bool m_poseChanged = true;
    mutable bool m_inverseKnown = false;
    mutable bool m_invertible = true;

    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
};

} // namespace rummage
