#include "ads/consent/CMPPopup.h"

#include "base/EventSink.h"
#include "engine/templates/Properties.h"

namespace rummage {

void CMPPopup::ReadProperties(Properties& properties)
{
    properties.ReadChoice("form", m_form, {"init", "edit"});
}

void CMPPopup::OnShow(const Params&)
{
    EventSink::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", name()}}));
}

void CMPPopup::OnButtonClicked(const std::string& button)
{
    // The form outlasts this popup when all popups are closed; closing again would take down another one.
    const auto closeIfOpen = [this] {
        if (isActive())
            Close(false);
    };
    if (button == "AcceptButton")
        CMPManager::instance().OpenCMPForm(m_form, {this, closeIfOpen});
    else if (button == "DeclineButton")
        Close(false);
}

} // namespace rummage
