/*
 * Turns a recipe into lists of planned items, one list per container. Goal items come first, then
 * those of the features, then the level's own entries, all added to the same plan. Only then can
 * incomplete triples be filled up, because that step counts everything listed so far. The assist
 * runs last and changes no counts: it marks some of the loose items, fillers included, to start at
 * the top or bottom.
 */
#include "level/board/BoardPlan.h"

#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/values/Checked.h"
#include "level/board/Board.h"
#include "level/board/BoardHooks.h"
#include "level/items/ItemManager.h"

#include <algorithm>
#include <cfloat>

namespace rummage {
namespace {

/// Once it is negative the carry doubles with every entry.
constexpr float CARRY_LIMIT = 1e6f;

/// Triples on top of the level's counts, and how many of them one entry takes.
struct ExtraTriples {
    int left = 0;
    int perEntry = 0;
};

bool IsSpecialEntry(const BoardItemProperties& entry)
{
    return ItemManager::instance().IsSpecialItem(entry.id);
}

bool IsCountCanBeManipulated(const BoardItemProperties& entry)
{
    // Only plain, loose entries without a modifier are scaled or given extra triples. The rest
    // keep the count of the level.
    return !IsSpecialEntry(entry) && entry.container == ItemContainer::NONE && entry.modifier == ItemModifier::NONE;
}

int64_t GoalTotal(const BoardRecipe& recipe)
{
    // Summed in 64 bits, so that many large goals cannot overflow.
    int64_t total = 0;
    for (const BoardGoal& goal : recipe.goals)
        total += goal.total;
    return total;
}

// A negative count adds nothing, and one call adds at most MAX_ITEMS.
void Append(std::vector<PlannedItem>& list, const PlannedItem& item, int count)
{
    list.insert(list.end(), std::clamp(count, 0, Board::MAX_ITEMS), item);
}

void AddGoalItems(BoardPlan& plan, const BoardRecipe& recipe)
{
    for (const BoardGoal& goal : recipe.goals) {
        for (const BoardGoal::Share& share : goal.shares)
            Append(plan.items[share.container], {{goal.id}, share.shape}, share.count);
    }
}

void AddFeatureItems(BoardPlan& plan, const BoardRecipe& recipe)
{
    BoardItemRequest request{recipe.badge};
    for (const auto& provider : BoardHooks::itemProviders) {
        if (recipe.isHolidayChallenge && provider.name != "warmUpChallenge")
            continue;
        // One failing feature must not cost the player the board. The ids it had added before the
        // failure stay in the request.
        try {
            provider.value(request);
        } catch (const std::exception& failure) {
            Log::Error("[Board] {} failed to give its items: {}", provider.name, failure.what());
        }
    }
    for (const std::string& id : request.ids)
        plan.items[ItemContainer::NONE].push_back({{id}});
}

float SizeFactor(float floorArea)
{
    const Config& config = Config::instance();
    const float strength = Clamp01(config.GetValue("game.dynamicItemCountFactor", 1.f));
    // Half the default area gives 0.5 at full strength and 0.75 at a strength of 0.5. A larger
    // board gets 1, unless constant density is configured.
    const float factor = (floorArea / BoardPlan::DEFAULT_AREA - 1) * strength + 1;
    return factor < 1 || config.GetValue("game.constantItemDensity", false) ? factor : 1;
}

ExtraTriples ShareOutExtraItems(const BoardRecipe& recipe, int64_t room)
{
    const auto entries = std::ranges::count_if(recipe.items, IsCountCanBeManipulated);
    if (recipe.extraItems < 1 || room < 1 || entries < 1)
        return {};
    // Ten extra items with room for them become 4 triples. Over three entries that is 2 for each
    // at most, so they get 2, 2 and 0. The check above also keeps the division from a zero count
    // of entries.
    const int triples = CeilToInt(std::min<int64_t>(recipe.extraItems, room) / 3.0);
    return {triples, CeilToInt(static_cast<double>(triples) / entries)};
}

void AddEntry(BoardPlan& plan, const BoardItemProperties& entry, int count)
{
    // A placeholder is drawn once for each triple, so that what it gives can be matched.
    const bool isRandom = entry.id == RANDOM_ID || entry.id.starts_with(PRE_TAG);
    count = std::min(count, Board::MAX_ITEMS);
    // A placeholder with a count of 7 is drawn twice and gives 6 items; with a count of 2 it is
    // drawn once and gives 3. Other entries give exactly their count.
    for (int i = 0, draws = isRandom ? std::max(count / 3, 1) : count; i < draws; ++i) {
        const PlannedItem item{{ItemManager::instance().ResolveID(entry.id), entry.modifier}, entry.shape};
        Append(plan.items[entry.container], item, isRandom ? 3 : 1);
    }
}

void AddBoardItems(BoardPlan& plan, const BoardRecipe& recipe)
{
    const int ceiling = std::min(Config::instance().GetValue("game.maxGeneratedItems", 0), Board::MAX_ITEMS);
    // Goals may use up the ceiling by themselves. Room and multiplier are then 0 or less, and
    // every scalable entry falls to a single item.
    const int64_t room = ceiling - GoalTotal(recipe);
    float plain = 0;
    for (const BoardItemProperties& entry : recipe.items)
        plain += IsSpecialEntry(entry) ? 0 : entry.count;
    float multiplier = recipe.countMultiplier;
    // With room for 60 and 120 plain items the multiplier becomes 0.5.
    if (plain > 0 && plain * multiplier > room)
        multiplier = room / plain;

    ExtraTriples extra = ShareOutExtraItems(recipe, room - CeilToInt(multiplier * plain));
    float carry = 0;
    for (const BoardItemProperties& entry : recipe.items) {
        int count = entry.count;
        if (IsCountCanBeManipulated(entry)) {
            const float exact = carry + plan.sizeFactor * multiplier * entry.count;
            // At least one stays, so a small multiplier never removes an entry from the level
            // altogether.
            count = std::max(RoundToInt(exact), 1);
            carry = std::clamp(carry + (exact - count), -CARRY_LIMIT, CARRY_LIMIT);
            const int triples = std::min(extra.left, extra.perEntry);
            extra.left -= triples;
            // Extra triples are added after scaling, so they stay whole threes.
            count = ClampToInt(count + int64_t(3) * triples);
        }
        AddEntry(plan, entry, count);
    }
}

void TopUpToTriples(BoardPlan& plan)
{
    // Keeps the ids in the order they were first met, which a map would sort, so that the fillers
    // are created in that order.
    std::vector<std::string> ids;
    std::map<std::string, int> counts;
    for (const auto& [container, items] : plan.items) {
        for (const PlannedItem& item : items) {
            if (counts[item.params.id]++ == 0)
                ids.push_back(item.params.id);
        }
    }
    for (const std::string& id : ids) {
        // Hidden items count too, but the fillers lie loose: 7 of an id get 2 more, 8 get 1 and 9
        // none.
        if (GetMatch(ItemManager::instance().GetItemType(id)) == ItemMatch::TRIPLE)
            Append(plan.items[ItemContainer::NONE], {{id}}, (3 - counts[id] % 3) % 3);
    }
}

// False as soon as one area has the goal's items only inside containers, since the assist can move
// loose items alone.
bool LiesLooseInEveryArea(const BoardGoal& goal)
{
    return std::ranges::all_of(goal.shares, [&](const BoardGoal::Share& area) {
        return std::ranges::any_of(goal.shares, [&](const BoardGoal::Share& share) {
            return share.shape == area.shape && share.container == ItemContainer::NONE && share.count >= 1;
        });
    });
}

/// How many items of each id the assist places. Every goal that can gets one, whatever is left of the budget.
std::map<std::string, int> AssistQuotas(const BoardRecipe& recipe, float strength)
{
    std::map<std::string, int> quotas;
    int64_t budget = RoundToInt(strength * GoalTotal(recipe));
    for (const BoardGoal& goal : recipe.goals) {
        if (goal.total >= 1 && LiesLooseInEveryArea(goal)) {
            // Goals are served in order. Three goals of 10 at a strength of 0.4 make a budget of
            // 12: the first takes 10, the second 2, and the third still gets 1.
            const int share = std::clamp<int64_t>(budget, 1, goal.total);
            quotas[goal.id] += std::min(share, Board::MAX_ITEMS);
            budget -= share;
        }
    }

    std::vector<std::string> specials;
    for (const BoardItemProperties& entry : recipe.items) {
        if (IsSpecialEntry(entry) && std::ranges::find(specials, entry.id) == specials.end())
            specials.push_back(entry.id);
    }
    // Four kinds of special item at a strength of 0.5 give the first two kinds one item each. Any
    // kinds at all mean at least one is served; with none, the loop does not run.
    const int served = std::max(RoundToInt(strength * Count(specials)), 1);
    for (int i = 0; i < std::min(served, Count(specials)); ++i)
        ++quotas[specials[i]];
    return quotas;
}

void ApplyAssist(BoardPlan& plan, const BoardRecipe& recipe)
{
    const float strength = std::abs(recipe.assistFactor);
    // Without this return, a factor of 0 would still lift one item of each goal, because
    // AssistQuotas gives no less.
    if (strength < 8 * FLT_TRUE_MIN)
        return;
    std::map<std::string, int> quotas = AssistQuotas(recipe, strength);
    for (PlannedItem& item : plan.items[ItemContainer::NONE]) {
        // The first loose items of an id use up its quota, and later ones keep their random
        // height.
        if (quotas[item.params.id]-- >= 1)
            item.placement = recipe.assistFactor > 0 ? ItemPlacement::TOP : ItemPlacement::BOTTOM;
    }
}

} // namespace

void BoardItemRequest::Add(const std::string& id, int count)
{
    ids.insert(ids.end(), std::clamp(count, 0, Board::MAX_ITEMS), id);
}

BoardPlan BoardPlan::Make(const BoardRecipe& recipe, float floorArea)
{
    // The size factor must be in the plan first, as AddBoardItems multiplies by it.
    BoardPlan plan{SizeFactor(floorArea)};
    AddGoalItems(plan, recipe);
    AddFeatureItems(plan, recipe);
    AddBoardItems(plan, recipe);
    TopUpToTriples(plan);
    ApplyAssist(plan, recipe);
    return plan;
}

} // namespace rummage
