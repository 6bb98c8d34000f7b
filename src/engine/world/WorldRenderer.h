// Draws what the main camera sees, and the portraits of models. These are the only operations of the 3D world that
// need GL.
#pragma once

#include "engine/render/Bitmap.h"

#include <string_view>

namespace rummage {

struct DrawList;

/// Draws plates and models over what the bound target holds. The GL viewport must be the canvas's.
void DrawWorld();

/// Likewise, the models that go over the UI.
void DrawWorldOverlay();

/// Paints a list of the caller's own over what the bound target holds: pieces of the world seen by an eye other than
/// the main camera, such as a tool's view of a shape. The viewport may be any.
void DrawView(const DrawList& list);

/// The model, turned from its display pose by `turn`, filling a clear square; only the square for an unknown name.
Bitmap RenderPortrait(std::string_view modelName, int pixels = 256, Quat turn = NO_ROTATION);

/// Lets templates name the components of the world and of physics, and images show "model:NAME".
void InstallWorld();

} // namespace rummage
