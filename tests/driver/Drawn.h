// Where the driver's tree says that things are drawn, for tests of what a player sees: boxes round objects, their
// order from back to front, and the point that a bubble's tail ends in.
#pragma once

#include "engine/core/Rect.h"
#include "engine/values/Json.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace rummage {

namespace drawn {

inline bool EndsWith(const Json& object, const std::string& ending)
{
    return ("/" + object["path"].asString()).ends_with("/" + ending);
}

} // namespace drawn

/// In pixels, y up, round every visible object of the tree whose path ends so.
inline Rect Around(const Json& tree, const std::string& ending)
{
    std::optional<Rect> box;
    for (const Json& object : tree.items()) {
        if (!drawn::EndsWith(object, ending))
            continue;
        const Json& r = object["rect"];
        const Rect rect{
            {r[0].asFloat(), -r[1].asFloat() - r[3].asFloat()}, {r[0].asFloat() + r[2].asFloat(), -r[1].asFloat()}};
        box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
    }
    if (!box)
        throw std::runtime_error("nothing visible ends with " + ending);
    return *box;
}

/// Where the first visible object whose path ends so is drawn, in the tree's order from back to front.
inline size_t Layer(const Json& tree, const std::string& ending)
{
    for (size_t i = 0; i < tree.size(); ++i) {
        if (drawn::EndsWith(tree[i], ending))
            return i;
    }
    throw std::runtime_error("nothing visible ends with " + ending);
}

/// The whole screen of a phone of that size in pixels, as Around gives boxes.
inline Rect Screen(glm::ivec2 size)
{
    return {{0, -float(size.y)}, {float(size.x), 0}};
}

inline bool Holds(const Rect& outer, const Rect& inner)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// The point of a bubble's tail: its corner farthest from the bubble, below or above it unless the tail stands out of
/// one of the bubble's sides.
inline Vec2 TipOf(const Rect& tail, const Rect& bubble)
{
    const Vec2 out = (tail.center() - bubble.center()) / bubble.size();
    if (std::abs(out.x) > std::abs(out.y))
        return {out.x < 0 ? tail.min.x : tail.max.x, tail.center().y};
    return {tail.center().x, out.y < 0 ? tail.min.y : tail.max.y};
}

/// As the tree gives a rectangle: [x, y, w, h] in pixels from the top left.
inline std::string Shown(const Rect& rect)
{
    return fmt::format("[{}, {}, {}, {}]", rect.min.x, -rect.max.y, rect.width(), rect.height());
}

} // namespace rummage
