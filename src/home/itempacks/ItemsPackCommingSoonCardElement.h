// The card at the top of the packs screen that promises more packs, counting down to their date when there is one.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class ItemsPackCommingSoonCardElement : public Component {
public:
    void Init();

private:
    void Update() override;
};

} // namespace rummage
