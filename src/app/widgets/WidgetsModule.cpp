/*
 * Registers the tween, gesture and other widget component types with the Components registry in
 * one call. It keeps no state of its own. The types are passed as template arguments, so a new one
 * needs its header included here as well as a place in a list.
 */
#include "app/widgets/WidgetsModule.h"

#include "app/tweens/AnimatorEventDispatcher.h"
#include "app/tweens/ButtonPressAnimation.h"
#include "app/tweens/PunchAnimation.h"
#include "app/tweens/Shaker.h"
#include "app/tweens/Spinner.h"
#include "app/tweens/Tweens.h"
#include "app/tweens/UIUVAnimation.h"
#include "app/tweens/UVAnimation.h"
#include "app/widgets/ProgressBarHighlight.h"
#include "app/widgets/ResizeToLocators.h"
#include "app/widgets/ShrinkToFit.h"
#include "app/widgets/SlicedProgressBar.h"
#include "app/widgets/ToggleDropdown.h"
#include "app/widgets/ToggleSwitch.h"
#include "app/widgets/UIMeshRenderer.h"
#include "app/widgets/gestures/LongPressDetector.h"
#include "app/widgets/gestures/MultiTapDetector.h"
#include "app/widgets/gestures/PressAndHoldDetector.h"
#include "app/widgets/gestures/RepeatingButton.h"
#include "engine/templates/Components.h"

namespace rummage {

void InstallWidgets()
{
    Components::Register<TweenAlpha, TweenAnchoredPosition, TweenPosition, TweenScale>();
    Components::Register<ButtonPressAnimation, PunchAnimation, Shaker, Spinner, UVAnimation, UIUVAnimation,
        AnimatorEventDispatcher>();
    // OnClickButton is absent because it is abstract: its OnClick is pure virtual, so only classes
    // derived from it can be made. RepeatingButton is a Button, while the three detectors are
    // plain pointer handlers.
    Components::Register<LongPressDetector, MultiTapDetector, PressAndHoldDetector, RepeatingButton>();
    Components::Register<ToggleSwitch, ToggleDropdown, SlicedProgressBar, ProgressBarHighlight>();
    Components::Register<ResizeToLocators, ShrinkToFit, UIMeshRenderer>();
}

} // namespace rummage
