// Plays an engine in the window that Video has opened: the mouse is a finger, Escape is the back key, and losing the
// focus is going to the background.
#pragma once

namespace rummage {

class Engine;

/// Returns, after raising Application::OnQuit, when the window is closed or the game asks to quit.
void RunDesktopLoop(Engine& engine);

} // namespace rummage
