// The weekly and dated events that pay for what the player gathers: the juice bar's fruit orders (juicebar/), the
// pinata party with its bat rush (pinata/), and the seasonal, countdown and birthday calendars (calendar/).
#pragma once

namespace rummage {

class Scene;

void InstallOrders(Scene& scene);

} // namespace rummage
