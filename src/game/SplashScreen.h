// The first screen: takes a new player through consent and the terms, then opens the game or the main screen.
// A returning player passes through it in well under a second.
#pragma once

#include <string>

#include "app/windows/Screen.h"

namespace rummage {

class CanvasGroup;

class SplashScreen : public Screen {
public:
    /// A screen to open over the first one, so that its way back leads there. For the desktop's tool switches.
    static void OpenOverFirstScreen(std::string screen);

private:
    enum class State {
        INITIAL,
        DETECTING_USER_COUNTRY,
        PROGRESS_BAR_FADING_OUT,
        PROGRESS_BAR_FADING_OUT_DELAY,
        TERMS_OF_SERVICE_CONFIRMATION,
        CONSENT_POPUP,
        CONSENT_CMP,
        FADING_OUT,
        DONE,
    };

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void SetState(State state);
    void CheckSavedConsent();
    void OnCountryFound(const std::string& countryCode);
    void OnTermsAccepted();
    void Finish() const;

    State m_state = State::INITIAL;
    float m_timer = 0;
    /// Real seconds from launch to this screen.
    float m_loadingTime = 0;
    Ref<CanvasGroup> m_progressContainer;
    Ref<Object> m_termsContainer;
};

} // namespace rummage
