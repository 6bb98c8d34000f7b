/*
 * Maps one fraction onto both the ring's fill and the spark's angle, so that the two move
 * together.
 */
#include "features/events/common/ProgressRing.h"

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace rummage::ProgressRing {
namespace {

constexpr float FILL_MIN_VALUE = 0.05f;
constexpr float FILL_MAX_VALUE = 0.93f;
/// Degrees anticlockwise from the right.
constexpr float SPARK_RADIUS_MIN_ANGLE = 60;
constexpr float SPARK_RADIUS_MAX_ANGLE = -240;

} // namespace

void Show(Graphic& fill, Object& sparkPivot, float fraction)
{
    // At a fraction of 0.5 the fill is 0.49 and the pivot stands at -90 degrees, straight down.
    fill.setFillAmount(Lerp(FILL_MIN_VALUE, FILL_MAX_VALUE, fraction));
    sparkPivot.setLocalRotation(FromEuler({0, 0, Lerp(SPARK_RADIUS_MIN_ANGLE, SPARK_RADIUS_MAX_ANGLE, fraction)}));
}

} // namespace rummage::ProgressRing
