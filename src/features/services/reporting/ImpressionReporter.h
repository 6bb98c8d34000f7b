// Reports the revenue of each ad impression to the mobile analytics service, the hub and the attribution service.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class ImpressionReporter : public Component {
    void OnCreate() override;
};

} // namespace rummage
