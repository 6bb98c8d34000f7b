// The animated on/off switch: its child "Thumb" slides over its child "Background". The piece SlidingSwitch is one.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class Graphic;

class ToggleSwitch final : public PointerHandler {
public:
    /// A touch has started a transition.
    Event<> OnPressed;
    /// A transition has finished.
    Event<bool> OnValueChanged;

    /// The side that it is on or on its way to.
    bool isOn() const { return m_isOn; }
    /// Slides there as if touched.
    void setOn(bool isOn);
    /// Jumps there, with no sound and no event.
    void Set(bool isOn);

private:
    struct Look {
        Color color = WHITE;
        std::string picture; ///< Empty leaves the picture as it is.
    };
    struct Part {
        void Read(Properties& properties, const std::string& prefix);
        void Show(const Look& look) const;

        Ref<Graphic> graphic;
        Look on, off, disabled;
    };

    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void Update() override;
    void OnPointerDown(const Pointer&) override;
    void OnInteractableChanged() override { ShowSide(); }
    void ShowSide();

    static constexpr Color GREY = Rgb(0x808080);
    Part m_background{.on = {Rgb(0x00FF00)}, .off = {GREY}, .disabled = {GREY}};
    Part m_thumb{.disabled = {GREY}};
    Vec2 m_thumbOffsetOn{0};
    Vec2 m_thumbOffsetOff{0};
    float m_transitionDuration = 0.15f;
    std::string m_soundEffectID;

    bool m_isOn = false;
    bool m_isTurning = false;
    float m_timer = 0;
};

} // namespace rummage
