/*
 * Plays an overlay's clip on the way in and fades the whole group on the way out. Init applies the
 * picture before the subclass hook runs, and Animate sets the title before OnAnimate, so a
 * subclass can still change either.
 */
#include "level/tutorials/TutorialOverlay.h"

#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Properties.h"
#include "engine/ui/CanvasGroup.h"

namespace rummage {

void TutorialOverlay::ReadProperties(Properties& properties)
{
    properties.Read("replaceableImage", m_replaceAbleImage);
}

void TutorialOverlay::Init(const std::string& overridingPicture)
{
    if (!m_replaceAbleImage.empty() && !overridingPicture.empty())
        Bind<Image>(m_replaceAbleImage)->setPicture(overridingPicture);
    OnInit();
    SetUp();
}

void TutorialOverlay::Animate(Callback<> finishedCallback, const std::string& titleOverrideText)
{
    Begin(std::move(finishedCallback));
    if (const Ref<TextGraphic> title = Find<TextGraphic>("TitleText"); title && !titleOverrideText.empty())
        title->setText(titleOverrideText);
    OnAnimate();
}

void TutorialOverlay::ShowState(State state)
{
    // The way out has no clip; AnimateOut fades the group instead.
    if (state == State::ANIMATING_OUT)
        return;
    const bool isIn = state == State::ANIMATING_IN;
    object().GetOrAdd<CanvasGroup>().setOpacity(1);
    // Any state but ANIMATING_IN freezes the clip at position 1, its end, by stopping the speed.
    animator().setSpeed(isIn ? 1 : 0);
    animator().Play("TutorialOverlay", isIn ? 0 : 1);
}

bool TutorialOverlay::AnimateOut(float seconds)
{
    object().GetOrAdd<CanvasGroup>().setOpacity(Easing::Apply(1.f, 0.f, seconds, OUT_ANIMATION_TIME, Ease::OUT_CUBIC));
    // True tells the caller that the fade is over, from 0.5 seconds on.
    return seconds >= OUT_ANIMATION_TIME;
}

} // namespace rummage
