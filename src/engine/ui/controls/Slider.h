// A number chosen by a finger along its width. Its child "Fill" is stretched, and its child "Handle" is moved, to that
// fraction of their parents; both are optional.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class Slider final : public PointerHandler {
public:
    Event<float> OnValueChanged;

    float value() const { return m_value; }
    /// Held to the range.
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const { return InverseLerp(m_min, m_max, m_value); }

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Ref<RectTransform> m_fill;
    Ref<RectTransform> m_handle;
};

} // namespace rummage
