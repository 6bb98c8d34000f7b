// The game as the device sees it: paused, focused, asked to quit, handed a link.
// The desktop loop or the driver raises the events and carries out the requests.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace rummage::Application {

/// True on going to the background, false on coming back.
inline Event<bool> OnPause;
inline Event<bool> OnFocus;
/// Before an orderly end. A kill raises nothing.
inline Event<> OnQuit;
/// A link arrived while the game was running.
inline Event<const std::string&> OnLinkReceived;
/// The game asks the device to open an address, or to put a text on the clipboard.
inline Event<const std::string&> OnOpenUrl;
inline Event<const std::string&> OnCopy;

bool isPaused();
/// Raises OnFocus and OnPause if it is a change.
void setPaused(bool paused);

/// Asks for the run to end after this frame.
void Quit();
bool isQuitting();

int targetFrameRate();
void setTargetFrameRate(int framesPerSecond);
/// Every frame is played, but only one in this many is drawn.
int renderInterval();
void setRenderInterval(int frames);

void OpenUrl(const std::string& url);

const std::string& clipboard();
void setClipboard(const std::string& text);

} // namespace rummage::Application
