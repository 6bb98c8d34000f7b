/*
 * Holds the accessors through which the tweens of opacity, anchored position and position read and
 * write their object. TweenOf calls the reading half to capture the original and the writing half
 * for each step shown, so both halves of a pair have to address the same thing.
 */
#include "app/tweens/Tweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace rummage {
namespace {

Graphic* LoneGraphic(const Object& object)
{
    // A canvas group wins over a graphic on the same object. Null sends both accessors to the
    // group, which they add if there is none.
    return object.Get<CanvasGroup>() ? nullptr : object.Get<Graphic>();
}

} // namespace

float TweenAlpha::value() const
{
    const Graphic* graphic = LoneGraphic(object());
    return graphic ? graphic->alpha() : object().GetOrAdd<CanvasGroup>().opacity();
}

void TweenAlpha::setValue(float alpha)
{
    if (Graphic* graphic = LoneGraphic(object()))
        graphic->setAlpha(alpha);
    else
        object().GetOrAdd<CanvasGroup>().setOpacity(alpha);
}

Vec2 TweenAnchoredPosition::value() const
{
    return object().GetOrAdd<RectTransform>().anchoredPosition();
}

void TweenAnchoredPosition::setValue(Vec2 position)
{
    object().GetOrAdd<RectTransform>().setAnchoredPosition(position);
}

void TweenPosition::ReadProperties(Properties& properties)
{
    TweenOf::ReadProperties(properties);
    properties.Read("localPosition", localPosition);
}

Vec3 TweenPosition::value() const
{
    // Must branch as setValue does, or a position captured in one space would be written in the
    // other.
    return localPosition ? object().localPosition() : object().position();
}

void TweenPosition::setValue(Vec3 position)
{
    if (localPosition)
        object().setLocalPosition(position);
    else
        object().setPosition(position);
}

} // namespace rummage
