// A range chosen along a track with two handles: the one nearer the finger moves, or both together when the finger
// lands on the bar between them. Its children "MinHandle" and "MaxHandle" are moved, and "Middle" stretched between
// them, within their parent; "MinText" and "MaxText", when there, show the two values.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace rummage {

class Text;

class MinMaxSlider final : public PointerHandler {
public:
    enum class DragState { Both, Min, Max };

    struct MinMaxValues {
        float minValue = 0;
        float maxValue = 1;
        float minLimit = 0;
        float maxLimit = 1;
    };

    /// The two values after a move by the user.
    Event<float, float> OnValueChanged;

    MinMaxValues Values() const { return {m_minValue, m_maxValue, m_minLimit, m_maxLimit}; }
    /// Rounded half to even with whole numbers.
    void SetLimits(float minLimit, float maxLimit);
    /// Kept as given, rounded half to even with whole numbers but not clamped; raises nothing.
    void SetValuesWithoutNotify(float minValue, float maxValue);

private:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override;
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    float Round(float value) const;
    /// Of the pointer along the track, in values.
    float ValueAt(const Pointer& pointer) const;
    float FractionOf(float value) const;
    void Show();

    float m_minLimit = 0;
    float m_maxLimit = 1;
    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    DragState m_dragState = DragState::Both;
    /// Where a drag of both began, and the values then.
    float m_pressValue = 0;
    MinMaxValues m_pressValues;
    Ref<RectTransform> m_minHandle;
    Ref<RectTransform> m_maxHandle;
    Ref<RectTransform> m_middle;
    Ref<Text> m_minText;
    Ref<Text> m_maxText;
};

} // namespace rummage
