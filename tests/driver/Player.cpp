/*
 * Plays a running level through simulated finger touches and reports what it cannot do as a
 * DriverError. Whole-level play goes through PlayOut: AwaitTurn runs frames until the level takes
 * taps, a strategy names an item, Pick touches it, and Expect then checks how the level ended.
 * Picking a number of items goes through PickWhere, which loops the same way but stops on a count.
 * Reach decides whether a finger can take an item, both here and in the strategies. The level is
 * looked up afresh at each use, because frames run between the steps.
 */
#include "tests/driver/Player.h"

#include "app/windows/Screen.h"
#include "app/windows/ScreenManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/ModelRenderer.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/board/Selection.h"
#include "level/collector/Collector.h"
#include "level/tutorials/Tutorial.h"
#include "tests/driver/Driver.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

/// Turns in a row without a pick, after which there is taken to be none.
constexpr int IDLE_TURNS = 25;

// Turns a missing level into a DriverError, so callers can use the reference without a check. Take
// it anew after frames have run instead of keeping it.
Level& RunningLevel()
{
    if (!Level::current())
        throw DriverError("no level is running");
    return *Level::current();
}

// Null both when there is no current screen and when the screen holds no tutorial.
Tutorial* ShownTutorial()
{
    const Screen* screen = ScreenManager::instance().GetCurrentScreen();
    return screen ? screen->object().GetInChildren<Tutorial>() : nullptr;
}

void Expect(Level::State wanted)
{
    const Level& level = RunningLevel();
    if (level.state() != wanted) {
        throw DriverError(fmt::format("level {} came to {} with {} goal items left", level.index() + 1,
            EnumName(level.state()), level.goals().remaining()));
    }
}

} // namespace

void Player::FollowTutorial()
{
    // AwaitTurn runs frames, in which the tutorial may go away, so it is looked up a second time
    // before use. Turns 0 to 25 are played; the next one throws.
    for (int turn = 0; ShownTutorial() && AwaitTurn(); ++turn) {
        const Tutorial* tutorial = ShownTutorial();
        if (!tutorial)
            break;
        if (turn > IDLE_TURNS)
            throw DriverError(fmt::format("the tutorial \"{}\" does not end", tutorial->id()));

        // The hand decides first. Without it an ordinary winning move is made, and a successful
        // Pick has already taken a whole tap interval, so `continue` passes over the wait below.
        if (const Ref<Object> hand = tutorial->Find("HandAnimation"); hand->isActive())
            m_driver.TapAt(Display::CanvasToPixel(hand->position()));
        else if (Item* item = Strategies::ToWin(RunningLevel(), {}); item && Pick(*item))
            continue;
        m_driver.Wait(TAP_INTERVAL);
    }
}

void Player::Win(std::string_view leftAlone)
{
    // Stays an empty function when no kind is named. Calling it then would throw, so it is called
    // only where a kind is known to be set.
    Strategies::ItemFilter isLeftAlone;
    if (!leftAlone.empty()) {
        isLeftAlone = KindOnBoard(leftAlone);
        const Level& level = RunningLevel();
        for (const Item* item : level.board().items()) {
            // Checked before the first tap: a goal that is never picked would leave the level
            // unwinnable, and the play would end in a less telling error.
            if (isLeftAlone(*item) && level.goals().Contains(item->id(), false))
                throw DriverError(fmt::format("the level cannot be won without its {}: it is a goal", leftAlone));
        }
    }
    // A bolt would strike them as junk.
    const auto isSpared
        = [&](const Item& item) { return isLeftAlone(item) || item.type() == ItemType::LIGHTNING_BOLT; };
    // With no kind to spare, the filter passed on is empty, and bolts are then picked like any
    // other item.
    PlayOut(Strategies::ToWin, isLeftAlone ? Strategies::ItemFilter(isSpared) : Strategies::ItemFilter());
    Expect(Level::State::VICTORY);
}

void Player::FillTray()
{
    PlayOut(Strategies::ToFillTray);
    Expect(Level::State::DEFEAT_COLLECTOR_FULL);
}

void Player::PlayOut(Strategy choose, const Strategies::ItemFilter& leftAlone)
{
    // Grows over the whole level: an item once found to do nothing is not offered to the strategy
    // again.
    Strategies::Duds duds;
    FollowTutorial();
    for (int idle = 0; AwaitTurn();) {
        // Built again each turn from the duds and the spared items, since the board's items change
        // as the level goes on.
        Strategies::Duds skipped = duds;
        for (Item* item : leftAlone ? RunningLevel().board().items() : std::vector<Item*>()) {
            if (leftAlone(*item))
                skipped.push_back(item);
        }
        const Ref<Item> item = choose(RunningLevel(), skipped);
        if (!item)
            m_driver.Wait(TAP_INTERVAL);
        const bool isPicked = item && Pick(*item);
        // A special item that was held and is still affected by boosts after its pick is noted as
        // a dud. Without this the strategy could choose it again and again, and as each such pick
        // sets `idle` back to 0, the loop would never give up. The reference is tested again
        // because Pick runs frames.
        if (isPicked && item && IsSpecial(item->type()) && item->affectedByBoosts())
            duds.push_back(item);
        // Only turns in a row count: 25 without a pick are borne, the 26th throws, and one pick
        // starts the count again.
        idle = isPicked ? 0 : idle + 1;
        if (idle > IDLE_TURNS)
            throw DriverError("found nothing more to pick: " + DescribeLevel().Dump());
    }
}

// Waits until the level is over or ready for a pick, which needs play to be on, the selection to
// be picking and a free tray slot.
bool Player::AwaitTurn()
{
    // Relies on the order of Level::State: VICTORY and whatever comes after it count as the end,
    // so a state added to the enum must go on the right side of it.
    const auto isOver = [] { return RunningLevel().state() >= Level::State::VICTORY; };
    m_driver.WaitFor("the level to take taps", [&] {
        const Level& level = RunningLevel();
        return isOver()
            || (level.state() == Level::State::GAME_ON && level.selection().isPicking()
                && level.collector().free() > 0);
    });
    // The wait ends for either reason, so the state is asked once more to tell them apart.
    return !isOver();
}

// Presses, lets three frames pass, and counts the pick as made only if the level's selection then
// holds this very item. When Reach finds no point it returns at once, with no touch and no time
// spent, so the caller has to wait by itself.
bool Player::Pick(Item& item)
{
    const Ref<Item> wanted = item;
    const double start = Time::unscaledTime();
    std::optional<Vec2> point = Reach(item);
    if (!point)
        return false;

    Input::FingerDown(*point);
    m_driver.Step(3);
    // The heap may have shifted. A player sees the wrong outline, and slides the finger away rather than lift it.
    const bool isHeld = wanted && RunningLevel().selection().item() == wanted.get();
    // The finger is moved to the canvas corner and a frame is run before the lift, so that the
    // lift does not happen over the wrong item.
    if (!isHeld) {
        point = Display::canvas().min;
        Input::FingerMove(*point);
        m_driver.Step();
    }
    Input::FingerUp(*point);
    // The frames already run count toward the interval: if they took 0.05 seconds, 0.55 are left
    // to wait, which keeps taps 0.6 seconds apart.
    m_driver.Wait(TAP_INTERVAL - static_cast<float>(Time::unscaledTime() - start));
    return isHeld;
}

void Player::PickAll(ItemType type, int count, const std::function<int()>& collected)
{
    PickWhere([type](const Item& item) { return item.type() == type; }, EnumName(type), count, collected);
}

bool Player::IsOfKind(const Item& item, std::string_view kind)
{
    return item.id() == kind || EnumName(item.type()) == kind;
}

Strategies::ItemFilter Player::KindOnBoard(std::string_view kind)
{
    const auto items = RunningLevel().board().items();
    if (std::ranges::none_of(items, [kind](const Item* item) { return IsOfKind(*item, kind); }))
        throw DriverError(fmt::format("no item of the kind {} is on the board: neither an item id nor a type", kind));
    // The kind is copied into a string of its own, because the filter outlives this call and a
    // captured view could outlive its text.
    return [kind = std::string(kind)](const Item& item) { return IsOfKind(item, kind); };
}

int Player::PickKind(std::string_view kind, int count)
{
    const Strategies::ItemFilter isOfKind = KindOnBoard(kind);
    // A picked item may stay on the board a while as it plays its effect, but it no longer waits there.
    const auto waiting = [&] {
        // Counts only IDLE items, so one that has been picked drops out at once even while it is
        // still on the board.
        return static_cast<int>(std::ranges::count_if(RunningLevel().board().items(),
            [&](const Item* item) { return isOfKind(*item) && item->state() == Item::State::IDLE; }));
    };
    const int before = waiting();
    // The number collected is the fall in waiting items: with 5 before and 3 now, 2 have been
    // picked.
    PickWhere(isOfKind, kind, count, [&] { return before - waiting(); });
    return waiting();
}

// Each turn picks one item, wanted or merely in the way, and asks `collected` again. A count that
// is already reached returns without a touch.
void Player::PickWhere(
    const Strategies::ItemFilter& isWanted, std::string_view what, int count, const std::function<int()>& collected)
{
    constexpr int MOST_MOVES = 60;
    for (int move = 0; collected() < count; ++move) {
        const auto describe
            = [&] { return fmt::format("{} of {} {} picked after {} moves", collected(), count, what, move); };
        // Failed picks and idle waits count as moves too, so the loop ends even when nothing can
        // be got hold of.
        if (move == MOST_MOVES)
            throw DriverError(fmt::format("{}: {}", describe(), DescribeLevel().Dump()));
        if (!AwaitTurn())
            throw DriverError(fmt::format("the level ended with {}", describe()));
        // Read after AwaitTurn, since the frames it runs can change what is on the board.
        const auto items = RunningLevel().board().items();
        if (std::ranges::none_of(items, [&](const Item* item) { return isWanted(*item); }))
            throw DriverError(fmt::format("no {} is left on the board to pick", what));
        // One in reach first; else what lies over one, and else a step toward the win, which shifts the heap.
        const auto inReach = std::ranges::find_if(items,
            [&](const Item* item) { return isWanted(*item) && item->state() == Item::State::IDLE && Reach(*item); });
        Item* step = inReach != items.end() ? *inReach : Strategies::ToUncover(RunningLevel(), isWanted);
        // Reached when no wanted item is in reach and nothing suitable lies over one.
        if (!step)
            step = Strategies::ToWin(RunningLevel(), {});
        if (!step || !Pick(*step))
            m_driver.Wait(TAP_INTERVAL);
        // Gives the pick a further second to take effect before `collected` is read again; a count
        // that lagged behind would cost an extra pick.
        m_driver.Wait(1);
    }
}

// Tries up to 17 points: the centre, then eight directions on each of two rings that grow with the
// item's scale. At scale 1 the first ring's third point (i = 2, a quarter turn) lies 30 units from
// the centre along the y axis.
std::optional<Vec2> Player::Reach(const Item& item)
{
    constexpr int DIRECTIONS = 8;
    // Some items are hollow in the middle, and an enlarger widens the hole.
    constexpr float RINGS[] = {0, 30, 60};
    // An item that is animating is refused, as the point found might no longer be on it when the
    // finger comes down.
    if (!item.interactable() || item.animating())
        return std::nullopt;

    const Camera& camera = *Camera::main();
    const Vec2 center = camera.WorldToScreenPoint(item.object().position());
    const auto renderers = item.object().GetAllInChildren<ModelRenderer>();
    // Most points of a buried item miss it altogether, which its own models tell far sooner than the whole heap.
    const auto isOnItem = [&](Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        return std::ranges::any_of(
            renderers, [&](const ModelRenderer* each) { return each->Raycast(ray).has_value(); });
    };
    for (const float radius : RINGS) {
        for (int i = 0; i < (radius > 0 ? DIRECTIONS : 1); ++i) {
            const float angle = 2 * PI * i / DIRECTIONS;
            const Vec2 point = center + radius * item.scale() * Vec2(std::cos(angle), std::sin(angle));
            // The cheap test on the item's own models comes first. The point must then show this
            // item before all others in the heap, and no control may lie there, which would take
            // the touch instead.
            if (isOnItem(point) && Selection::SeenAt(point) == &item && !Input::ControlAt(point))
                return point;
        }
    }
    return std::nullopt;
}

Json Player::DescribeLevel()
{
    // Asked directly and not through RunningLevel, because having no level is a valid answer here
    // and not an error.
    const Level* level = Level::current();
    if (!level)
        return {};
    Json tray = Json::Array();
    for (const auto& slot : level->collector().slots()) {
        if (const Item* item = slot->item())
            tray.Add(item->id());
    }
    Json goals = Json::Object();
    // Goals that share an id are added up: two entries with 3 and 6 remaining are reported as 9.
    for (const GoalItem& goal : level->goals().items())
        goals.Set(goal.id, goals[goal.id].asInt() + goal.remaining);
    const Json board = Json::ArrayOf(level->board().items(), [](const Item* item) {
        return Json::Object({{"id", item->id()}, {"type", EnumName(item->type())}, {"scale", item->scale()}});
    });
    return Json::Object({{"state", EnumName(level->state())}, {"timeRemaining", level->timeRemaining()},
        {"items", level->board().count()}, {"board", board}, {"tray", tray}, {"goals", goals}});
}

} // namespace rummage
