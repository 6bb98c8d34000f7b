// A hand in place of the system's pointer, for showing how the game is played. It is the template HandCursor.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class HandCursor : public Component {
public:
    static constexpr int STYLE_COUNT = 4;

    bool visible() const { return m_container->isActive(); }
    void setVisible(bool visible);
    int style() const { return m_style; }
    /// Wraps round.
    void setStyle(int style);
    float scale() const { return m_container->localScale().x; }
    /// From 0.05 to 1.
    void setScale(float scale);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

    int m_style = 0;
    Ref<Object> m_container;
    Ref<Object> m_handUp;
    Ref<Object> m_handDown;
};

} // namespace rummage
