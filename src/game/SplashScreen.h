// The first screen: takes a new player through consent and the terms, then opens the game or the main screen.
// A returning player passes through it in well under a second.
#pragma once

#include "app/windows/Screen.h"

namespace rummage {

class CanvasGroup;

class SplashScreen : public Screen {
private:
    enum class State {
        INITIAL,
        PROGRESS_BAR_FADING_OUT,
        PROGRESS_BAR_FADING_OUT_DELAY,
        TERMS_OF_SERVICE_CONFIRMATION,
        FADING_OUT,
        DONE,
    };

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;

    void SetState(State state);
    void OnTermsAccepted();
    void OpenFirstScreen();

    State m_state = State::INITIAL;
    float m_timer = 0;
    Ref<CanvasGroup> m_progressContainer;
    Ref<Object> m_termsContainer;
};

} // namespace rummage
