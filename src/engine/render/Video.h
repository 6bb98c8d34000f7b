// The process's one window and its OpenGL ES 3.0 context. Once open it outlasts every run of the game,
// so GL objects can be kept in a PerRun. The game's logic never needs it.
#pragma once

#include "engine/render/Bitmap.h"

#include <string>

namespace rummage::Video {

/// Opens a resizable window, made smaller if the desktop cannot hold it.
/// Without a display or GL it logs one line that says why and answers false.
bool OpenWindow(const std::string& title, Size size);

/// Makes sure that there is a context, with no window if none is open: draw into a Gl::RenderTarget.
/// Without GL it logs one line that says why and answers false.
bool OpenOffscreen();

bool isOpen();

/// A box with one message and an OK button, over the window when one is open. Without a display it shows nothing.
void ShowMessage(const std::string& title, const std::string& message);

/// The window's size in pixels.
Size size();

/// Pixels for each unit of the desktop's mouse coordinates.
float pixelDensity();

/// Of the screen that the window is on, in hertz; 0 when unknown.
int refreshRate();

/// Sends drawing to the window.
void Bind();

/// Shows what has been drawn.
void Present();

} // namespace rummage::Video
