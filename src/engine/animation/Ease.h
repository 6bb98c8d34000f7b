// The 25 easing curves, as functions from progress to progress.
#pragma once

#include <optional>
#include <string_view>

namespace rummage {

/// Data stores these as numbers, so the order stays: eight families of in, out and in-out, then LINEAR.
enum class Ease {
    IN_QUADRATIC,
    OUT_QUADRATIC,
    IN_OUT_QUADRATIC,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_EXPONENTIAL,
    OUT_EXPONENTIAL,
    IN_OUT_EXPONENTIAL,
    IN_CIRCULAR,
    OUT_CIRCULAR,
    IN_OUT_CIRCULAR,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
    LINEAR,
};

/// Exactly 0 up to progress 0 and exactly 1 from progress 1 on.
/// `param` scales the back overshoot, the elastic period and the bounce curvature.
float Eased(Ease ease, float progress, float param = 1);

/// Reads "linear", or "in", "out" or "inOut" followed by a family ("outBack"); with no family it is quadratic.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace rummage
