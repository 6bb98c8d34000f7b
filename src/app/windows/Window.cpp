/*
 * Routes button presses by name: SetUp subscribes the window's buttons before OnInit runs, and a
 * press or a direct OnClick call goes to OnButtonClicked first and RaiseOnButtonClicked second.
 */
#include "app/windows/Window.h"

#include "engine/ui/Button.h"

namespace rummage {

void Window::ShowWith(const Params& params)
{
    // Stored first, so that OnShow can already read shownParams.
    m_shownParams = params;
    OnShow(params);
}

void Window::SetUp()
{
    for (Button* button : object().GetAllInChildren<Button>())
        AddButtonListener(*button, button->name());
    OnInit();
}

void Window::AddButtonListener(Button& button, std::string name)
{
    button.OnClick.Subscribe(this, [this, name = std::move(name)] { OnClick(name); });
}

void Window::OnClick(const std::string& name)
{
    OnButtonClicked(name);
    RaiseOnButtonClicked(name);
}

} // namespace rummage
