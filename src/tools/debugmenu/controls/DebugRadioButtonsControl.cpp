/*
 * Builds a titled strip of buttons and marks the one whose option matches the current value. A
 * press goes to Choose with the option's value, and Select records a choice in the buttons
 * themselves by making the matching one non-interactable. Update reads that state back through
 * selected() and moves the highlight there, so no separate index of the choice is kept.
 */
#include "tools/debugmenu/controls/DebugRadioButtonsControl.h"

#include "base/SmoothDamp.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

DebugRadioButtonsControl& DebugRadioButtonsControl::Create(Object& parent, const std::string& title, Choices choices,
    GetValue getValue, SetValue setValue, bool isTop, bool isBottom)
{
    auto& row = Make<DebugRadioButtonsControl>(parent, "DebugRadioButtonsControl", title);
    row.Init(std::move(getValue), std::move(setValue));
    row.Bind<Text>("TitleText")->setText(title);
    row.m_selection = row.Bind("Selection");
    // Hidden until Update has a laid-out button to place it on.
    row.m_selection->setActive(false);
    row.Build(*row.Bind("Container"), std::move(choices));
    for (size_t i = 0; i < row.m_options.size(); ++i) {
        // The index is captured by value because the loop variable is gone by the time of a press.
        row.m_options[i]->Get<Button>()->OnClick.Subscribe(&row, [&row, i] { row.Choose(row.m_data[i]); });
    }
    row.SetCorners(isTop, isBottom);
    row.Refresh();
    return row;
}

void DebugRadioButtonsControl::Select(int value)
{
    // The chosen button takes no taps: that is how it shows as chosen.
    for (size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->Get<Button>()->setInteractable(m_data[i] != value);
}

Object* DebugRadioButtonsControl::selected() const
{
    for (const Ref<Object>& option : m_options) {
        if (!option->Get<Button>()->isInteractable())
            return option.get();
    }
    return nullptr;
}

void DebugRadioButtonsControl::Update()
{
    const Object* chosen = selected();
    // This returns before the count below, so frames without a choice do not use up the wait for
    // layout.
    if (!chosen)
        return m_selection->setActive(false);
    // Placed once the strip has been laid out, at the end of the first frame.
    if (m_framesShown++ == 0)
        return;
    const Vec3 target = chosen->position();
    Vec3 position = m_selection->position();
    if (!m_isPlaced) {
        // The first placement copies the button's size and jumps, since a glide would start from
        // wherever the highlight happened to lie.
        m_selection->Get<RectTransform>()->setSize(chosen->Get<RectTransform>()->size());
        position = target;
        m_isPlaced = true;
    } else {
        // Only x glides; y follows at once. The velocity is kept between calls, so a new choice in
        // mid-glide bends the motion instead of restarting it.
        position.x = SmoothDamp(position.x, target.x, m_velocity, SELECTION_SMOOTHING_SPEED, Time::unscaledDeltaTime());
        position.y = target.y;
    }
    m_selection->setPosition(position);
    m_selection->setActive(true);
}

} // namespace rummage
