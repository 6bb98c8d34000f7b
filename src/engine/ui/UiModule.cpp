#include "engine/ui/UiModule.h"

#include "engine/animation/Animator.h"
#include "engine/templates/Components.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Stack.h"

namespace rummage {

void RegisterUiComponents()
{
    Components::Register<RectTransform, Canvas, CanvasGroup, Mask, Row, Column, Grid, Animator>();
    Components::Register<Button, TouchBlocker, Toggle, ToggleGroup, Slider, InputField, ScrollView, RecyclingList>();

    Components::Imply<RectTransform>(
        {"anchor", "pivot", "pos", "size", "width", "height", "margin", "flex", "ignoreLayout", "safeArea"});
    Components::Imply<Canvas>({"sortOrder", "keepsMask"});
    Components::Imply<CanvasGroup>({"opacity", "blocksRaycasts"});
    Components::Imply<Mask>({"maskRadius"});
    Components::Imply<Animator>({"clips"});
}

} // namespace rummage
