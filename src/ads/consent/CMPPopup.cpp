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
    if (button == "AcceptButton")
        CMPManager::instance().OpenCMPForm(m_form, {this, [this] { Close(false); }});
    else if (button == "DeclineButton")
        Close(false);
}

} // namespace rummage
