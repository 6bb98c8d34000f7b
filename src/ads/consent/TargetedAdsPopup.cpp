/*
 * Puts the consent question and hands the answer to AdvertisingManager. The mode, read at each
 * show, decides the rest: CONSENT reports its interactions, while REWARDED_VIDEO can be left with
 * the back key.
 */
#include "ads/consent/TargetedAdsPopup.h"

#include "ads/AdvertisingManager.h"
#include "app/windows/ScreenManager.h"
#include "base/EventSink.h"
#include "engine/ui/pointer/Input.h"

namespace rummage {
namespace {

void ReportInteraction(std::string_view type, std::string_view name, std::string_view location)
{
    EventSink::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", type}, {"uiName", name}, {"uiLocation", location}}));
}

} // namespace

void TargetedAdsPopup::OnShow(const Params& params)
{
    m_mode = params.Get("mode", Mode::REWARDED_VIDEO);
    if (m_mode == Mode::CONSENT && !isReturning())
        ReportInteraction("popup", name(), ScreenManager::instance().currentScreenName());
}

void TargetedAdsPopup::OnUpdate()
{
    // The key is asked for last, so it is taken only when this popup will close on it, which needs
    // an earlier answer.
    if (m_mode == Mode::REWARDED_VIDEO && AdvertisingManager::instance().consent() != AdvertisingConsent::UNKNOWN
        && Input::TakeBack())
        Close(true);
}

void TargetedAdsPopup::OnButtonClicked(const std::string& button)
{
    if (m_mode == Mode::CONSENT)
        ReportInteraction("button", button, name());
    if (button != "AcceptButton" && button != "DeclineButton")
        return;
    // Stored before closing, so that a closed callback which reads the consent finds the new
    // answer.
    AdvertisingManager::instance().setConsent(
        button == "AcceptButton" ? AdvertisingConsent::GRANTED : AdvertisingConsent::DENIED);
    Close(false);
}

} // namespace rummage
