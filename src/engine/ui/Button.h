// Raises OnClick when a finger lands and lifts on it, and looks pressed in between.
// The squeeze is only drawn: the object's scale stays free for clips and code.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

#include <optional>

namespace rummage {

class Button : public PointerHandler {
public:
    /// A smaller button still takes touches this far across, in canvas units.
    static constexpr float MINIMUM_TOUCH_SIZE = 110;

    Event<> OnClick;
    /// Raised before the button's own event.
    static inline Event<Button&> OnAnyClick;
    /// A finger has landed on a button that is interactable.
    static inline Event<Button&> OnAnyPress;

    /// Acts as if it were tapped; nothing happens while it is not interactable.
    void Click();
    bool isPressed() const { return m_finger && m_isFingerInside; }
    /// Whether whoever plays the click sound should leave this button out.
    bool isSilent() const { return m_silent; }
    void setPressScale(float scale) { m_pressScale = scale; }

protected:
    void ReadProperties(Properties& properties) override;
    void OnDisable() override;
    void Update() override;
    void Describe(CanvasItem& item) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerExit(const Pointer& pointer) override;
    void OnPointerEnter(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    /// Runs before the click events.
    virtual void OnClicked() { }

private:
    std::optional<int> m_finger;
    bool m_isFingerInside = false;
    bool m_silent = false;
    float m_pressScale = 0.94f;
    float m_press = 0;
};

} // namespace rummage
