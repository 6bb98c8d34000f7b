/*
 * Queues what the device sends and applies it once a frame. The senders only append to the pending
 * messages; Update() clears the last frame's keys, ages the touches and delivers messages in order
 * until one has to wait. Each finger that is down has a PointerRoute under its id, made by Land()
 * and taken out by Lift(), which passes its movement on to handlers.
 */
#include "engine/ui/pointer/Input.h"

#include "engine/core/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerRoute.h"

#include <algorithm>
#include <deque>
#include <map>

namespace rummage::Input {
namespace {

using Phase = Touch::Phase;

struct Message {
    enum class Kind { DOWN, MOVE, UP, CANCEL, WHEEL, KEY, NAMED_KEY, TEXT };

    Kind kind;
    Vec2 point{0};
    int id = 0;
    float notches = 0;
    Key key = Key::BACK;
    /// Of a named key, its name; else the typed text.
    std::string text;
    bool command = false;
};
using enum Message::Kind;

struct State {
    std::deque<Message> pending;
    std::vector<Touch> touches;
    // By touch id. An ended touch stays in the list until the next Update(), but its route is
    // already gone.
    std::map<int, PointerRoute> routes;
    bool isBackPressed = false;
    bool isEnterPressed = false;
    std::vector<std::pair<std::string, bool>> namedKeys;
};
PerRun<State> s_state;

// The result points into the vector of touches, so it holds only until a touch is added or
// removed.
Touch* FindTouch(int id)
{
    const auto found = std::ranges::find(s_state->touches, id, &Touch::id);
    return found == s_state->touches.end() ? nullptr : &*found;
}

/// A finger's landing and its lifting each get a frame of their own, as does each press of the back key.
bool MustWait(const Message& message)
{
    // Any key waits, not just another back, because Press() overwrites the flag when no field has
    // the focus.
    if (message.kind == KEY)
        return s_state->isBackPressed;
    if (message.kind == CANCEL)
        return hasTouchBegun();
    // When DOWN and UP of one finger arrive together, DOWN is delivered and UP finds the touch in
    // BEGAN, so it waits a frame. A held touch accepts any number of moves.
    const Touch* touch
        = message.kind == DOWN || message.kind == MOVE || message.kind == UP ? FindTouch(message.id) : nullptr;
    return touch && touch->phase != Phase::HELD;
}

void Land(const Message& message)
{
    InputField::BlurUnlessAt(message.point);
    // Added before Begin(), so that handlers called from there already find the touch in
    // touches(). Whether it is on a control is known only afterwards.
    s_state->touches.push_back({message.id, Phase::BEGAN, message.point});
    const bool isOnControl = s_state->routes[message.id].Begin(message.id, message.point);
    s_state->touches.back().beganOnControl = isOnControl;
}

void Lift(Touch& touch, bool mayClick)
{
    // A cancel can follow an UP in the same frame. That touch has no route left, and extracting it
    // again would give an empty node.
    if (std::exchange(touch.phase, Phase::ENDED) == Phase::ENDED)
        return;
    // Out of the map before the handlers run, so a later landing with the same id starts with a
    // fresh route.
    auto route = s_state->routes.extract(touch.id);
    route.mapped().Move(touch.position);
    route.mapped().End(mayClick);
}

void Press(Key key)
{
    // Decided before the field acts, since focus may change below. An Enter meant for a field is
    // not reported to the game as well.
    s_state->isEnterPressed |= key == Key::ENTER && !isTyping();
    InputField* field = InputField::focused();
    // With a field focused, back only blurs it and the flag stays false.
    if (!field)
        s_state->isBackPressed = key == Key::BACK;
    else if (key == Key::BACKSPACE)
        field->EraseLast();
    else if (key == Key::ENTER)
        field->Submit();
    else
        field->Blur();
}

void Deliver(const Message& message)
{
    Touch* touch = FindTouch(message.id);
    switch (message.kind) {
    case DOWN:
        // A second DOWN for a finger that is already down is ignored, as are moves and lifts of an
        // unknown one.
        if (!touch)
            Land(message);
        break;
    case MOVE:
    case UP:
        if (touch)
            touch->position = message.point;
        if (touch && message.kind == UP)
            Lift(*touch, true);
        break;
    case CANCEL:
        for (Touch& each : s_state->touches)
            Lift(each, false);
        break;
    case WHEEL: PointerRoute::TurnWheel(message.point, message.notches); break;
    case KEY: Press(message.key); break;
    case NAMED_KEY:
        if (message.command || !isTyping())
            s_state->namedKeys.emplace_back(message.text, message.command);
        break;
    case TEXT:
        if (InputField* field = InputField::focused())
            field->Append(message.text);
        break;
    }
}

} // namespace

std::span<const Touch> touches()
{
    return s_state->touches;
}

bool hasTouchBegun()
{
    return std::ranges::count(touches(), Phase::BEGAN, &Touch::phase) > 0;
}

bool isBackPressed()
{
    return s_state->isBackPressed;
}

bool isEnterPressed()
{
    return s_state->isEnterPressed;
}

bool TakeBack()
{
    // This clears the flag for isBackPressed() too.
    return std::exchange(s_state->isBackPressed, false);
}

Object* ObjectAt(Vec2 point)
{
    return PointerRoute::ObjectAt(point);
}

Object* ControlAt(Vec2 point)
{
    return PointerRoute::PressTargetOf(ObjectAt(point));
}

std::optional<Vec2> ReachablePoint(Object& target)
{
    return ReachablePoint(target, Canvas::Collect());
}

std::optional<Vec2> ReachablePoint(Object& target, std::span<const CanvasItem> items)
{
    const RectTransform* rect = target.GetInChildren<RectTransform>();
    if (!rect || !target.isActiveInHierarchy())
        return std::nullopt;

    // The rectangle read below must reflect pending layout changes.
    Layout::Update();
    const Rect area = rect->worldRect().Intersection(Display::canvas());
    const Object* control = PointerRoute::PressTargetOf(&target);
    // The middle comes first, then points nearer the edges, so a partly covered target can still
    // be reached. On an area from 0 to 200, x tries 100, 40, 160, 6 and 194.
    for (const float y : {0.5f, 0.2f, 0.8f, 0.03f, 0.97f}) {
        for (const float x : {0.5f, 0.2f, 0.8f, 0.03f, 0.97f}) {
            const Vec2 point = area.PointAt({x, y});
            Object* hit = PointerRoute::ObjectAt(point, items);
            const Object* pressed = PointerRoute::PressTargetOf(hit);
            const bool isWithin = hit && (hit == &target || hit->IsUnder(target));
            // A target that takes presses itself needs a point whose press goes to it, so a nested
            // control in front of it does not count. For other targets, hitting something within
            // them or their control is enough.
            if (control == &target ? pressed == control : isWithin || (control && pressed == control))
                return point;
        }
    }
    return std::nullopt;
}

void FingerDown(Vec2 point, int id)
{
    s_state->pending.push_back({DOWN, point, id});
}

void FingerMove(Vec2 point, int id)
{
    s_state->pending.push_back({MOVE, point, id});
}

void FingerUp(Vec2 point, int id)
{
    s_state->pending.push_back({UP, point, id});
}

void CancelTouches()
{
    s_state->pending.push_back({CANCEL});
}

void TurnWheel(Vec2 point, float notches)
{
    s_state->pending.push_back({.kind = WHEEL, .point = point, .notches = notches});
}

void PressKey(Key key)
{
    s_state->pending.push_back({.kind = KEY, .key = key});
}

void PressNamedKey(std::string name, bool command)
{
    s_state->pending.push_back({.kind = NAMED_KEY, .text = std::move(name), .command = command});
}

bool wasKeyPressed(std::string_view name, bool command)
{
    return std::ranges::find(s_state->namedKeys, std::pair<std::string, bool>(name, command))
        != s_state->namedKeys.end();
}

void Type(std::string text)
{
    s_state->pending.push_back({.kind = TEXT, .text = std::move(text)});
}

bool isTyping()
{
    return InputField::focused() != nullptr;
}

void Update()
{
    State& state = *s_state;
    // Cleared before the loop asks MustWait(), or a waiting key would never get through.
    state.isBackPressed = state.isEnterPressed = false;
    state.namedKeys.clear();
    // Ended touches go first; the loop below would otherwise turn them back into held ones.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Phase::ENDED; });
    for (Touch& touch : state.touches)
        touch.phase = Phase::HELD;

    // Stopping at the first message that must wait keeps the order of all those behind it.
    while (!state.pending.empty() && !MustWait(state.pending.front())) {
        const Message message = std::move(state.pending.front());
        state.pending.pop_front();
        Deliver(message);
    }
    // Several moves in one frame reach the route as one, with the last position. Ended touches
    // must be skipped, because the index operator would create a new route for them.
    for (const Touch& touch : state.touches) {
        if (touch.phase == Phase::HELD)
            state.routes[touch.id].Move(touch.position);
    }
}

} // namespace rummage::Input
