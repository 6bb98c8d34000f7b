// The juice bar: a weekly two-day event whose fruits, found on boards, fill orders that pay coins toward five tiers.
#pragma once

namespace rummage {

class Scene;

void InstallJuiceBar(Scene& scene);

} // namespace rummage
