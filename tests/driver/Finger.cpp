// The driver's hand and eye: finding objects on the screen, touching them, and looking at them.
#include "tests/driver/Driver.h"

#include "app/windows/Panel.h"
#include "app/windows/PopupManager.h"
#include "app/windows/Screen.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "engine/graphics/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "engine/ui/pointer/PointerHandler.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "platform/OnScreenKeyboard.h"
#include "tests/driver/Player.h"

#include <algorithm>
#include <set>

namespace rummage {
namespace {

/// Whether the object has the path's last name, and ancestors with the names before it.
bool Matches(const Object& object, std::string_view path)
{
    // Only the last name must be the object's own; the names before it may belong to ancestors at
    // any distance. "Shop/Buy" matches Shop/Row/Buy: Buy is compared here, then Row and Shop are
    // each asked whether they match "Shop". Without a slash, npos + 1 wraps to 0, so the whole
    // path is compared.
    const size_t slash = path.rfind('/');
    if (object.name() != path.substr(slash + 1))
        return false;
    for (const Object* above = object.parent(); above && slash != path.npos; above = above->parent()) {
        if (Matches(*above, path.substr(0, slash)))
            return true;
    }
    return slash == path.npos;
}

/// Back to front, every object that shows something or takes touches, each after the objects that hold it.
std::vector<Object*> VisibleObjects()
{
    std::vector<Object*> objects;
    // With the root counted as seen from the start, each climb ends below it and the root itself
    // is not listed.
    std::set<Object*> seen{&Scene::instance().root()};
    for (const CanvasItem& item : Canvas::Collect()) {
        if (item.opacity < 0.01f)
            continue;
        // Each object of a climb is inserted at this same place, which pushes the ones found
        // earlier back and so puts holders before what they hold. For Label in Row in an already
        // listed Shop, Label goes in first, then Row before it, and the climb ends at Shop.
        const auto end = std::ssize(objects);
        for (Object* object = item.object; seen.insert(object).second; object = object->parent())
            objects.insert(objects.begin() + end, object);
    }
    return objects;
}

// The rect is left, top, width and height in pixels. Text and picture entries exist only for
// objects that have them, so a reader must expect them to be absent.
Json Describe(const Object& object, const RectTransform& transform)
{
    const Rect rect = transform.worldRect();
    const glm::ivec2 corner = glm::round(Display::CanvasToPixel({rect.min.x, rect.max.y}));
    // Size and corner are rounded separately, so corner plus size can miss the true edge by a
    // pixel: 10.4 and 5.4 become 10 and 5, though the edge at 15.8 rounds to 16.
    const glm::ivec2 size = glm::round((rect.max - rect.min) * Display::scale());
    Json description
        = Json::Object({{"path", object.path()}, {"rect", Json::Array({corner.x, corner.y, size.x, size.y})}});
    if (const auto* label = object.Get<TextGraphic>()) {
        description.Set("text", label->text());
        description.Set("readsTags", label->isRichText());
    }
    if (const auto* image = object.Get<Image>(); image && !image->picture().empty())
        description.Set("picture", image->picture());
    return description;
}

/// Whether anything but those windows listens to the button's clicks: a part of the window such as its end-of-level
/// panel or a tutorial, which acts on them whatever the window itself would do.
struct ClickListeners : EventBase {
    static bool AnyBesides(const Button& button, std::span<const Owner> windows)
    {
        // Naming the member through this derived struct gives a pointer to a member of EventBase,
        // which C++ permits even where the member is protected, and which can then be applied to
        // the button's event. No subscription list counts as no listener, and neither does a
        // subscription whose owner is gone.
        const auto& subscriptions = button.OnClick.*&ClickListeners::m_subscriptions;
        return subscriptions && std::ranges::any_of(*subscriptions, [windows](const auto& subscription) {
            return subscription->owner.isAlive() && std::ranges::find(windows, subscription->owner) == windows.end();
        });
    }
};

/// What the engine gives a tap to that lands on `cover` in place of what lies beneath it.
std::string WhatTakesTheTap(const Object& cover)
{
    if (cover.GetInParents<BusyOverlay>())
        return "the busy overlay is up while the game waits, and takes the tap";
    if (cover.GetInParents<Fader>()) {
        const Fader& fader = Fader::instance();
        // Whether it is animating must be asked first: showing() tells only the direction of a
        // running fade, while a fader at rest that still takes taps is covering the display.
        const char* how = !fader.animating() ? "covered between screens" : fader.showing() ? "fading out" : "fading in";
        return fmt::format("the display is {}, and the fade takes the tap", how);
    }
    // The dimmed background is known by its place, directly under the object that carries the
    // PopupManager. Anything deeper, such as a part of the popup, gets the general answer below.
    if (cover.parent() && cover.parent()->Get<PopupManager>()) {
        const std::string popup = PopupManager::instance().currentPopupName();
        return fmt::format("\"{}\" is open, and its dimmed background takes the tap", popup);
    }
    return fmt::format("\"{}\" lies over it and takes the tap", cover.path());
}

} // namespace

std::vector<Object*> Driver::FindVisible(std::string_view name) const
{
    std::vector<Object*> objects = VisibleObjects();
    std::erase_if(objects, [name](const Object* object) { return !Matches(*object, name); });
    // Puts the frontmost match first. RectOf and PixelOf take just that one, and Reach and TextOf
    // try the matches in this order.
    std::ranges::reverse(objects);
    return objects;
}

std::optional<Vec2> Driver::Reach(std::string_view name) const
{
    // One snapshot of the canvas serves all matches. A covered match does not end the search, so a
    // second object of the same name further back can still be reached.
    const auto items = Canvas::Collect();
    for (Object* object : FindVisible(name)) {
        if (const auto point = Input::ReachablePoint(*object, items))
            return point;
    }
    return std::nullopt;
}

Rect Driver::RectOf(std::string_view name) const
{
    const std::vector<Object*> shown = FindVisible(name);
    if (shown.empty())
        throw DriverError(fmt::format("nothing \"{}\" is visible; \"{}\" is on top", name, top()));
    // In canvas units, where PixelOf gives pixels, and whether or not a finger could reach the
    // object.
    return shown.front()->Get<RectTransform>()->worldRect();
}

bool Driver::IsVisible(std::string_view name) const
{
    return !FindVisible(name).empty();
}

bool Driver::CanTap(std::string_view name) const
{
    // Stricter than IsVisible: a button beneath a fade is still visible, but cannot be tapped.
    return Reach(name).has_value();
}

Vec2 Driver::PixelOf(std::string_view name) const
{
    const auto point = Reach(name);
    if (point)
        return Display::CanvasToPixel(*point);
    const std::vector<Object*> shown = FindVisible(name);
    if (shown.empty())
        throw DriverError(fmt::format("\"{}\" is not visible; \"{}\" is on top", name, top()));
    // Only the part on the canvas is probed for a cover. For an object from 100 to 400 on a canvas
    // that ends at 200, that is 150; its own centre, 250, would lie outside. If nothing is hit
    // there, the message names no cause.
    const Rect rect = shown.front()->Get<RectTransform>()->worldRect().Intersection(Display::canvas());
    const Object* cover = Input::ObjectAt(rect.center());
    throw DriverError(fmt::format("\"{}\" is out of a finger's reach{}; \"{}\" is on top", name,
        cover ? ": " + WhatTakesTheTap(*cover) : "", top()));
}

// Gives a reason only where the tap is known to do nothing. An empty answer means that it may act,
// or that this cannot be judged.
std::optional<std::string> Driver::WhyDropped(Vec2 pixel) const
{
    const Vec2 point = Display::PixelToCanvas(pixel);
    Object* control = Input::ControlAt(point);
    const auto* handler = control ? control->Get<PointerHandler>() : nullptr;
    if (handler && !handler->isInteractable())
        return fmt::format("\"{}\" is switched off, and takes no taps", control->name());
    // The overlays that cover the display while the game waits or changes screens do nothing with what they take.
    const Object* hit = Input::ObjectAt(point);
    if (hit && (hit->GetInParents<BusyOverlay>() || hit->GetInParents<Fader>()))
        return WhatTakesTheTap(*hit);
    // What lands on no control goes to the board, if to anything. On a control, a popup acts on its buttons in every
    // state that shows it; a screen or a panel as its TakesTap says, unless another part of it listens as well.
    if (!control)
        return std::nullopt;
    const auto* button = control->Get<Button>();
    // All windows above the control are gathered before any is asked. Otherwise a listener that
    // belongs to an outer screen would pass for an outside one when the inner panel is judged.
    std::vector<Owner> windows;
    for (const Object* at = control; at; at = at->parent()) {
        if (at->Get<Popup>())
            return std::nullopt;
        const auto* panel = at->Get<Panel>();
        const auto* screen = at->Get<Screen>();
        if (panel)
            windows.emplace_back(panel);
        if (screen)
            windows.emplace_back(screen);
    }
    // The nearest panel or screen decides, as each way past the `continue` returns. If one object
    // carries both, the panel is asked.
    for (const Object* at = control; at; at = at->parent()) {
        const auto* panel = at->Get<Panel>();
        const auto* screen = at->Get<Screen>();
        if (!panel && !screen)
            continue;
        // A control that is no button has no OnClick to examine, so nothing is claimed about it.
        if (!button || ClickListeners::AnyBesides(*button, windows))
            return std::nullopt;
        if (panel ? panel->TakesTap(control->name()) : screen->TakesTap(control->name()))
            return std::nullopt;
        return fmt::format("\"{}\" drops a tap on its \"{}\" in its present state", at->name(), control->name());
    }
    return std::nullopt;
}

void Driver::Tap(std::string_view name)
{
    TapAt(PixelOf(name));
}

void Driver::TapAt(Vec2 pixel)
{
    // A tap on the game takes the focus from the device's keyboard.
    StandInKeyboard::Finish(OnScreenKeyboard::Status::LOST_FOCUS);
    Input::FingerDown(Display::PixelToCanvas(pixel));
    // The finger stays down for some steps, so that the game runs with it pressed, and more steps
    // follow the release so that callers find the tap's first effects.
    Step(3);
    Input::FingerUp(Display::PixelToCanvas(pixel));
    Step(2);
}

void Driver::LongPress(std::string_view name, float seconds)
{
    // The place is looked up once, before the press, so the finger does not follow an object that
    // moves while it is held.
    const Vec2 pixel = PixelOf(name);
    Input::FingerDown(Display::PixelToCanvas(pixel));
    Wait(seconds);
    Input::FingerUp(Display::PixelToCanvas(pixel));
    Step(2);
}

void Driver::DoubleTap(std::string_view name)
{
    // Both taps use this one place. Calling Tap twice would look the name up again, and would
    // throw if the first tap had covered or removed the object.
    const Vec2 pixel = PixelOf(name);
    for (int tap = 0; tap < 2; ++tap) {
        Input::FingerDown(Display::PixelToCanvas(pixel));
        Step(2);
        Input::FingerUp(Display::PixelToCanvas(pixel));
        Step(2);
    }
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    constexpr int FRAMES = 15;
    Input::FingerDown(Display::PixelToCanvas(from));
    Step();
    for (int i = 1; i <= FRAMES; ++i) {
        // Dragging from 0 to 150 moves to 10, 20 and so on up to 150, so the finger has arrived
        // before it lifts. Without the cast, the integer division would give 0 until the last
        // move.
        Input::FingerMove(Display::PixelToCanvas(Lerp(from, to, static_cast<float>(i) / FRAMES)));
        Step();
    }
    Input::FingerUp(Display::PixelToCanvas(to));
    Step(2);
}

void Driver::Back()
{
    Input::PressKey(Input::Key::BACK);
    Step(2);
}

void Driver::PressKey(std::string_view key)
{
    constexpr std::string_view COMMAND = "ctrl+";
    static const std::pair<std::string_view, Input::Key> KEYS[]
        = {{"escape", Input::Key::BACK}, {"enter", Input::Key::ENTER}, {"backspace", Input::Key::BACKSPACE}};
    const bool command = key.starts_with(COMMAND);
    const std::string_view name = command ? key.substr(COMMAND.size()) : key;
    if (StandInKeyboard::isOpen() && (name == "enter" || name == "escape")) {
        StandInKeyboard::Finish(name == "enter" ? OnScreenKeyboard::Status::DONE : OnScreenKeyboard::Status::CANCELED);
        return Step(2);
    }
    // Keys in the table are sent as enum values; other names go on as text, so "ctrl+a" arrives as
    // "a" with the command flag set.
    if (const auto* found = std::ranges::find(KEYS, name, &std::pair<std::string_view, Input::Key>::first);
        found != std::end(KEYS))
        Input::PressKey(found->second);
    else
        Input::PressNamedKey(std::string(name), command);
    Step(2);
}

void Driver::Type(std::string_view text)
{
    // An open keyboard takes the text before the focus is considered. Without one, a field must
    // have the focus, or the text would have nowhere to go.
    if (StandInKeyboard::isOpen()) {
        StandInKeyboard::Type(text);
        return Step(2);
    }
    if (!Input::isTyping())
        throw DriverError("no input field has the focus");
    Input::Type(std::string(text));
    Step(2);
}

Vec2 Driver::RandomPixel()
{
    // Braces evaluate from left to right, so x is drawn before y and the same random state gives
    // the same pixel.
    return Vec2(m_options.size) * Vec2{m_random.Value(), m_random.Value()};
}

std::optional<Vec2> Driver::RandomControlPixel()
{
    std::vector<Object*> controls = VisibleObjects();
    std::erase_if(controls, [](const Object* object) { return !object->Get<Button>(); });
    // Taking the first reachable button of a shuffled list gives each reachable one the same
    // chance, without having to test them all.
    m_random.Shuffle(controls);
    const auto items = Canvas::Collect();
    for (Object* control : controls) {
        if (const auto point = Input::ReachablePoint(*control, items))
            return Display::CanvasToPixel(*point);
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::RandomItemPixel()
{
    const Level* level = Level::current();
    // Outside of running play there is no item to tap, and Monkey turns to a control instead.
    if (!level || level->state() != Level::State::GAME_ON || level->paused())
        return std::nullopt;
    // The list is a copy, so shuffling it leaves the board's own order alone.
    std::vector<Item*> items = level->board().items();
    m_random.Shuffle(items);
    for (const Item* item : items) {
        if (const auto point = Player::Reach(*item))
            return Display::CanvasToPixel(*point);
    }
    return std::nullopt;
}

void Driver::Monkey(int inputs)
{
    for (int i = 0; i < inputs; ++i) {
        // Out of 100 rolls, 4 go back, 8 drag and 8 tap blindly. The next 30 type if a field has
        // the focus; otherwise they join the 35 that look for an item. The last 15 look for a
        // control, as do rolls that find no item, and `point` serves where no control is in reach
        // either.
        const int roll = m_random.Next(100);
        const Vec2 point = RandomPixel();
        if (roll < 4)
            Back();
        else if (roll < 12)
            Drag(point, RandomPixel());
        else if (roll < 20)
            TapAt(point);
        else if (roll < 50 && Input::isTyping())
            Type(std::string(1 + m_random.Next(5), static_cast<char>(m_random.Range(32, 127))));
        else if (const auto item = roll < 85 ? RandomItemPixel() : std::nullopt)
            TapAt(*item);
        else
            TapAt(RandomControlPixel().value_or(point));
        // The random pause lets inputs land in the middle of animations as well as after them.
        Step(m_random.Next(30));
    }
}

std::string Driver::TextOf(std::string_view name) const
{
    for (const Object* object : FindVisible(name)) {
        // The name may be that of a holder, such as a button, whose label lies beneath it. Matches
        // without a live label are passed over, but a live one with empty text is an answer.
        for (const TextGraphic* label : object->GetAllInChildren<TextGraphic>()) {
            if (label->isLive())
                return label->text();
        }
    }
    throw DriverError(fmt::format("no text \"{}\" is visible; \"{}\" is on top", name, top()));
}

Json Driver::Tree() const
{
    Json objects = Json::Array();
    for (const Object* object : VisibleObjects()) {
        // Objects without a RectTransform have no rect to report and are left out. The rest keep
        // their order from back to front.
        if (const auto* transform = object->Get<RectTransform>())
            objects.Add(Describe(*object, *transform));
    }
    return objects;
}

void Driver::Shot(const std::filesystem::path& file)
{
    const auto picture = Renderer::CaptureScreen();
    // A failed capture and a failed write end in the same error.
    if (!picture || !picture->SavePng(file))
        throw DriverError("cannot draw or write " + file.string());
}

} // namespace rummage
