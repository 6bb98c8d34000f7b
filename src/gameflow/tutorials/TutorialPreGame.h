// A tutorial of the pre-game popup: it dims the popup but for the element that the attribute `element` names, and
// explains that. With a `boost` it ends when that booster is switched or its button pressed; without, on any touch.
#pragma once

#include "level/tutorials/Tutorial.h"

namespace rummage {

class CanvasGroup;
struct BoosterInfo;

class TutorialPreGame : public Tutorial {
private:
    enum class State { INITIAL, FADING_IN, WAITING_FOR_INPUT, FADING_OUT };

    void ReadProperties(Properties& properties) override;
    void Init() override;
    void Step() override;
    void Release() override { }

    void SetState(State state);
    bool HasPlayerActed() const;
    void FollowElement();

    std::string m_elementName;
    /// Null for the super booster.
    const BoosterInfo* m_booster = nullptr;
    bool m_boostSelected = false;
    State m_state = State::INITIAL;
    Ref<Object> m_element;
    Ref<CanvasGroup> m_container;
    Ref<Object> m_message;
    Ref<Object> m_arrow;
};

} // namespace rummage
