/*
 * Waits for a pause in play, then picks three alike and outlines them in turn. Collected items and
 * used boosters restart the wait through StartActivationTimer, which also takes down the hint
 * being shown. ShowHint is the coroutine that waits, chooses, outlines and clears away. The
 * outlines are copies beside the originals, and LateUpdate keeps them in step. The chosen items
 * are remembered after the hint ends, so the same three are offered again while all of them remain
 * valid.
 */
#include "level/boosters/AutoHint.h"

#include "config/Config.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/ModelRenderer.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/boosters/BoosterTargets.h"
#include "level/boosters/FreezeTime.h"
#include "level/boosters/Magnet.h"
#include "level/boosters/Shuffle.h"
#include "level/boosters/Undo.h"
#include "level/collector/CollectiblesCollector.h"
#include "level/collector/Collector.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

namespace rummage {

using namespace BoosterTargets;

namespace {

constexpr int SET_SIZE = Collector::ITEMS_PER_MATCH;
constexpr float CAST_HEIGHT = 8;
constexpr float CAST_LENGTH = 20;

int LevelNumber()
{
    return Profile::instance().progress().savedLevel + 1;
}

} // namespace

void AutoHint::Init(Level& level)
{
    m_level = level;
}

void AutoHint::Reset()
{
    StopAllCoroutines();
    DeactivateItems();
    // Unlike a restart of the timer, this also forgets the three that were chosen.
    m_lastSelectedItems.clear();
}

void AutoHint::OnEnable()
{
    // This event passes the collector as well, so a lambda drops it to fit the handler.
    Collector::OnAdded.Subscribe(this, [this](Collector&, Item& item) { OnItemCollected(item); });
    CollectiblesCollector::OnCollectStarted.Subscribe(this, &AutoHint::OnItemCollected);
    Undo::OnUsed.Subscribe(this, &AutoHint::StartActivationTimer);
    FreezeTime::OnUsed.Subscribe(this, &AutoHint::StartActivationTimer);
    Magnet::OnUsed.Subscribe(this, &AutoHint::StartActivationTimer);
    Shuffle::OnUsed.Subscribe(this, [this] {
        // Without this the same three would be offered again, wherever the shuffle has put them.
        m_lastSelectedItems.clear();
        StartActivationTimer();
    });
}

void AutoHint::OnDisable()
{
    // Must name the same events that OnEnable subscribes to.
    for (EventBase* event :
        std::initializer_list<EventBase*>{&Collector::OnAdded, &CollectiblesCollector::OnCollectStarted, &Undo::OnUsed,
            &FreezeTime::OnUsed, &Magnet::OnUsed, &Shuffle::OnUsed})
        event->Unsubscribe(this);
}

void AutoHint::OnItemCollected(Item& item)
{
    // With one gone, fewer than three are left, so the next hint makes a fresh choice.
    std::erase(m_lastSelectedItems, Ref(item));
    StartActivationTimer();
}

void AutoHint::StartActivationTimer()
{
    const Config& config = Config::instance();
    if (!m_level || !config.GetValue("game.autoHint.enabled", false)
        || LevelNumber() < config.GetValue("game.autoHint.minimumLevel", 0)
        || !Profile::instance().settings().general.hints)
        return;
    DeactivateItems();
    // Stopping the old coroutine leaves a single wait running, however quickly the moves follow
    // each other.
    StopAllCoroutines();
    StartCoroutine(ShowHint(config.GetValue("game.autoHint.delay", 0.f)));
}

Coroutine AutoHint::ShowHint(float delay)
{
    co_await WaitSeconds(delay);
    if (!TrySelectItems())
        co_return;
    // A copy, because OnItemCollected may erase from the member list while this loop is suspended.
    const std::vector<Ref<Item>> items = m_lastSelectedItems;
    for (const Ref<Item>& item : items) {
        // Each item is checked again just before its turn, since it may have been picked during
        // the wait. One failure ends the whole hint.
        if (!TryHighlightItem(item)) {
            DeactivateItems();
            co_return;
        }
        co_await WaitSeconds(INTERVAL_BETWEEN_ITEMS);
    }
    // The outlines appear at 0, 0.15 and 0.3 seconds, and all vanish together 1.65 seconds after
    // the first.
    co_await WaitSeconds(HIGHLIGHT_DURATION);
    DeactivateItems();
}

bool AutoHint::TrySelectItems()
{
    if (!m_level->CanShowAutoHint())
        return false;
    const Items items = GetItemsToActivate();
    if (items.size() != SET_SIZE)
        return false;
    m_lastSelectedItems.assign(items.begin(), items.end());
    OnActivated.Raise(items);
    return true;
}

bool AutoHint::TryHighlightItem(const Ref<Item>& item)
{
    if (!Includes(Matchable(m_level->board()), item.get()))
        return false;
    // The copy shares the item's parent, so Follow can carry local transforms straight over.
    Object& copy = item->object().parent()->AddChild("Hint");
    copy.Add<ModelRenderer>(item->object().Get<ModelRenderer>()->model()).look.outline = true;
    m_hintItems.push_back({item, copy});
    // Placed at once, so that it does not wait for the next LateUpdate to reach its item.
    m_hintItems.back().Follow();
    return true;
}

void AutoHint::DeactivateItems()
{
    for (const HintItem& hint : std::exchange(m_hintItems, {})) {
        // The copy may already have gone, for instance together with its parent.
        if (hint.copy)
            hint.copy->Destroy();
    }
}

void AutoHint::LateUpdate()
{
    for (const HintItem& hint : m_hintItems)
        hint.Follow();
}

void AutoHint::HintItem::Follow() const
{
    if (!origItem || !copy)
        return;
    copy->setLocalPosition(origItem->object().localPosition());
    copy->setLocalRotation(origItem->object().localRotation());
    copy->setLocalScale(origItem->object().localScale() * ITEMS_SCALE);
}

AutoHint::Items AutoHint::GetItemsToActivate() const
{
    const Items valid = Matchable(m_level->board());
    Items last;
    for (const Ref<Item>& item : m_lastSelectedItems) {
        if (Includes(valid, item.get()))
            last.push_back(item.get());
    }
    if (last.size() == SET_SIZE)
        return last;

    const Items pool = ChoosePool(valid);
    if (pool.empty())
        return {};
    Items onTop = pool;
    std::erase_if(onTop, [](const Item* item) { return !IsTopItem(*item); });

    // Of the kinds with three in plain sight, the bulkiest.
    Items best;
    float bestVolume = -1;
    for (const Item* item : onTop) {
        const Items group = WithId(onTop, item->id());
        // Volume is read from the first of the kind in the pool, so all its members compare equal
        // and the strict test below accepts a kind only once.
        const float volume = WithId(pool, item->id()).front()->GetVolumeFactor();
        if (group.size() >= SET_SIZE && volume > bestVolume) {
            best = group;
            bestVolume = volume;
        }
    }
    // With no such kind, take the kind of the highest item, but its lowest three.
    if (best.empty())
        best = LowestFirst(WithId(pool, HighestFirst(pool).front()->id()));
    // Matchable counts a kind before it filters, so fewer than three may be left; then there is no
    // hint.
    return best.size() >= SET_SIZE ? First(best, SET_SIZE) : Items();
}

AutoHint::Items AutoHint::ChoosePool(const Items& valid) const
{
    Items goalItems, others;
    // The test goes by id, so a kind is never split between the two lists.
    for (Item* item : valid)
        (m_level->goals().Contains(item->id(), false) ? goalItems : others).push_back(item);

    const Config& config = Config::instance();
    // The limit is exclusive: a maximum of 20 hints at goals up to level 19.
    const bool hintsGoals = config.GetValue("game.autoHint.hintGoalItemsEnabled", false)
        && LevelNumber() < config.GetValue("game.autoHint.hintGoalItemsMaxLevel", 0);
    // Goal items also serve when nothing else is left. If goals are wanted and none are valid, the
    // pool is empty and no hint follows.
    return hintsGoals || others.empty() ? goalItems : others;
}

bool AutoHint::IsTopItem(const Item& item)
{
    const float radius
        = Config::instance().GetValue("game.selectionAssist.sphereCastRadius", 0.f) * SELECTION_RADIUS_FACTOR;
    const Ray down{item.object().position() + Vec3(0, CAST_HEIGHT, 0), {0, -1, 0}};
    // A sphere falls from 8 above the item, and the item counts as on top only if it is hit first.
    // Only the item layer is tested, so those in flight do not cover it.
    const auto hit = Physics::SphereCast(down, radius, CAST_LENGTH, Layers::ITEM);
    return hit && hit->collider->object().GetInParents<Item>() == &item;
}

} // namespace rummage
