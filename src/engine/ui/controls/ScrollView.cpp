#include "engine/ui/controls/ScrollView.h"

#include "engine/animation/Ease.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Mask.h"
#include "engine/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>

namespace rummage {
namespace {

// Rates are per second, of exponential decay.
constexpr float FRICTION = 2.6f;
constexpr float FRICTION_PAST_END = 30;
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_SMOOTHING = 25;

constexpr float RESTING_SPEED = 15;
constexpr float PAGE_FLICK_SPEED = 500;
constexpr float PAGE_DURATION = 0.3f;
constexpr float PULL_GIVE = 0.55f;
constexpr float TOLERANCE = 0.05f;

/// A growing offset moves the content left and up.
constexpr Vec2 CONTENT_DIRECTION{-1, 1};

/// How far the content follows a finger that has pulled past an end: less and less, and never by a whole view.
Vec2 Resisted(Vec2 pull, Vec2 view)
{
    return pull * PULL_GIVE / (1.f + glm::abs(pull) * PULL_GIVE / glm::max(view, Vec2(1)));
}

} // namespace

Vec2 ScrollView::offset() const
{
    const Rect view = viewport().rect();
    const Vec2 corner = Vec2(content().object().localPosition()) + content().rect().PointAt({0, 1});
    return (corner - view.PointAt({0, 1})) * CONTENT_DIRECTION * Vec2(m_scrolls);
}

Vec2 ScrollView::range() const
{
    return glm::max(content().size() - viewport().size(), Vec2(0)) * Vec2(m_scrolls);
}

void ScrollView::setOffset(Vec2 offset)
{
    Layout::Update();
    StopMovement();
    MoveTo(Held(offset));
    OnContentPlaced();
}

void ScrollView::ScrollTo(Vec2 target, float seconds)
{
    if (seconds <= 0)
        return setOffset(target);
    Layout::Update();
    StopMovement();
    m_glide = Glide{offset(), Held(target), seconds};
}

void ScrollView::CenterOn(const RectTransform& child, float seconds)
{
    Layout::Update();
    const Vec2 shift = viewport().rect().center() - child.RectIn(viewport().object()).center();
    ScrollTo(offset() + shift * CONTENT_DIRECTION, seconds);
}

float ScrollView::normalizedPosition(Axis axis) const
{
    const float fraction = range()[axis] > 0 ? offset()[axis] / range()[axis] : 0;
    return axis == VERTICAL ? 1 - fraction : fraction;
}

void ScrollView::setNormalizedPosition(Axis axis, float position)
{
    Layout::Update();
    Vec2 target = offset();
    target[axis] = range()[axis] * (axis == VERTICAL ? 1 - position : position);
    setOffset(target);
}

void ScrollView::StopMovement()
{
    m_velocity = Vec2(0);
    m_drag.reset();
    m_glide.reset();
}

int ScrollView::pageCount() const
{
    return 1 + int(std::ceil(range()[mainAxis()] / PageSize() - 0.01f));
}

void ScrollView::GoToPage(int page, bool animated)
{
    Layout::Update();
    page = std::clamp(page, 0, pageCount() - 1);
    const bool changes = std::exchange(m_page, page) != page;
    ScrollTo(PageOffset(page), animated ? PAGE_DURATION : 0);
    if (changes)
        OnPageChanged.Raise(page);
    if (!animated)
        OnPageSettled.Raise(page);
}

void ScrollView::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    enum class Direction { DOWN, ACROSS, BOTH } direction = Direction::DOWN;
    properties.ReadChoice("direction", direction, {"vertical", "horizontal", "both"});
    m_scrolls = {direction != Direction::DOWN, direction != Direction::ACROSS};
    properties.Read("inertia", m_hasInertia);
    properties.Read("elastic", m_isElastic);
    properties.Read("paging", m_pages);
    m_pages |= properties.Read("pageSize", m_pageSize);
    properties.Read("scrollSensitivity", m_scrollSensitivity);
}

void ScrollView::OnCreate()
{
    // Not by Find alone: a page may hold a scroll view with a "Content" of its own, which is deeper.
    const Object* holder = &object();
    for (const Object* child : object().children())
        holder = child->name() == "Viewport" ? child : holder;
    const auto& children = holder->children();
    const auto named = std::ranges::find(children, "Content", &Object::name);
    if (named == children.end() && children.size() != 1)
        throw std::logic_error("it needs a child \"Content\", or a single child");

    Object& moved = named == children.end() ? *children.front() : **named;
    m_viewport = moved.parent()->GetOrAdd<RectTransform>();
    m_content = moved.GetOrAdd<RectTransform>();
    moved.parent()->GetOrAdd<Mask>();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (m_scrolls[axis])
            m_content->AnchorTo(axis, axis == VERTICAL ? 1 : 0);
    }
}

void ScrollView::OnDisable()
{
    if (m_glide)
        MoveTo(m_glide->to);
    StopMovement();
}

void ScrollView::LateUpdate()
{
    if (!m_content)
        return;
    if (m_glide)
        AdvanceGlide(Time::unscaledDeltaTime());
    else if (!m_drag && m_pages)
        MoveTo(PageOffset(m_page));
    else if (!m_drag)
        Coast(Time::unscaledDeltaTime());
    OnContentPlaced();
}

void ScrollView::OnTouched(const Pointer&)
{
    if (!m_pages && !m_drag)
        StopMovement();
}

bool ScrollView::WantsDrag(const Pointer& pointer) const
{
    const Vec2 travel = glm::abs(pointer.position - pointer.pressPosition);
    return !m_drag && m_scrolls[travel.x > travel.y ? HORIZONTAL : VERTICAL];
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    StopMovement();
    m_drag = Drag{pointer.id, InViewport(pointer.pressPosition), offset()};
    OnDragBegan.Raise();
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    if (!m_drag || m_drag->finger != pointer.id)
        return;
    const Vec2 before = offset();
    const Vec2 wanted = m_drag->offset + (InViewport(pointer.position) - m_drag->grip) * CONTENT_DIRECTION;
    const Vec2 held = Held(wanted);
    MoveTo(m_isElastic ? held + Resisted(wanted - held, viewport().size()) : held);

    if (const float seconds = Time::unscaledDeltaTime(); seconds > 0)
        m_velocity = Lerp(m_velocity, (offset() - before) / seconds, 1 - std::exp(-VELOCITY_SMOOTHING * seconds));
}

void ScrollView::OnEndDrag(const Pointer& pointer)
{
    if (!m_drag || m_drag->finger != pointer.id)
        return;
    m_drag.reset();
    if (m_pages) {
        const float at = offset()[mainAxis()] / PageSize();
        const float speed = m_velocity[mainAxis()];
        GoToPage(int(std::abs(speed) < PAGE_FLICK_SPEED ? std::round(at) : speed > 0 ? std::ceil(at) : std::floor(at)));
    } else if (!m_hasInertia) {
        m_velocity = Vec2(0);
    }
}

bool ScrollView::OnWheel(float notches)
{
    if (m_pages || m_drag)
        return false;
    Vec2 target = m_glide ? m_glide->to : offset();
    target[mainAxis()] -= notches * m_scrollSensitivity;
    ScrollTo(target, 0.15f);
    return true;
}

void ScrollView::MoveTo(Vec2 target)
{
    const Vec2 shift = (target - offset()) * Vec2(m_scrolls);
    if (glm::length(shift) < TOLERANCE)
        return;
    content().setAnchoredPosition(content().anchoredPosition() + shift * CONTENT_DIRECTION);
    OnScrolled.Raise();
}

void ScrollView::AdvanceGlide(float seconds)
{
    m_glide->time += seconds;
    const Glide glide = *m_glide;
    const bool arrives = glide.time >= glide.duration;
    if (arrives)
        m_glide.reset();
    MoveTo(Lerp(glide.from, glide.to, Eased(Ease::OUT_CUBIC, glide.time / glide.duration)));
    if (arrives && m_pages)
        OnPageSettled.Raise(m_page);
}

void ScrollView::Coast(float seconds)
{
    Vec2 target = offset() + m_velocity * seconds;
    const Vec2 held = Held(target);
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        const float excess = target[axis] - held[axis];
        const float left = m_isElastic && std::abs(excess) > 1 ? excess * std::exp(-SPRING_RATE * seconds) : 0;
        target[axis] = held[axis] + left;
        m_velocity[axis] *= std::exp(-(excess == 0 ? FRICTION : FRICTION_PAST_END) * seconds);
        if (std::abs(m_velocity[axis]) < RESTING_SPEED)
            m_velocity[axis] = 0;
    }
    MoveTo(target);
}

Vec2 ScrollView::InViewport(Vec2 point) const
{
    return viewport().object().InverseTransformPoint({point, 0});
}

float ScrollView::PageSize() const
{
    return std::max(m_pageSize > 0 ? m_pageSize : viewport().size()[mainAxis()], 1.f);
}

Vec2 ScrollView::PageOffset(int page) const
{
    return Held(Vec2(float(page) * PageSize()));
}

} // namespace rummage
