// Draws a frame: the canvases with a negative sort order, the 3D world, the screens, the models that fly over them,
// and then the canvases from POPUP_SORT_ORDER up. The game plays the same whether or not anything draws it.
#pragma once

#include "engine/render/Bitmap.h"

namespace rummage {

class Object;

namespace Renderer {

inline constexpr int POPUP_SORT_ORDER = 50;

/// Into the bound target, which is the size of the Display.
void DrawFrame();

/// The frame as it stands. Opens an offscreen context if there is none; empty, with the reason logged, without GL.
std::optional<Bitmap> CaptureScreen();

/// An active UI object and all under it, as large as fits `size`, over `background`. Empty as CaptureScreen is.
std::optional<Bitmap> Capture(Object& object, Size size, Color background = CLEAR);

/// How many draw calls the last frame took.
int frameDrawCalls();

} // namespace Renderer

} // namespace rummage
