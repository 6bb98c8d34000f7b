/*
 * Chooses the next item to pick by looking at the board and tray as a player sees them. Look sorts
 * the items by id into kinds and works out how much wanted material each reachable item covers.
 * Classify then says what sort of move a kind offers, and Merit compares moves of the same sort.
 * ToWin and ToUncover take the highest rank, while ToFillTray needs only the view. Nothing is kept
 * between calls, so items to pass over must be handed in each time.
 */
#include "tests/driver/Strategies.h"

#include "engine/values/Checked.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/collector/Collector.h"
#include "tests/driver/Player.h"

#include <algorithm>

namespace rummage::Strategies {
namespace {

constexpr int TRIPLE = Collector::ITEMS_PER_MATCH;
/// An item hides those whose centres lie within this distance of its own, seen from above.
constexpr float COVER_RADIUS = 1.3f;

struct Seen {
    Item* item;
    /// How much of what is wanted lies under it.
    float cover = 0;
};

// What is known of one item id: its share of the tray, and how many lie on the board, in sight or
// not.
struct Kind {
    bool isGoal = false;
    bool isSpecial = false;
    int inTray = 0;
    int onBoard = 0;
    /// Those that cover most come first.
    std::vector<Seen> seen;

    // How many more picks complete the kind: 3 with none in the tray, 1 with two, and 3 again with
    // three. A special item needs just its own pick.
    int missing() const { return isSpecial ? 1 : TRIPLE - inTray % TRIPLE; }
    bool isInSight() const { return Count(seen) >= missing(); }
    /// How badly its buried items are wanted.
    float worth() const { return inTray > 0 ? 2.f * inTray + isGoal : isGoal || isSpecial; }

    // Adds up only as many items as would be picked. With three missing and covers of 2, 1, 0.5
    // and 0.2 the sum is 3.5. It relies on `seen` being sorted.
    float cover() const
    {
        float sum = 0;
        for (int i = 0; i < std::min(missing(), Count(seen)); ++i)
            sum += seen[i].cover;
        return sum;
    }
};

struct View {
    std::map<std::string, Kind> kinds;
    int free = Collector::SLOT_COUNT;
};

float Overlap(const Item& upper, const Item& lower)
{
    const Vec3 offset = upper.object().position() - lower.object().position();
    // Falls off with the distance seen from above: 1 straight over the item, 0.5 at 0.65 and 0
    // from 1.3 on. An item more than 0.2 lower than the other hides nothing; a smaller difference
    // in height is let pass.
    return offset.y < -0.2f ? 0 : std::max(0.f, 1 - glm::length(Vec2(offset.x, offset.z)) / COVER_RADIUS);
}

View Look(const Level& level, const Duds& duds)
{
    View view;
    for (const auto& slot : level.collector().slots()) {
        // A slot whose items are merging counts as free already, and its item no longer counts
        // toward a triple.
        if (slot->item() && slot->state() != CollectorSlot::State::MERGING) {
            ++view.kinds[slot->item()->id()].inTray;
            --view.free;
        }
    }
    std::vector<const Item*> buried;
    for (Item* item : level.board().items()) {
        // Duds are left out altogether: they are not chosen, not counted on the board, and not dug
        // for.
        if (std::ranges::count(duds, item, &Ref<Item>::get) > 0)
            continue;
        Kind& kind = view.kinds[item->id()];
        kind.isGoal = level.goals().Contains(item->id(), false);
        kind.isSpecial = IsSpecial(item->type());
        ++kind.onBoard;
        if (Player::Reach(*item))
            kind.seen.push_back({item});
        else
            buried.push_back(item);
    }
    // Needs the first pass to be finished, because the worth of a buried item depends on its whole
    // kind. A goal kind with two in the tray is worth 2 * 2 + 1 = 5, so an item that half covers
    // one of its buried items gains 2.5.
    for (auto& [id, kind] : view.kinds) {
        for (Seen& seen : kind.seen) {
            for (const Item* under : buried)
                seen.cover += view.kinds.at(under->id()).worth() * Overlap(*seen.item, *under);
        }
        std::ranges::stable_sort(kind.seen, std::greater(), &Seen::cover);
    }
    return view;
}

/// The kinds of move, the best last.
enum class Move { NONE, LOSE, GAMBLE, DIG, START_GOAL, GOAL_TRIPLE, SPECIAL, FINISH_TRIPLE };

// The order of the tests matters, as the first that fits decides. A kind with none in sight, or
// with too few on the board to complete it, offers no move.
Move Classify(const Kind& kind, int free)
{
    if (kind.seen.empty() || kind.onBoard < kind.missing())
        return Move::NONE;
    // Sure means that all missing items can be reached and the tray has room for them: with one in
    // the tray, two in sight and two slots free, it is.
    const bool isSure = kind.isInSight() && kind.missing() <= free;
    if (isSure && kind.inTray > 0)
        return Move::FINISH_TRIPLE;
    if (isSure && (kind.isSpecial || kind.isGoal))
        return kind.isSpecial ? Move::SPECIAL : Move::GOAL_TRIPLE;
    // It has to be taken some time, and there is still room to dig afterwards.
    if (kind.isGoal && free > TRIPLE + 1)
        return Move::START_GOAL;
    // What is left is either a sure triple that is no goal, or a start that may not be finished.
    // With one slot free or none, such a start can fill the tray.
    return isSure ? Move::DIG : free > 1 ? Move::GAMBLE : Move::LOSE;
}

/// Among moves of one kind.
float Merit(const Kind& kind, Move move)
{
    const auto inHand = static_cast<float>(kind.inTray + std::min(Count(kind.seen), kind.missing()));
    // The tray outweighs the cover in a finishing move: two in the tray give 200 and one gives
    // 100, before cover is added.
    return kind.cover() + (move == Move::FINISH_TRIPLE ? 100 * kind.inTray : 10 * inHand);
}

} // namespace

Item* ToWin(const Level& level, const Duds& duds)
{
    if (level.goals().IsComplete())
        return nullptr;
    const View view = Look(level, duds);
    std::pair best{Move::NONE, 0.f};
    Item* choice = nullptr;
    for (const auto& [id, kind] : view.kinds) {
        const Move move = Classify(kind, view.free);
        // Pairs compare the move first and the merit second, so merit decides only between equal
        // moves. On a full tie the kind that comes first by id stays.
        if (const std::pair rank{move, Merit(kind, move)}; move != Move::NONE && rank > best) {
            best = rank;
            choice = kind.seen.front().item;
        }
    }
    // Anything but a sure thing can wait for what is still in the air.
    const bool isMoving = std::ranges::any_of(level.board().items(), &Item::animating);
    return best.first <= Move::GAMBLE && isMoving ? nullptr : choice;
}

Item* ToUncover(const Level& level, const ItemFilter& isWanted)
{
    std::vector<const Item*> buried;
    for (const Item* item : level.board().items()) {
        if (isWanted(*item) && item->state() == Item::State::IDLE && !Player::Reach(*item))
            buried.push_back(item);
    }
    if (buried.empty())
        return nullptr;
    const View view = Look(level, {});
    // Starting from LOSE and passing over what is no better keeps this from ever giving a move
    // that could fill the tray.
    std::pair best{Move::LOSE, 0.f};
    Item* choice = nullptr;
    for (const auto& [id, kind] : view.kinds) {
        const Move move = Classify(kind, view.free);
        if (move <= Move::LOSE)
            continue;
        for (const Seen& seen : kind.seen) {
            float over = 0;
            for (const Item* under : buried)
                over += Overlap(*seen.item, *under);
            // The sort of move outranks the amount covered: a sure triple over one buried item
            // beats a gamble over three. An item over none of them is not considered.
            if (const std::pair rank{move, over}; over > 0 && rank > best) {
                best = rank;
                choice = seen.item;
            }
        }
    }
    return choice;
}

Item* ToFillTray(const Level& level, const Duds& duds)
{
    const View view = Look(level, duds);
    for (const auto& [id, kind] : view.kinds) {
        // Passes over a kind with two in the tray, whose next pick would complete a triple and
        // free its slots. Special items are passed over as well.
        if (!kind.isSpecial && kind.missing() > 1 && !kind.seen.empty())
            return kind.seen.front().item;
    }
    return nullptr;
}

} // namespace rummage::Strategies
