// The solids and decals that a line of a model file can ask for (see ModelScript.h), each made at the origin.
#pragma once

#include "engine/models/ModelScript.h"
#include "engine/models/Surface.h"

#include <string_view>
#include <vector>

namespace rummage {

struct Paint {
    enum class Pattern { BANDS, STRIPES, GRADIENT };

    Pattern pattern = Pattern::BANDS;
    std::vector<Vec3> colors;
};

struct ModelShape {
    enum class Kind {
        SOLID,
        /// A solid that hides whatever lies inside the planes of all its faces.
        CONVEX,
        /// Flat and facing +z, still to be laid on the solids.
        DECAL
    };

    std::string_view name;
    Kind kind;
    size_t leastNumbers;
    /// Throws ModelError.
    Surface (*make)(const ModelLine& line, const Paint& paint);

    /// Null for an unknown name.
    static const ModelShape* Find(std::string_view name);
    /// Whether `word` is one of the options that shapes read.
    static bool IsOption(std::string_view word);
};

} // namespace rummage
