/*
 * Makes live objects from expanded template nodes in separate passes. Build goes down the tree,
 * making objects, attaching components and letting them read their attributes; Create then runs
 * the components' Create, children before parents; RefreshLive comes last. So when the first
 * Create runs, the whole subtree exists and has its properties.
 */
#include "engine/templates/Templates.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/templates/Components.h"
#include "engine/templates/Properties.h"
#include "engine/templates/TemplateNode.h"

namespace rummage {

bool Templates::Exists(std::string_view name)
{
    return Assets::Exists(fmt::format("Templates/{}.xml", name)) || Assets::Exists(fmt::format("Pieces/{}.xml", name));
}

Ref<Object> Templates::Instantiate(std::string_view name, Object& parent)
{
    const TemplateNode* node = LoadTemplate(name);
    // LoadTemplate has already logged the reason for a null.
    return node ? &Instantiate(*node, parent) : nullptr;
}

Object& Templates::Instantiate(const TemplateNode& node, Object& parent)
{
    Object& object = Build(node, parent);
    Create(object);
    for (Component* component : object.ComponentsInChildren())
        component->RefreshLive();
    parent.NotifyChildrenChanged();
    return object;
}

Object& Templates::Build(const TemplateNode& node, Object& parent)
{
    Object& object = *new Object(node.tag, &parent);
    // Not a copy: the node must live as long as the object may use it.
    object.m_source = &node;

    Properties properties(node);
    properties.Read("name", object.m_name);
    properties.Read("active", object.m_active);
    // Relies on the parent's flag being final, which building from the top down ensures.
    object.m_activeInHierarchy = object.m_active && parent.m_activeInHierarchy;
    properties.Read("position", object.m_position);
    properties.Read("scale", object.m_scale);
    if (std::vector<float> angles; properties.Read("rotation", angles)) {
        if (angles.size() == 1 || angles.size() == 3)
            object.m_rotation
                = FromEuler(angles.size() == 1 ? Vec3(0, 0, angles[0]) : Vec3(angles[0], angles[1], angles[2]));
        else
            properties.Fail("rotation", "needs one angle (about z) or three");
    }

    AttachComponents(node, object);
    // An index stays valid if a ReadProperties attaches a component and the list grows; the
    // newcomer then gets its turn.
    for (size_t i = 0; i < object.m_components.size(); ++i)
        object.m_components[i]->ReadProperties(properties);
    // Must follow every reader above, or attributes still to be read would be logged as errors.
    properties.ReportUnread();

    for (const TemplateNode& child : node.children)
        Build(child, object);
    return object;
}

void Templates::AttachComponents(const TemplateNode& node, Object& object)
{
    for (const std::string& name : node.components) {
        const Components::Kind* kind = Components::Named(name);
        if (kind)
            object.Attach(kind->make());
        else
            Log::Error("[Templates] {}: \"{}\" is neither a piece nor a registered component", node.place, name);
    }

    // Implied components serve the named ones, so they go first.
    auto& components = object.m_components;
    const size_t named = components.size();
    for (const auto& attribute : node.attributes) {
        const Components::Kind* kind = Components::ImpliedBy(attribute.name);
        // Two attributes that imply the same class add it once.
        if (kind && !kind->isOn(object))
            object.Attach(kind->make());
    }
    // With A and B named and C implied, A B C becomes C A B.
    std::rotate(components.begin(), components.begin() + named, components.end());
}

void Templates::Create(Object& object)
{
    // Loops over a copy, because a Create may change the list of children.
    for (Object* child : std::vector(object.m_children))
        Create(*child);
    for (size_t i = 0; i < object.m_components.size(); ++i)
        object.m_components[i]->Create();
}

void Templates::Discard(Object& object, std::string_view name, const std::type_info& missing)
{
    Log::Error("[Templates] The root of {} has no {}", name, TypeName(missing));
    object.Destroy();
}

} // namespace rummage
