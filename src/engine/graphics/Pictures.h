// Pictures by name: "emoji:🍎", a file ("Icons/Close" is Pictures/Icons/Close.svg or .png), or a name with a prefix
// that a provider has claimed ("item:apple"). Only Get needs GL.
#pragma once

#include "engine/render/Atlas.h"

#include <functional>
#include <string>
#include <string_view>

namespace rummage::Pictures {

/// Both operations get the name without its prefix.
struct Provider {
    /// Must work with no GL.
    std::function<bool(std::string_view name)> exists;
    /// A square picture, about 256 pixels wide. It is asked for once, in the middle of a frame, and may use GL.
    std::function<Bitmap(std::string_view name)> render;
};

/// Serves the names that start with `prefix` ("item:") until this run ends.
void AddProvider(std::string prefix, Provider provider);

/// Gives a name to a picture made at run time, in place of any that had it.
void Add(const std::string& name, Bitmap bitmap);

bool Exists(const std::string& name);

/// As Exists, but a missing picture is a logged error that names `user`.
bool Require(const std::string& name, std::string_view user);

/// The picture's own size, in canvas units.
Vec2 SizeOf(const std::string& name);

/// The picture, sharp enough to be drawn with its longer side `pixels` long; it has no texture if there is none.
Sprite Get(const std::string& name, float pixels);

} // namespace rummage::Pictures
