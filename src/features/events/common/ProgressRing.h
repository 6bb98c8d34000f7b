// The ring of progress around a round home button, with a spark that rides its end. Both ends of the ring lie under
// the emblem at its top.
#pragma once

namespace rummage {

class Graphic;
class Object;

namespace ProgressRing {

/// Fills the ring to `fraction`, held to 0..1, and turns the spark's pivot to its end.
void Show(Graphic& fill, Object& sparkPivot, float fraction);

} // namespace ProgressRing

} // namespace rummage
