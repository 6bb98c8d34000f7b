// Stretches its rectangle between two marker objects, named by "topLeft" and "bottomRight" and found under its parent.
#pragma once

#include "engine/ui/UiComponent.h"

namespace rummage {

class ResizeToLocators final : public UiComponent {
private:
    void ReadProperties(Properties& properties) override;
    void OnStart() override;
    void Update() override;

    std::string m_topLeftName = "TopLeft";
    std::string m_bottomRightName = "BottomRight";
    Ref<Object> m_topLeft;
    Ref<Object> m_bottomRight;
};

} // namespace rummage
