// The tutorial of a booster of the bar: it dims the screen but for the button, holds the timer, and gives one use for
// free. The attribute `button` names the BoosterButton. The back key ends it too.
#pragma once

#include "level/tutorials/Tutorial.h"

namespace rummage {

class BoosterButton;
class CanvasGroup;
class TutorialInstructionsPanel;

class TutorialBooster : public Tutorial {
private:
    enum class State { INITIAL, INITIAL_DELAY, WAITING_FOR_INPUT, FADING_OUT };

    void ReadProperties(Properties& properties) override;
    void Init() override;
    void Step() override;
    void Release() override;

    void SetState(State state);
    void Begin();
    /// Something for the undo to take back; false when the board holds only goals.
    bool PutJunkInCollector();
    void OnButtonClicked();
    void OnBoosterUsed();

    std::string m_buttonName;
    State m_state = State::INITIAL;
    Ref<BoosterButton> m_button;
    Ref<CanvasGroup> m_overlay;
    Ref<Object> m_handAnimation;
    Ref<TutorialInstructionsPanel> m_textBox;
    Ref<Item> m_junk;
};

} // namespace rummage
