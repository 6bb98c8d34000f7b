// The first-try challenge's popups, which all show the whole prize and a countdown: the start popup, the cooldown
// popup (countdown="cooldown"), which closes itself when the cooldown ends, and the out-of-time popup. A "StartButton"
// shows only while a run can be started, and starts one that leads to the challenge screen. With info="id", the
// "InfoText" is that text with the levels of a run.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class Countdown;

class FirstTryChallengePopup : public Popup {
private:
    void ReadProperties(Properties& properties) override;
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string& languageID) override;

    void UpdateStartButton();
    void Start();

    bool m_countsCooldown = false;
    /// The id of the rules' text, which names the levels of a run.
    std::string m_info;
    Ref<Countdown> m_countdown;
    Ref<Object> m_startButton;
};

} // namespace rummage
