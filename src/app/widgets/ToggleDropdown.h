// A child "Button" that unfolds a child "Panel" of toggles and turns a child "Arrow". One is open at a time in the
// whole game. Derive from it to give the toggles a meaning.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

namespace rummage {

class ToggleDropdown : public Component {
public:
    static inline Event<ToggleDropdown&> OnOpened;
    static inline Event<ToggleDropdown&> OnClosed;

protected:
    void OnCreate() override;
    /// At the start, and each time it opens.
    virtual void Refresh() { }
    virtual void OnToggleChanged(const std::string& /*name*/, bool /*isOn*/) { }

private:
    enum class State { CLOSED, OPENING, OPEN, CLOSING };

    void OnStart() override { Refresh(); }
    void Update() override;
    void OnButtonClicked();
    void SetState(State state);
    void Show(float unfolded, float arrowDegrees);

    Ref<Object> m_arrow;
    Ref<RectTransform> m_panel;
    State m_state = State::CLOSED;
    float m_timer = 0;
};

} // namespace rummage
