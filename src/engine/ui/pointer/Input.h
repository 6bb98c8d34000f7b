// Touches and keys. The desktop loop or a test sends them at any time, and they take effect at the start of a frame.
// Every point is on the canvas: see Display::PixelToCanvas.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rummage {

class Object;
struct CanvasItem;

struct Touch {
    /// However quick a tap is, it is seen BEGAN in one frame and ENDED in a later one.
    enum class Phase { BEGAN, HELD, ENDED };

    int id = 0;
    Phase phase = Phase::BEGAN;
    Vec2 position{0};
    /// It landed on a button or another control.
    bool beganOnControl = false;
};

namespace Input {

enum class Key { BACK, ENTER, BACKSPACE };

// What the game reads

/// This frame's touches, the oldest first.
std::span<const Touch> touches();
/// Whether a finger landed in this frame, anywhere.
bool hasTouchBegun();
bool isBackPressed();
/// As isBackPressed, but true for one caller only, so that one press never closes two windows.
bool TakeBack();
/// Enter, unless an input field took it.
bool isEnterPressed();
/// Whether a key other than those of Key was pressed in this frame, by its name: "a" to "z", "0" to "9", "left",
/// "right", "up" or "down". `command` asks for a press with Control or Command held, and otherwise for one without.
bool wasKeyPressed(std::string_view name, bool command = false);

// What a finger would find

/// The frontmost object that stops a touch there, or null.
Object* ObjectAt(Vec2 point);
/// The button or other control that a touch there presses, or null.
Object* ControlAt(Vec2 point);
/// A point at which a finger lands on `target`, on something under it, or on the control that it is part of.
std::optional<Vec2> ReachablePoint(Object& target);
/// As above, among `items` collected from the canvas as it stands, for a caller that tries many targets in turn.
std::optional<Vec2> ReachablePoint(Object& target, std::span<const CanvasItem> items);

// What the device sends

void FingerDown(Vec2 point, int id = 0);
void FingerMove(Vec2 point, int id = 0);
void FingerUp(Vec2 point, int id = 0);
/// Lifts every finger without a click.
void CancelTouches();
void TurnWheel(Vec2 point, float notches);
void PressKey(Key key);
/// A key of wasKeyPressed. One pressed without Control or Command while an input field has the focus is not seen.
void PressNamedKey(std::string name, bool command = false);
/// UTF-8, for the input field that has the focus.
void Type(std::string text);
/// Whether an input field has the focus, so that a keyboard is wanted.
bool isTyping();

/// Delivers what was sent. The engine calls it.
void Update();

} // namespace Input
} // namespace rummage
