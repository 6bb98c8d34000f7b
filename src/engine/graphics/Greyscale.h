// Turns its object and everything under it grey while it is enabled: a locked or unavailable control.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Greyscale : public Component {
public:
    /// The strongest amount on `object` and the objects above it.
    static float Over(const Object& object);

    /// 0 is full colour and 1 is grey.
    float amount() const { return m_amount; }
    void setAmount(float amount) { m_amount = Clamp01(amount); }

protected:
    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_amount = 1;
};

} // namespace rummage
