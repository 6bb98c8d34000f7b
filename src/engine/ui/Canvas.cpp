/*
 * Walks the object tree, handing a CanvasItem down by value: the live UI components of an object
 * amend it through Describe, and its children start from the result, so siblings do not see each
 * other's changes. Graphics, and touch areas without one, become entries of a flat list, which
 * Collect then puts in sort order.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <span>

namespace rummage {

void Canvas::setSortOrder(int sortOrder)
{
    m_sortOrder = sortOrder;
    m_overridesSorting = true;
}

void Canvas::ReadProperties(Properties& properties)
{
    properties.Read("sortOrder", m_sortOrder);
    properties.Read("keepsMask", m_keepsMask);
}

void Canvas::OnCreate()
{
    rectTransform();
}

void Canvas::Describe(CanvasItem& item)
{
    if (!m_overridesSorting)
        return;
    item.sortOrder = m_sortOrder;
    // The clip is reset only when a mask had narrowed it, so a branch without masks keeps the wide
    // clip that it was collected with.
    if (!m_keepsMask && std::exchange(item.mask, nullptr))
        item.clip = Display::canvas();
}

std::vector<CanvasItem> Canvas::Collect()
{
    return Collect(Scene::instance().root(), Display::canvas());
}

std::vector<CanvasItem> Canvas::Collect(Object& branch)
{
    return Collect(branch, Rect::Around({0, 0}, Vec2(1e6f)));
}

std::vector<CanvasItem> Canvas::Collect(Object& branch, Rect clip)
{
    // Must come first: the walk copies poses and rectangles that a pending layout could still
    // change.
    Layout::Update();
    std::vector<CanvasItem> items;
    items.reserve(512);
    Visit(branch, {.clip = clip}, items);
    if (!std::ranges::is_sorted(items, {}, &CanvasItem::sortOrder))
        std::ranges::stable_sort(items, {}, &CanvasItem::sortOrder);
    return items;
}

// `item.transform` only gathers the squeezes of pressed buttons on the way down; each listed copy gets the pose.
void Canvas::Visit(Object& object, CanvasItem item, std::vector<CanvasItem>& items)
{
    item.object = &object;
    // Unlike opacity, clip or press, a touch area is not inherited.
    item.touchArea = {};

    // By index: a component may add the object's RectTransform.
    const auto& components = object.components();
    const size_t first = items.size();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* component = components[i]->isLive() ? dynamic_cast<UiComponent*>(components[i]) : nullptr;
        if (!component)
            continue;
        component->Describe(item);
        // Taking the graphic out lets one object list several, and keeps its children from listing
        // it again.
        if (item.graphic)
            items.push_back({.graphic = std::exchange(item.graphic, nullptr)});
    }
    if (items.size() == first && !item.touchArea.isEmpty())
        items.emplace_back();
    // Filled in after the whole component loop, so that a component standing after the graphic,
    // such as a Button, still affects its entry.
    for (CanvasItem& listed : std::span(items).subspan(first)) {
        Graphic* graphic = listed.graphic;
        listed = item;
        listed.graphic = graphic;
        listed.transform = item.transform * object.localToWorld();
    }

    for (Object* child : object.children()) {
        if (child->isActive())
            Visit(*child, item, items);
    }
}

} // namespace rummage
