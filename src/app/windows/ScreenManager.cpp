/*
 * Switches screens by hiding the current one, showing the next and recording its id on a
 * WindowStack, which makes the windows on demand. Init has to run first, because it loads the list
 * in which SetScreen looks up ids. Going back pops the stack and shows the screen underneath.
 */
#include "app/windows/ScreenManager.h"

namespace rummage {

ScreenManager::ScreenManager()
{
    m_initializationPriority = WindowStack::INITIALIZATION_PRIORITY;
    m_isLoadInSingleFrame = true;
}

void ScreenManager::Init()
{
    m_stack.Load("JSON/UI/Screens.json", "screens", object(), [](Object& made) -> Window* {
        Screen* screen = made.Get<Screen>();
        if (screen) {
            screen->Init();
            screen->Hide();
        }
        return screen;
    });
    m_initialized = true;
}

void ScreenManager::SetScreen(std::string_view name, const Params& params, bool resetNavigation)
{
    auto* screen = static_cast<Screen*>(m_stack.GetOrCreate(name));
    if (!screen)
        return;
    // The current screen is read before Push, while the top of the stack still names the old one.
    if (Screen* current = GetCurrentScreen())
        current->Hide();
    screen->Show(params);
    m_stack.Push(name, resetNavigation);
}

bool ScreenManager::Back()
{
    if (!canNavigateBack())
        return false;
    if (Screen* current = GetCurrentScreen()) {
        // A screen that returns false has dealt with the step itself: the stack stays as it is,
        // and the caller still gets true.
        if (!current->OnBackNavigation())
            return true;
        current->Hide();
    }
    m_stack.Pop();
    if (auto* previous = static_cast<Screen*>(m_stack.GetOrCreate(currentScreenName())))
        previous->Show({});
    return true;
}

void ScreenManager::Close()
{
    // Hiding comes before Pop, which may destroy the window.
    for (; !m_stack.names().empty(); m_stack.Pop()) {
        if (Screen* screen = GetCurrentScreen())
            screen->Hide();
    }
}

} // namespace rummage
