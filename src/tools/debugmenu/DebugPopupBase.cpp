/*
 * Runs the life of a page: Show stores the window's container and callbacks before the rows are
 * built, since building them may use both, and then gathers the controls that Refresh goes
 * through. Reload repeats the building with what Show stored, so it needs a Show before it.
 */
#include "tools/debugmenu/DebugPopupBase.h"

#include "profile/Profile.h"
#include "tools/debugmenu/controls/DebugControl.h"

namespace rummage {

void DebugPopupBase::Show(Object& parent, ShowToastCallback showToast, Popup::ClosedCallback closeCallback)
{
    m_contentContainer = parent;
    m_showToastCallback = std::move(showToast);
    m_closeCallback = std::move(closeCallback);
    CreateControls(parent);
    CollectControls();
}

void DebugPopupBase::Hide()
{
    Profile::Save();
    EndLife();
}

void DebugPopupBase::ClearControls()
{
    for (Object* row : m_contentContainer->children())
        row->Destroy();
}

void DebugPopupBase::Reload()
{
    ClearControls();
    CreateControls(*m_contentContainer);
    CollectControls();
}

void DebugPopupBase::Refresh()
{
    for (const Ref<DebugControl>& control : m_controls) {
        if (control)
            control->Refresh();
    }
}

void DebugPopupBase::ShowToast(const std::string& message) const
{
    m_showToastCallback(message);
}

void DebugPopupBase::Close(bool canceled, const Params& parameters) const
{
    m_closeCallback(canceled, parameters);
}

void DebugPopupBase::CollectControls()
{
    m_controls.clear();
    for (DebugControl* control : m_contentContainer->GetAllInChildren<DebugControl>()) {
        // Destroyed rows stay among the children until the frame ends, so during Reload the old
        // ones are still found here and must be passed over.
        if (!control->object().isDestroyed())
            m_controls.emplace_back(control);
    }
}

} // namespace rummage
