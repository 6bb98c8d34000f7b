// Shows progress by resizing its object from one edge, so that the rounded ends of a surface or a sliced picture keep
// their shape. Its attributes are "fillDirection", "initialFill" and "minimumSize".
// To cut a graphic off instead, set its fill amount.
#pragma once

#include "engine/ui/UiComponent.h"

#include <optional>

namespace rummage {

class SlicedProgressBar final : public UiComponent {
public:
    enum class FillDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP };

    /// Takes its present size as that of a full bar. The first fill does it too.
    void Init();
    float fillAmount() const { return m_fill; }
    void setFillAmount(float fill);

private:
    void ReadProperties(Properties& properties) override;
    void OnStart() override;

    FillDirection m_fillDirection = FillDirection::LEFT_TO_RIGHT;
    float m_minimumSize = 0;
    float m_fill = 0;
    std::optional<Vec2> m_originalSize;
};

} // namespace rummage
