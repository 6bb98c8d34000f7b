// A toast of the team screens: a notice that plays its tweens from the start and fades by itself.
#pragma once

namespace rummage {

class Object;

/// Every tween on the toast and under it starts again.
void PlayToast(Object& toast);

} // namespace rummage
