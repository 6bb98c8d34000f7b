/*
 * Follows one finger at a time and turns it into clicks and a drawn squeeze. The pointer callbacks
 * keep m_finger and whether it is inside, Update eases m_press accordingly, and Describe hands the
 * result to the canvas walk.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rummage {
namespace {

constexpr float PRESS_DURATION = 0.04f;
constexpr float RELEASE_DURATION = 0.1f;

} // namespace

void Button::Click()
{
    if (!isLive() || !isInteractable())
        return;
    OnClicked();
    OnAnyClick.Raise(*this);
    OnClick.Raise();
}

void Button::ReadProperties(Properties& properties)
{
    PointerHandler::ReadProperties(properties);
    properties.Read("pressScale", m_pressScale);
    properties.Read("silent", m_silent);
}

void Button::OnDisable()
{
    // A finger left here would make OnPointerDown turn the next one away and OnPointerClick ignore
    // it.
    m_finger.reset();
    m_press = 0;
}

void Button::Update()
{
    if (isPressed() || m_press > 0)
        m_press = Clamp01(m_press + Time::unscaledDeltaTime() / (isPressed() ? PRESS_DURATION : -RELEASE_DURATION));
}

void Button::Describe(CanvasItem& item)
{
    const Rect rect = rectTransform().rect();
    item.touchArea = Rect::Around(rect.center(), glm::max(rect.size(), Vec2(MINIMUM_TOUCH_SIZE)));
    item.press = m_press;
    item.isDisabled = isSwitchedOff();
    if (m_press == 0)
        return;

    const float scale = Lerp(1.f, m_pressScale, m_press);
    Mat4 squeeze(scale);
    // Scaling by s about c adds c * (1 - s): at 0.94 a centre at x = 100 lands on 94 + 6 = 100. It
    // is a world point because Canvas::Visit applies item.transform after localToWorld.
    squeeze[3] = Vec4(object().TransformPoint({rect.center(), 0}) * (1 - scale), 1);
    item.transform *= squeeze;
}

void Button::OnPointerDown(const Pointer& pointer)
{
    if (m_finger)
        return;
    m_finger = pointer.id;
    m_isFingerInside = true;
    if (isInteractable())
        OnAnyPress.Raise(*this);
}

void Button::OnPointerUp(const Pointer& pointer)
{
    if (m_finger == pointer.id)
        m_finger.reset();
}

void Button::OnPointerExit(const Pointer& pointer)
{
    if (m_finger == pointer.id)
        m_isFingerInside = false;
}

void Button::OnPointerEnter(const Pointer& pointer)
{
    if (m_finger == pointer.id)
        m_isFingerInside = true;
}

void Button::OnPointerClick(const Pointer&)
{
    // Needs OnPointerUp to have cleared the finger first; a second finger's tap does nothing while
    // the first still holds.
    if (!m_finger)
        Click();
}

} // namespace rummage
