// The picture and count of the player's fruits of one kind.
#pragma once

#include "engine/scene/Component.h"
#include "profile/events/ProfileJuiceBar.h"

namespace rummage {

class JuiceBarObjectiveCounterElement : public Component {
public:
    void Init(JuiceBarFruit kind);
    void Refresh();

private:
    JuiceBarFruit m_kind = JuiceBarFruit::FRUIT_1;
};

} // namespace rummage
