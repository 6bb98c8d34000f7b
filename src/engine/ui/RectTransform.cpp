/*
 * Works out a rectangle's size and position from its parent's rectangle, or from the slot that a
 * layout group gave it. Setters change anchors, pivot or m_sizeDelta and then call Place, which
 * stores m_size and m_origin and goes on to the children when the size changed. Lengths that
 * depend on content are not settled there: the Mark methods queue the rectangles concerned, and
 * Rebuild later measures and arranges them. The object's local position stays the one record of
 * where it is; the anchored position is that less m_origin.
 */
#include "engine/ui/RectTransform.h"

#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace rummage {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    // A name with one pair of fractions is a point, so it does not stretch.
    Vec2 max = min;
};

constexpr NamedAnchor ANCHORS[]{{"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}}, {"bottom", {0.5f, 0}},
    {"left", {0, 0.5f}}, {"right", {1, 0.5f}}, {"top-left", {0, 1}}, {"top-right", {1, 1}}, {"bottom-left", {0, 0}},
    {"bottom-right", {1, 0}}, {"stretch", {0, 0}, {1, 1}}, {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}}, {"bottom-stretch", {0, 0}, {1, 0}}, {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}}, {"right-stretch", {1, 0}, {1, 1}}};

/// Reads an anchor's name, "x y" or "minX minY maxX maxY".
bool ReadFractions(Properties& properties, std::string_view name, Vec2& min, Vec2& max)
{
    std::string text;
    if (!properties.Read(name, text))
        return false;
    if (const auto* named = std::ranges::find(ANCHORS, text, &NamedAnchor::name); named != std::end(ANCHORS)) {
        min = named->min;
        max = named->max;
        return true;
    }
    std::vector<float> numbers;
    if (!properties.Read(name, numbers))
        return false;
    if (numbers.size() != 2 && numbers.size() != 4)
        return properties.Fail(name, "needs a name such as top-left, or fractions");
    min = {numbers[0], numbers[1]};
    // With two numbers these are the same two again, which makes a point; with four they are the
    // last pair.
    max = {numbers[numbers.size() - 2], numbers.back()};
    return true;
}

template <class Transform>
Rect BoxRound(const Rect& rect, Transform transform)
{
    // All four corners are needed, since a rotation can make any of them the outermost.
    const Vec2 first = transform(rect.min);
    Rect box{first, first};
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        const Vec2 point = transform(rect.PointAt(corner));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

} // namespace

bool ReadAlignment(Properties& properties, std::string_view name, Vec2& value)
{
    Vec2 max;
    // A name or four numbers that describe a stretch are accepted too, but only their minimum is
    // used.
    return ReadFractions(properties, name, value, max);
}

bool Insets::Read(Properties& properties, std::string_view name)
{
    std::vector<float> numbers;
    if (!properties.Read(name, numbers))
        return false;
    if (numbers.size() == 4)
        *this = {{numbers[0], numbers[3]}, {numbers[2], numbers[1]}};
    else if (numbers.size() == 1 || numbers.size() == 2)
        min = max = {numbers.front(), numbers.back()};
    else
        return properties.Fail(name, "needs one, two or four numbers");
    return true;
}

void RectTransform::ReadProperties(Properties& properties)
{
    properties.Read("size", m_sizeDelta);
    properties.Read("width", m_sizeDelta.x);
    properties.Read("height", m_sizeDelta.y);
    // Has to precede ReadAnchor, whose default anchors depend on it.
    m_isAutomatic = glm::equal(m_sizeDelta, Vec2(0));
    ReadAnchor(properties);
    properties.Read("flex", m_flex);
    properties.Read("ignoreLayout", m_ignoresLayout);
    properties.Read("safeArea", m_keepsToSafeArea);

    Vec2 position = anchoredPosition();
    properties.Read("pos", position);
    Insets margin;
    margin.Read(properties, "margin");
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (Stretches(axis)) {
            // On a stretched axis the margins replace any size that was read. Margins of 30 left
            // and 10 right in a parent 400 wide give a delta of -40 and, aligned to the middle, a
            // shift of 15 - 5 = 10: the rectangle is 360 wide and keeps both distances.
            m_sizeDelta[axis] = -margin.total()[axis];
            m_isAutomatic[axis] = true;
        }
    }
    setAnchoredPosition(position + margin.min * (1.f - m_alignment) - margin.max * m_alignment);
    Place();
}

void RectTransform::ReadAnchor(Properties& properties)
{
    if (!ReadFractions(properties, "anchor", m_anchorMin, m_anchorMax)) {
        // An axis without a length fills the parent; one with a length sits at its middle.
        m_anchorMin = glm::mix(Vec2(0.5f), Vec2(0), m_isAutomatic);
        m_anchorMax = glm::mix(Vec2(0.5f), Vec2(1), m_isAutomatic);
    }
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        const bool isOnEdge = !Stretches(axis) && (m_anchorMin[axis] == 0 || m_anchorMin[axis] == 1);
        // A point anchor on an edge aligns that same edge of the rectangle, so "left" at position
        // zero touches the parent's left side. A pivot that is given overrides this.
        m_alignment[axis] = isOnEdge ? m_anchorMin[axis] : 0.5f;
    }
    if (ReadAlignment(properties, "pivot", m_pivot))
        m_alignment = m_pivot;
}

void RectTransform::OnCreate()
{
    Place();
    // Children that were there before took their anchors from a rectangle further up, and Place
    // reaches them only if the size changes.
    PlaceChildren(object());
    MarkContentChanged();
    MarkSlotChanged();
}

void RectTransform::OnParentChanged(bool keptWorldPose)
{
    // Saved before Place, which moves the object to keep its anchored position. When the world
    // pose is to be kept, the size and this local position are put back instead. The slot is
    // dropped because it came from the former parent's group.
    const Vec3 position = object().localPosition();
    const Vec2 size = m_size;
    const bool hadSlot = std::exchange(m_slot, std::nullopt).has_value();
    Place();
    if (keptWorldPose) {
        if (hadSlot || m_size != size)
            setSize(size);
        object().setLocalPosition(position);
    }
    MarkContentChanged();
}

void RectTransform::Describe(CanvasItem& item)
{
    item.opacity *= m_animatedOpacity;
    // An animated opacity of zero also lets touches through, which a CanvasGroup's opacity does
    // not.
    item.blocksTouches &= m_animatedOpacity > 0;
}

void RectTransform::setSize(Vec2 size)
{
    setWidth(size.x);
    setHeight(size.y);
}

void RectTransform::setSize(Axis axis, float length)
{
    if (m_slot && Stretches(axis))
        m_anchorMin[axis] = m_anchorMax[axis] = 0.5f;
    m_isAutomatic[axis] = false;
    // Stretched over a parent 1080 wide, a length of 1000 is stored as -80.
    m_sizeDelta[axis] = length - (m_anchorMax[axis] - m_anchorMin[axis]) * ParentRect().size()[axis];
    Place();
    MarkSlotChanged();
}

void RectTransform::setSizeDelta(Vec2 sizeDelta)
{
    // An axis stays automatic only while its delta is left as it was.
    m_isAutomatic = m_isAutomatic && glm::equal(sizeDelta, m_sizeDelta);
    m_sizeDelta = sizeDelta;
    Place();
    MarkSlotChanged();
}

Rect RectTransform::worldRect() const
{
    return BoxRound(rect(), [&](Vec2 point) { return Vec2(object().TransformPoint({point, 0})); });
}

Rect RectTransform::RectIn(const Object& space) const
{
    return BoxRound(rect(), [&](Vec2 point) {
        return Vec2(space.InverseTransformPoint(object().TransformPoint({point, 0})));
    });
}

bool RectTransform::Contains(Vec2 worldPoint) const
{
    // The point is tested in the rectangle's own space, so rotation is respected. The empty check
    // comes first because a scale of zero has no inverse.
    return !worldRect().isEmpty() && rect().Contains(object().InverseTransformPoint({worldPoint, 0}));
}

void RectTransform::setAnchoredPosition(Vec2 position)
{
    object().setLocalPosition({m_origin + position, object().localPosition().z});
}

void RectTransform::setAnchors(Vec2 min, Vec2 max)
{
    m_anchorMin = min;
    m_anchorMax = max;
    m_isAutomatic = glm::notEqual(min, max);
    Place();
}

void RectTransform::AnchorTo(Axis axis, float fraction)
{
    if (Stretches(axis))
        m_sizeDelta[axis] = m_size[axis];
    m_anchorMin[axis] = m_anchorMax[axis] = m_alignment[axis] = fraction;
    Place();
    MarkContentChanged();
}

void RectTransform::setPivot(Vec2 pivot)
{
    // How far the pivot moves in the parent's space: from 0.5 to 0 on a width of 200 it is -100,
    // before scale and rotation.
    const Vec3 shift = object().localRotation() * (object().localScale() * Vec3((pivot - m_pivot) * m_size, 0));
    const Vec3 position = object().localPosition() + shift;
    m_pivot = m_alignment = pivot;
    Place();
    // Place has just kept the anchored position, not the rectangle, so the position is set again.
    // The children follow by hand, as their parent's space has moved although its size has not.
    object().setLocalPosition(position);
    PlaceChildren(object());
    Layout::Queue(*this);
}

void RectTransform::MarkContentChanged()
{
    Layout::Queue(*this);
    // An automatic length can change what the parent's group must give, and that group's own
    // length in turn, so the mark climbs until a rectangle has both lengths fixed or no group
    // above.
    if (glm::any(m_isAutomatic))
        MarkSlotChanged();
}

void RectTransform::MarkSlotChanged()
{
    if (auto* group = m_ignoresLayout ? nullptr : object().parent()->Get<LayoutGroup>())
        group->rectTransform().MarkContentChanged();
}

Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = object().parent()->GetInParents<RectTransform>();
    const Rect rect = parent ? parent->rect() : Display::canvas();
    if (!m_keepsToSafeArea)
        return rect;
    const Rect safe = Display::safeArea();
    // The safe area is applied as distances from the canvas edges, so it suits a parent that fills
    // the canvas.
    return Insets{safe.min - Display::canvas().min, Display::canvas().max - safe.max}.Inside(rect);
}

void RectTransform::Place()
{
    const Vec2 position = anchoredPosition();
    Rect anchors;
    Vec2 size;
    if (m_slot) {
        anchors = *m_slot;
        // A slot sets the length outright on a fixed axis; on a stretched one the negative delta
        // still cuts the margins off, 300 less 40 leaving 260.
        size = anchors.size() + m_sizeDelta * Vec2(glm::notEqual(m_anchorMin, m_anchorMax));
    } else {
        const Rect parent = ParentRect();
        anchors = {parent.PointAt(m_anchorMin), parent.PointAt(m_anchorMax)};
        size = anchors.size() + m_sizeDelta;
    }
    size = glm::max(size, Vec2(0));

    // The animated offset is part of the origin, so anchoredPosition() does not show it.
    const Vec2 origin = anchors.PointAt(m_alignment) + (m_pivot - m_alignment) * size + m_animatedOffset;
    // The position was read against the old origin, and writing it back needs the new one in
    // place.
    if (std::exchange(m_origin, origin) != origin)
        setAnchoredPosition(position);
    // Stopping at an unchanged size keeps the recursion from running through the whole branch.
    if (std::exchange(m_size, size) != size) {
        PlaceChildren(object());
        Layout::Queue(*this);
    }
}

void RectTransform::PlaceChildren(const Object& parent)
{
    for (const Object* child : parent.children()) {
        if (auto* rect = child->Get<RectTransform>())
            rect->Place();
        else
            PlaceChildren(*child);
    }
}

float RectTransform::Measure(Axis axis, float width) const
{
    if (!m_isAutomatic[axis] && !Stretches(axis))
        return m_sizeDelta[axis];
    // Margins are taken off the width before measuring and added back after: with 20 at each side,
    // a width of 300 measures the content at 260.
    const auto margin = [&](Axis along) { return Stretches(along) ? -m_sizeDelta[along] : 0; };
    return MeasureContent(axis, width - margin(HORIZONTAL)) + margin(axis);
}

float RectTransform::MeasureContent(Axis axis, float width) const
{
    if (const auto* group = object().Get<LayoutGroup>())
        return group->MeasureContent(axis, width);
    const auto* graphic = object().Get<Graphic>();
    return graphic ? graphic->PreferredSize(width)[axis] : 0;
}

void RectTransform::Rebuild()
{
    // Width goes first, because the height of wrapped content depends on the m_size.x that Place
    // has just stored. Inside a slot the group decides both. Arrange comes last, when the size is
    // final.
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (!m_slot && Fits(axis)) {
            m_sizeDelta[axis] = MeasureContent(axis, axis == VERTICAL ? m_size.x : Graphic::UNLIMITED);
            Place();
        }
    }
    if (auto* group = object().Get<LayoutGroup>())
        group->Arrange();
}

} // namespace rummage
