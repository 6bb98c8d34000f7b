/*
 * Runs a screen's hooks in a fixed order around its activation and reports the steps through
 * static events shared by all screens.
 */
#include "app/windows/Screen.h"

#include "app/windows/PopupManager.h"

namespace rummage {

void Screen::Init()
{
    SetUp();
    m_initialized = true;
}

void Screen::Show(const Params& params)
{
    ShowWith(params);
    setActive(true);
    OnScreenShown.Raise(*this);
}

void Screen::Hide()
{
    // OnHide runs while the object is still active; listeners hear of it once it is inactive.
    OnHide();
    setActive(false);
    OnScreenHidden.Raise(*this);
}

bool Screen::IsInputEnabled() const
{
    return !PopupManager::areScreensCovered();
}

void Screen::RaiseOnButtonClicked(const std::string& name)
{
    OnScreenButtonClicked.Raise(*this, name);
}

} // namespace rummage
