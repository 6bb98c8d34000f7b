// Logs the early-retention milestones to the mobile analytics service: levels 25 and 120, boosters 1 and 8.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class AppServicesReporter : public Component {
    void OnCreate() override;
};

} // namespace rummage
