// The decoration's colour panel: the five colour buttons of a step, in choice order.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace rummage {

class DecorationExpansionEventColorSelectionButton;

class DecorationExpansionEventColorSelectionElement : public Component {
public:
    /// Binds "DecorationEventColorSelectionButton01" to "…05" as choices 1 to 5.
    void Init();
    const std::vector<Ref<DecorationExpansionEventColorSelectionButton>>& buttons() const { return m_buttons; }

private:
    std::vector<Ref<DecorationExpansionEventColorSelectionButton>> m_buttons;
};

} // namespace rummage
