// Announces a running event and counts its time down in a <CountdownPill/>. Only "ButtonPlay" closes it uncancelled;
// the back key is "ButtonConfirm", and an event that ends while it shows, by the server's clock, closes it cancelled.
// Its template names the event: <EventStartedPopup manager="WinStreakManager">.
#pragma once

#include "app/windows/Popup.h"
#include "backend/FeatureManagerBase.h"

namespace rummage {

class EventStartedPopup : public Popup {
private:
    void ReadProperties(Properties& properties) override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override { Close(name != "ButtonPlay"); }

    Ref<const FeatureManagerBase> m_event;
    /// The event ran when it was shown; one shown out of its time, to be looked at, stays.
    bool m_wasRunning = false;
};

} // namespace rummage
