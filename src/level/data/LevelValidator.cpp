/*
 * Walks one level's goals and board, tallies what they hold, then judges the tallies, the shape,
 * the chest, the tutorials and the other difficulty. Validate makes an Inspection whose Run calls
 * the checks in a fixed order: CheckGoals and CheckBoard feed the per-id, per-type and
 * per-container sums through CheckEntry, and the later checks read them. Findings pass through
 * AddIf, which filters by severity and falls silent once the inspection is stopped. IsValid is the
 * quick form, which asks for errors alone and stops at the first.
 */
#include "level/data/LevelValidator.h"

#include "config/Config.h"
#include "level/board/shapes/ShapeManager.h"
#include "level/data/LevelManager.h"
#include "level/items/ItemManager.h"
#include "level/specials/TreasureChest.h"
#include "level/tutorials/TutorialProperties.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace rummage::LevelValidator {

namespace {

using Severity = ValidationIssue::Severity;
using enum ValidationIssue::Severity;

constexpr std::string_view SMALL_CHEST_KEY = TreasureChest::KEY_ITEM_IDS[0];

// The maximum is inclusive: 21 clocks pass, 22 give a warning. Goals and board are counted
// together.
struct TypeLimit {
    ItemType type;
    std::string_view name;
    int maximum;
};

constexpr TypeLimit MAX_PER_TYPE[] = {
    {ItemType::CLOCK, "Clock", 21},
    {ItemType::LIGHTNING_BOLT, "Lightning Bolt", 51},
    {ItemType::ENLARGER, "Enlarger", 30},
};

/// How the messages name one of a level's two lists.
struct ListNames {
    std::string_view list;
    std::string_view entry;
};

constexpr ListNames GOALS{"goals", "Goal"};
constexpr ListNames BOARD{"board", "Board"};

bool IsTag(std::string_view id)
{
    return id.starts_with(PRE_TAG);
}

bool IsRandom(std::string_view id)
{
    return id == RANDOM_ID;
}

// The id member serves as the projection, so one template works for both goal and board entries.
template <class Entry>
bool AnyId(const std::vector<Entry>& entries, bool (*test)(std::string_view))
{
    return std::ranges::any_of(entries, test, &Entry::id);
}

// NORMAL is put in from the start, so a board of clocks alone and a board of clocks and normal
// items compare as equal. What counts is which special types appear.
std::set<ItemType> BoardTypes(const LevelProperties& level)
{
    std::set<ItemType> types{ItemType::NORMAL};
    for (const BoardItemProperties& entry : level.board.items)
        types.insert(ItemManager::instance().GetItemType(entry.id));
    return types;
}

// Unlike BoardTypes and Modifiers, this starts empty and takes in the goals too, so NONE is in the
// set only if some entry lies outside a container.
std::set<ItemContainer> Containers(const LevelProperties& level)
{
    std::set<ItemContainer> containers;
    for (const GoalItemProperties& entry : level.goals.items)
        containers.insert(entry.container);
    for (const BoardItemProperties& entry : level.board.items)
        containers.insert(entry.container);
    return containers;
}

std::set<ItemModifier> Modifiers(const LevelProperties& level)
{
    // Seeded for the same reason as in BoardTypes: having unmodified items or not is no
    // difference.
    std::set<ItemModifier> modifiers{ItemModifier::NONE};
    for (const BoardItemProperties& entry : level.board.items)
        modifiers.insert(entry.modifier);
    return modifiers;
}

/// One pass over one level.
class Inspection {
public:
    Inspection(const LevelProperties& level, const Options& options) : m_level(level), m_options(options) { }

    Report Run()
    {
        // These two must come first. CheckTotals, CheckShape and CheckChest read sums that
        // CheckEntry fills during them, and would find nothing if they ran earlier.
        CheckGoals();
        CheckBoard();
        CheckTotals();
        CheckShape();
        CheckChest();
        AddIf(m_level.ease > m_level.superEase, INFO, "Ease threshold larger than Super Ease");

        const bool isInCatalogue = m_options.mode == LevelMode::STANDARD && m_options.index >= 1;
        // The tutorial and counterpart checks give no errors, so they are skipped when only errors
        // are wanted. That also spares loading the tutorials and the other difficulty's level.
        if (isInCatalogue && m_options.minSeverity <= WARNING && !m_isStopped) {
            CheckTutorials();
            CheckCounterpart();
        }
        // An issue of any recorded severity makes the report invalid, even a mere INFO. The stop
        // flag is asked as well because CheckChest can stop the run on a warning that the minimum
        // severity keeps out of the list.
        return {m_issues, m_issues.empty() && !m_isStopped};
    }

private:
    // The single gate for findings. After a stop the checks still run but add nothing, so the
    // arguments are evaluated even when no issue results and must be valid in either case.
    template <class... Args>
    void AddIf(bool isFound, Severity severity, fmt::format_string<Args...> format, Args&&... args)
    {
        if (!isFound || m_isStopped)
            return;
        if (severity >= m_options.minSeverity)
            m_issues.push_back({severity, fmt::vformat(format, fmt::make_format_args(args...))});
        if (severity == ERROR)
            Stop();
    }

    // Has an effect only with breakOnError; otherwise the flag stays false and the inspection goes
    // on to collect everything.
    void Stop() { m_isStopped = m_options.breakOnError; }

    void CheckGoals()
    {
        const auto& goals = m_level.goals.items;
        AddIf(goals.empty(), ERROR, "Empty goals");
        AddIf(std::ssize(goals) > GoalsProperties::MAX_SIZE, ERROR, "Too many items in goals");

        std::set<std::string_view> seen;
        // The test itself fills the set: insert answers false in its second member when the id was
        // there before. Random entries are exempt, while a repeated tag counts as a duplicate. The
        // views point into the level's own strings, which outlive the set.
        const auto isRepeat = [&](const auto& goal) { return !IsRandom(goal.id) && !seen.insert(goal.id).second; };
        AddIf(std::ranges::any_of(goals, isRepeat), INFO, "Goals contain duplicate items or tags");

        for (const GoalItemProperties& goal : goals) {
            AddIf(m_items.IsSpecialItem(goal.id), ERROR, "Special item in goals: '{0}'", goal.id);
            // A goal is recast as a board entry so that both lists share one check. Goals have no
            // modifier, hence NONE.
            CheckEntry({goal.id, goal.count, goal.container, ItemModifier::NONE, goal.shape}, GOALS);
        }
        AddIf(AnyId(goals, IsRandom), INFO, "Goals contain random item (deprecated)");
        AddIf(AnyId(goals, IsTag), INFO, "Goals contain tag group (deprecated)");
    }

    void CheckBoard()
    {
        const auto& board = m_level.board.items;
        for (const BoardItemProperties& entry : board) {
            AddIf(
                m_items.GetItemType(entry.id) == ItemType::RESERVED, ERROR, "Reserved item in board: '{0}'", entry.id);
            CheckEntry(entry, BOARD);
            // Judged entry by entry, unlike the sums in CheckTotals: two random entries of 2 and 4
            // make 6 together, yet both are errors.
            AddIf((IsRandom(entry.id) || IsTag(entry.id)) && entry.count % 3 != 0, ERROR,
                "Random/Tag item counts must be multiples of 3 ('{0}')", entry.id);
        }
        AddIf(AnyId(board, IsRandom), INFO, "Board contains random item (deprecated)");
        AddIf(AnyId(board, IsTag), INFO, "Board contains tag group (deprecated)");
    }

    /// What goals and board have in common. It also adds the entry to the totals.
    void CheckEntry(const BoardItemProperties& entry, const ListNames& names)
    {
        const std::string& id = entry.id;
        if (IsTag(id)) {
            // Drops the one-character prefix, since the catalogue lists tags without it.
            const std::string tag = id.substr(1);
            AddIf(!m_items.propertiesByTags().contains(tag), ERROR, "Undefined tag in {1}: '{0}'", tag, names.list);
        } else if (const ItemProperties* item = m_items.GetProperties(id)) {
            // Reached by catalogue items alone, so tags and random entries do not count towards
            // the limits per type.
            m_perType[item->type] += entry.count;
            // The index counts from 0 and minimumLevel from 1. At index 9 the level is number 10,
            // so an item with minimum 10 passes and one with 11 is reported. The sum is made in 64
            // bits so that the largest index cannot overflow.
            AddIf(int64_t{m_options.index} + 1 < item->minimumLevel, INFO,
                "{2} item '{0}' requires a higher level ({1})", id, item->minimumLevel, names.entry);
        } else {
            AddIf(!IsRandom(id), ERROR, "Undefined item in {1}: '{0}'", id, names.list);
        }

        if (m_level.hasShape()) {
            // Areas count from 1, so the area count itself is still allowed: with two areas, 2
            // passes and 3 is an error. Area 0 means any and passes here and in the branch without
            // a shape.
            AddIf(entry.shape > ShapeManager::instance().GetAreaCount(m_level.shapeId()), ERROR,
                "{2} item '{0}' assigned to an unsupported shape area (#{1})", id, entry.shape, names.entry);
        } else {
            AddIf(entry.shape >= 1, ERROR, "{1} item '{0}' is assigned to an area but no shape is defined", id,
                names.entry);
        }
        AddIf(entry.count < 0, ERROR, "{1} item '{0}' has a negative count", id, names.entry);

        // This must precede the addition below, because operator[] creates the id and it would
        // then never be listed in m_ids.
        if (!m_perId.contains(id))
            m_ids.push_back(id);
        m_perId[id] += entry.count;
        m_perContainer[entry.container] += entry.count;
        m_total += entry.count;
    }

    // Judges goals and board as one pile, because an id may be split between them.
    void CheckTotals()
    {
        AddIf(m_total > BoardProperties::MAX_ITEMS, ERROR, "Too many items: {0} defined, maximum is {1}.", m_total,
            BoardProperties::MAX_ITEMS);

        std::string uneven;
        bool isAnyUneven = false;
        for (const std::string& id : m_ids) {
            // A goal of 3 and a board entry of 4 with the same id make 7, which leaves 1 over and
            // is reported; 3 and 6 make 9 and pass. Types that do not match in threes may have any
            // count.
            if (m_perId[id] % 3 != 0 && GetMatch(m_items.GetItemType(id)) == ItemMatch::TRIPLE) {
                uneven += isAnyUneven ? ", " + id : id;
                // A separate flag, since an empty id would leave the text empty although something
                // was found.
                isAnyUneven = true;
            }
        }
        AddIf(isAnyUneven, ERROR, "Item counts not multiples of 3: {0}", uneven);

        for (const auto& [type, name, maximum] : MAX_PER_TYPE)
            AddIf(m_perType[type] > maximum, WARNING, "{0} {1} elements in level. Maximum is {2}.", m_perType[type],
                name, maximum);
    }

    void CheckShape()
    {
        if (!m_level.hasShape())
            return;
        const std::string id = m_level.shapeId();
        const ShapeProperties* shape = ShapeManager::instance().GetProperties(id);
        AddIf(!shape, ERROR, "Undefined shape: '{0}'", id);
        // The pointer is tested again because the inspection goes on after an undefined shape
        // unless breakOnError is set.
        AddIf(shape && shape->type == ShapeType::RESERVED, WARNING, "Level uses reserved shape: '{0}'", id);

        // Depends on the order of ItemContainer: every value from MYSTERY_BOX_1 on is taken for a
        // mystery box, so a container of another kind must be declared before it. Boxes whose
        // counts sum to 0 are let through.
        const auto isFilledBox
            = [](const auto& total) { return total.first >= ItemContainer::MYSTERY_BOX_1 && total.second > 0; };
        AddIf(std::ranges::any_of(m_perContainer, isFilledBox), ERROR,
            "Levels with shapes may not contain mystery boxes");
    }

    // Compares the items placed in small chests with the keys on the board. A chest counts only if
    // it holds something.
    void CheckChest()
    {
        const bool hasChest = m_perContainer[ItemContainer::SMALL_CHEST] > 0;
        bool listsKey = false;
        bool hasReachableKey = false;
        for (const BoardItemProperties& entry : m_level.board.items) {
            if (entry.id == SMALL_CHEST_KEY) {
                listsKey = true;
                // A key inside a small chest does not help to open it, so at least one must lie
                // elsewhere.
                hasReachableKey |= entry.count > 0 && entry.container != ItemContainer::SMALL_CHEST;
            }
        }
        AddIf(hasChest && !hasReachableKey, ERROR, "Small chest requires key item '{0}'", SMALL_CHEST_KEY);

        // With a chest, a second key of any kind is too many, counted over goals and board.
        // Without one, the mere listing of the chest's key is enough, even with count 0.
        if (hasChest ? m_perType[ItemType::KEY] > 1 : listsKey) {
            AddIf(true, WARNING, "Redundant small chest key");
            // Stops although this is just a warning. IsValid therefore rejects such a level, even
            // though its minimum severity keeps the warning out of the issues.
            Stop();
        }
    }

    void CheckTutorials()
    {
        if (!Config::instance().GetValue("tutorials.inGameEnabled", false))
            return;
        for (const TutorialProperties& tutorial : TutorialProperties::LoadAll()) {
            if (!tutorial.injectConditions)
                continue;
            // For a tutorial at index 12, level 12 must have the element and level 11 must not.
            // Level 13 may do either. Both sides use the same count, so nothing is added to the
            // index here.
            const bool hasElement = tutorial.CheckInjectConditions(m_level);
            AddIf(!hasElement && m_options.index == tutorial.level(), WARNING,
                "Element missing from tutorial level: '{0}'", tutorial.id);
            AddIf(hasElement && m_options.index < tutorial.level(), WARNING,
                "Element appears before tutorial shown: '{0}'", tutorial.id);
        }
    }

    void CheckCounterpart()
    {
        const bool isEasy = m_options.difficulty == LevelDifficulty::EASY;
        const auto other = LevelManager::instance().GetProperties(
            m_options.index, isEasy ? LevelDifficulty::NORMAL : LevelDifficulty::EASY, true);
        // A level without a counterpart has nothing to be compared with, which is no issue.
        if (!other)
            return;

        AddIf(m_level.duration != other->duration, WARNING, "Easy/normal duration mismatch");
        AddIf(m_level.badge != other->badge, WARNING, "Easy/normal badge mismatch");
        AddIf(m_level.shape && m_level.shapeId() != other->shapeId(), WARNING, "Easy/normal shape mismatch");
        AddIf(m_level.goals != other->goals, WARNING, "Easy/normal goals mismatch");
        AddIf(!BoardProperties::SameIDs(m_level.board, other->board), INFO, "Easy/normal board item IDs mismatch");
        // The next two checks are a pair: an ease above 0 calls for content that differs, an ease
        // of 0 for content that is the same. The value is read from the other level, whichever
        // difficulty is being inspected.
        AddIf(other->ease > 0 && m_level == *other, WARNING, "Easy/normal content is identical but ease is not 0");
        AddIf(other->ease == 0 && m_level != *other, INFO, "Easy/normal content is different but ease is 0");
        AddIf(m_level.complexity != other->complexity, INFO, "Easy/normal complexity mismatch");
        // Different ids alone are an INFO above; it becomes a warning here when they also bring in
        // or leave out a special type.
        AddIf(BoardTypes(m_level) != BoardTypes(*other), WARNING, "Easy/normal special element type mismatch");
        AddIf(Containers(m_level) != Containers(*other), WARNING, "Easy/normal container type mismatch");
        AddIf(Modifiers(m_level) != Modifiers(*other), WARNING, "Easy/normal modifier type mismatch");
    }

    // Both are references, so an Inspection must not outlive the arguments of Validate.
    const LevelProperties& m_level;
    const Options& m_options;
    const ItemManager& m_items = ItemManager::instance();

    std::vector<ValidationIssue> m_issues;
    bool m_isStopped = false;

    /// In order of first appearance.
    std::vector<std::string> m_ids;
    // The sums are 64 bits wide because counts come unclamped from the document, and a few huge
    // ones would overflow an int.
    std::map<std::string, int64_t> m_perId;
    std::map<ItemType, int64_t> m_perType;
    std::map<ItemContainer, int64_t> m_perContainer;
    int64_t m_total = 0;
};

} // namespace

Report Validate(const LevelProperties& level, const Options& options)
{
    // The sums are never reset, so each call needs an Inspection of its own.
    return Inspection(level, options).Run();
}

bool IsValid(const LevelProperties& level)
{
    return Validate(level, {.breakOnError = true, .minSeverity = ERROR}).isValid;
}

} // namespace rummage::LevelValidator
