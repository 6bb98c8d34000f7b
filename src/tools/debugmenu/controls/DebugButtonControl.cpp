/*
 * Builds a row that is one button, with its title, style and corners, and runs the given action on
 * a click. When a condition was given, it is asked again every frame to enable or disable the
 * button.
 */
#include "tools/debugmenu/controls/DebugButtonControl.h"

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"

namespace rummage {
namespace {

// Indexed by the number of the style, so the order must follow that enum and a new style needs a
// colour here.
constexpr Color TEXT_COLORS[] = {Rgb(0x0884FC), Rgb(0xFF375F)};

} // namespace

DebugButtonControl& DebugButtonControl::Create(
    Object& parent, const std::string& title, OnClick onClick, Options options)
{
    auto& row = Make<DebugButtonControl>(parent, "DebugButtonControl", title);
    row.m_onClick = std::move(onClick);
    row.m_isEnabled = std::move(options.isEnabled);
    row.m_button = row.object().Get<Button>();
    row.m_button->OnClick.Subscribe(&row, [&row] { row.m_onClick(); });
    const Ref<Text> text = row.Bind<Text>("Text");
    text->setText(title);
    text->setColor(TEXT_COLORS[static_cast<int>(options.style)]);
    row.SetCorners(options.isTop, options.isBottom);
    // Applies the condition at once, before the row's first frame.
    row.Update();
    return row;
}

DebugButtonControl& DebugButtonControl::Create(
    Object& parent, const std::string& title, OnClick onClick, bool isTop, bool isBottom)
{
    return Create(parent, title, std::move(onClick), Options{.isTop = isTop, .isBottom = isBottom});
}

void DebugButtonControl::Update()
{
    if (m_isEnabled)
        m_button->setInteractable(m_isEnabled());
}

} // namespace rummage
