/*
 * Implements the tree of objects, their active state, their deferred destruction and their cached
 * world poses. A parent owns its children and components. Switching or moving an object updates
 * its subtree first and then tells the parents' components. Setting a pose only marks the subtree,
 * and localToWorld recomputes it when somebody asks.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <stdexcept>

namespace rummage {

Object::Object(std::string name, Object* parent)
    : m_name(std::move(name)), m_parent(parent), m_activeInHierarchy(!parent || parent->m_activeInHierarchy)
{
    if (parent)
        parent->m_children.push_back(this);
    ++Scene::instance().m_objectCount;
}

Object::~Object()
{
    // Lives end before anything is deleted, so Refs to this object and its components are already
    // empty while the children's destructors run.
    EndLife();
    for (Component* component : m_components)
        component->EndLife();
    for (; !m_children.empty(); m_children.pop_back())
        delete m_children.back();
    for (; !m_components.empty(); m_components.pop_back())
        delete m_components.back();
    --Scene::instance().m_objectCount;
}

std::string Object::path() const
{
    // The root's own name is left out: a B under an A under the root gives "A/B".
    return m_parent && m_parent->m_parent ? m_parent->path() + "/" + m_name : m_name;
}

void Object::setActive(bool active)
{
    if (m_active == active || m_destroyed)
        return;
    m_active = active;
    RefreshActive();
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

void Object::RefreshActive()
{
    const bool active = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    // When the result is unchanged, nothing below can have changed either, so the walk stops here.
    if (m_activeInHierarchy == active)
        return;
    m_activeInHierarchy = active;
    // By index and by copy: the hooks may add components and move children.
    for (size_t i = 0; i < m_components.size(); ++i) {
        // Reads the member afresh on each pass, since a hook may have switched the object again
        // meanwhile.
        if (!m_activeInHierarchy)
            m_components[i]->StopAllCoroutines();
        m_components[i]->RefreshLive();
    }
    for (Object* child : std::vector(m_children))
        child->RefreshActive();
}

void Object::Destroy()
{
    if (m_destroyed)
        return;
    // Must come before m_destroyed is set, because setActive ignores a destroyed object and
    // OnDisable would then not run.
    setActive(false);
    m_destroyed = true;
    Scene::instance().m_doomed.push_back(this);
}

void Object::DestroyChildren()
{
    for (Object* child : std::vector(m_children))
        child->Destroy();
}

bool Object::IsUnder(const Object& ancestor) const
{
    return m_parent && (m_parent == &ancestor || m_parent->IsUnder(ancestor));
}

void Object::SetParent(Object& parent, bool keepWorldPose)
{
    // Prevents a cycle, which would make the recursive walks endless. It also refuses to move the
    // root, as any other parent lies under it, so m_parent is not null from here on.
    if (&parent == this || parent.IsUnder(*this))
        throw std::logic_error(path() + " cannot go under itself");

    // The world pose has to be read while the old parent is still linked, because it is worked out
    // through that parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 scale = worldScale();
    Object& oldParent = *m_parent;
    std::erase(oldParent.m_children, this);
    m_parent = &parent;
    parent.m_children.push_back(this);
    MarkPoseChanged();
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent.worldScale();
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If the parent is flat
        // on any axis the division has no answer, and the local scale stays as it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0)
            setLocalScale(scale / parentScale);
    }
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->OnParentChanged(keepWorldPose);
    // The new parent may differ in activity from the old one. Both parents are told only after
    // this has settled.
    RefreshActive();
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

int Object::siblingIndex() const
{
    return m_parent ? static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin())
                    : 0;
}

void Object::setSiblingIndex(int index)
{
    auto& siblings = m_parent->m_children;
    std::erase(siblings, this);
    // The index counts after removal: moving A to 1 in A, B, C gives B, A, C. Clamping puts a
    // negative index first and one that is too large last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    m_parent->NotifyChildrenChanged();
}

void Object::SetAsLastSibling()
{
    setSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

void Object::NotifyChildrenChanged()
{
    for (size_t i = 0; i < m_components.size(); ++i) {
        // Components whose OnCreate has not finished are not told, so the hook can rely on what
        // OnCreate set up.
        if (m_components[i]->m_created)
            m_components[i]->OnChildrenChanged();
    }
}

Object& Object::AddChild(std::string name)
{
    // The constructor adds the child to this object's list, which then owns it.
    Object& child = *new Object(std::move(name), this);
    NotifyChildrenChanged();
    return child;
}

Object& Object::Clone(Object* parent) const
{
    if (!m_source)
        throw std::logic_error(path() + " was not made from a template, so it cannot be cloned");
    return Templates::Instantiate(*m_source, parent ? *parent : *m_parent);
}

Object* Object::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* child : m_children) {
        if (child->m_destroyed)
            continue;
        Object* found = nullptr;
        if (child->m_name == first)
            found = slash == path.npos ? child : child->Find(path.substr(slash + 1));
        // Each child's subtree is searched for the whole path before the next sibling is tried.
        // For "A/B", an A/B deep inside the first child therefore wins over an A directly beside
        // that child.
        if (found || (found = child->Find(path)))
            return found;
    }
    return nullptr;
}

void Object::Attach(Component* component)
{
    component->m_object = this;
    m_components.push_back(component);
}

void Object::Awaken(Component& component)
{
    // This order matters: RefreshLive leaves a component that is not yet created switched off.
    component.Create();
    component.RefreshLive();
}

std::vector<Component*> Object::ComponentsInChildren() const
{
    std::vector<Component*> all;
    // The lambda takes itself as a parameter in order to recurse. Destroyed children are skipped
    // with all that is under them.
    const auto collect = [&all](const Object& object, const auto& recurse) -> void {
        all.insert(all.end(), object.m_components.begin(), object.m_components.end());
        for (const Object* child : object.m_children) {
            if (!child->m_destroyed)
                recurse(*child, recurse);
        }
    };
    collect(*this, collect);
    return all;
}

void Object::setLocalPosition(Vec3 position)
{
    m_position = position;
    MarkPoseChanged();
}

void Object::setLocalRotation(Quat rotation)
{
    m_rotation = rotation;
    MarkPoseChanged();
}

void Object::setLocalScale(Vec3 scale)
{
    m_scale = scale;
    MarkPoseChanged();
}

void Object::MarkPoseChanged()
{
    // Whatever is under a changed object is marked already.
    if (std::exchange(m_poseChanged, true))
        return;
    for (Object* child : m_children)
        child->MarkPoseChanged();
}

Quat Object::rotation() const
{
    // Called for its side effect of bringing m_worldRotation up to date.
    localToWorld();
    return m_worldRotation;
}

Vec3 Object::worldScale() const
{
    return m_parent ? m_parent->worldScale() * m_scale : m_scale;
}

void Object::setPosition(Vec3 position)
{
    setLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Object::setRotation(Quat rotation)
{
    // Takes the parent's turn off first: a parent turned by 90 degrees and a wanted 90 about the
    // same axis leave no local rotation.
    setLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * rotation : rotation);
}

const Mat4& Object::localToWorld() const
{
    if (m_poseChanged) {
        const glm::mat3 turn = glm::mat3_cast(m_rotation);
        // The columns are the rotated axes, each stretched by its scale, then the position; so a
        // point is scaled, turned and moved, in that order.
        const Mat4 local(Vec4(turn[0] * m_scale.x, 0), Vec4(turn[1] * m_scale.y, 0), Vec4(turn[2] * m_scale.z, 0),
            Vec4(m_position, 1));
        // Asking the parent first clears its mark too. An unmarked object thus never has a marked
        // ancestor, which is what lets MarkPoseChanged stop early.
        m_localToWorld = m_parent ? m_parent->localToWorld() * local : local;
        m_worldRotation = m_parent ? m_parent->rotation() * m_rotation : m_rotation;
        m_poseChanged = false;
        m_inverseKnown = false;
    }
    return m_localToWorld;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const
{
    // localToWorld must run before m_inverseKnown is tested, because it resets that flag when the
    // pose has changed.
    const glm::mat3 axes(localToWorld());
    if (!m_inverseKnown) {
        m_invertible = glm::determinant(axes) != 0;
        if (m_invertible)
            m_worldToLocalAxes = glm::inverse(axes);
        m_inverseKnown = true;
    }
    // With this object at x = 10, unturned and scaled by 2, world x = 14 gives (14 - 10) / 2 = 2.
    return m_invertible ? m_worldToLocalAxes * (world - position()) : Vec3(0);
}

} // namespace rummage
