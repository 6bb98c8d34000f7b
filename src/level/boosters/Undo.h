// The booster that throws the last item of the tray back on the board.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Collector;

class Undo : public Component {
public:
    static inline Event<> OnUsed;

    void Init(Collector& collector);
    /// False when no item has arrived in the tray.
    bool Use();

private:
    Ref<Collector> m_collector;
};

} // namespace rummage
