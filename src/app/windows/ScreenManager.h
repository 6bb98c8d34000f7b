// Shows one screen at a time, by the ids of JSON/UI/Screens.json, and remembers the way back.
#pragma once

#include "app/windows/Screen.h"
#include "app/windows/WindowStack.h"
#include "base/managers/ManagerBase.h"

namespace rummage {

class ScreenManager : public ManagerBase, public Singleton<ScreenManager> {
public:
    ScreenManager();
    void Init() override;

    /// Hides the current screen, shows this one and pushes it. Nothing changes if it is unlisted or cannot be made.
    void SetScreen(std::string_view name, const Params& params = {}, bool resetNavigation = false);
    /// Returns to the screen before, unless the current one takes the step itself; false when there is none before.
    bool Back();
    /// Hides every screen and empties the stack.
    void Close();

    Screen* GetCurrentScreen() const { return static_cast<Screen*>(m_stack.top()); }
    /// Empty before the first screen.
    std::string currentScreenName() const { return m_stack.topName(); }
    bool canNavigateBack() const { return m_stack.names().size() > 1; }

    /// The screen of that id if it has been made.
    template <class T = Screen>
    T* GetScreen(std::string_view name) const
    {
        return dynamic_cast<T*>(m_stack.Get(name));
    }

    const WindowStack& stack() const { return m_stack; }

private:
    WindowStack m_stack;
};

} // namespace rummage
