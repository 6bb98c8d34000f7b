/*
 * Fills a walled area with items, keeps the list of them and puts strays back. SetGameArea fits
 * the walls and derives the generation bounds from them. PlaceItem draws its positions from those
 * bounds, so the area must be set before Load. Load turns a BoardPlan into loose items, boxes and
 * a filled chest, while Deserialize rebuilds them from a save. While the board is enabled, an
 * item's destroy event takes it off the list, and FixedUpdate looks regularly for items that have
 * left the walls.
 */
#include "level/board/Board.h"

#include "app/audio/SoundEffectManager.h"
#include "config/Config.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "engine/world/Camera.h"
#include "level/board/BoardHooks.h"
#include "level/board/Floor.h"
#include "level/board/Walls.h"
#include "level/board/shapes/Shape.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemParts.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float BOUNDS_PADDING = 0.25f;
constexpr float ITEM_BOUNDS_CHECK_INTERVAL = 0.5f;
constexpr float LOWEST_START = 2;
constexpr float HIGHEST_START = 6;
constexpr float FLOOR_START = 0.6f;

// The bounds that SetGameArea makes reach from 2 to 6, so BOTTOM starts at 2, TOP at 6 and RANDOM
// in between. FLOOR ignores them and starts at 0.6.
float StartHeight(ItemPlacement placement, const Bounds& bounds)
{
    switch (placement) {
    case ItemPlacement::RANDOM: return Random::shared().Range(bounds.min.y, bounds.max.y);
    case ItemPlacement::BOTTOM: return bounds.min.y;
    case ItemPlacement::TOP: return bounds.max.y;
    case ItemPlacement::FLOOR: return FLOOR_START;
    }
    return 0;
}

} // namespace

void Board::Init()
{
    m_itemContainer = Bind("Items");
    m_walls = Bind<Walls>("Walls");
    m_floor = Bind<Floor>("Floor");
    m_tray = Bind<Collider>("Tray");
    m_floor->Refresh();
    // The chest is looked up last because its Init is handed the board, whose walls, floor and
    // tray are bound by then.
    m_treasureChest = object().GetInChildren<BoardChest>();
    if (m_treasureChest)
        m_treasureChest->Init(*this);
}

void Board::OnEnable()
{
    Item::OnDestoryed.Subscribe(this, &Board::RemoveItem);
}

void Board::OnDisable()
{
    Item::OnDestoryed.Unsubscribe(this);
}

void Board::SetGameArea(const Rect& area)
{
    // A copy, not a reference: the walls' own bounds change in the next step, and the old size is
    // compared further down.
    const Bounds before = bounds();
    m_walls->MatchScreenSpaceArea(area);

    const Vec3 lowerEdge = Camera::main()->ScreenPointToGround(area.PointAt({0.5f, 0}));
    // The tray moves inward by half its depth, so that its near side and not its middle lies on
    // the edge. A tray 2 deep moves by 1. Its far edge may only be read after this.
    m_tray->object().setPosition(lowerEdge + Vec3(0, 0, m_tray->bounds().size().z / 2));
    const float trayEdge = m_tray->bounds().max.z;
    m_walls->GuardTray(trayEdge);
    m_floor->Fit(bounds(), trayEdge);

    m_generationBounds = {{bounds().min.x + BOUNDS_PADDING, LOWEST_START, trayEdge + BOUNDS_PADDING},
        {bounds().max.x - BOUNDS_PADDING, HIGHEST_START, bounds().max.z - BOUNDS_PADDING}};
    // Compares the diagonals. A smaller area can leave items outside, so the whole heap is dropped
    // anew; otherwise the items stay where they are.
    if (glm::length(bounds().size()) < glm::length(before.size())) {
        for (Item* item : items())
            PlaceItem(*item, ItemPlacement::RANDOM);
    }
}

float Board::itemScale()
{
    return std::clamp(Config::instance().GetValue("game.itemScale", 1.f), 0.25f, LARGEST_ITEM_SCALE);
}

void Board::Load(const BoardRecipe& recipe, Shape* shape)
{
    if (m_treasureChest) {
        m_treasureChest->Reset();
        // Keeps x and z of the centre and puts the chest at height 0.
        m_treasureChest->object().setPosition(bounds().center() * Vec3(1, 0, 1));
    }
    Clear();
    m_itemContainer->setLocalScale(itemScale());

    const BoardPlan plan = BoardPlan::Make(recipe, bounds().floorArea());
    m_sizeFactor = plan.sizeFactor;
    for (const auto& [container, items] : plan.items) {
        if (container == ItemContainer::NONE)
            CreateLooseItems(items, shape);
        else if (!items.empty())
            FillContainer(container, items);
    }
    m_floor->Refresh();
}

// Only makes the item. Callers place and list it, and must bear a null when the list is full or
// the id is unknown.
Item* Board::CreateItem(const ItemGenerationParams& params)
{
    // Only absurd remote multipliers ask for more, and the physics would take seconds for a frame of them.
    if (std::ssize(m_items) >= 2 * MAX_ITEMS)
        return nullptr;
    const ItemManager& catalogue = ItemManager::instance();
    if (const ItemProperties* properties = catalogue.GetProperties(catalogue.ResolveID(params.id)))
        return &Item::Create(*this, *properties, params.modifier);
    Log::Warning("[Board] The catalogue has no item \"{}\"", params.id);
    return nullptr;
}

void Board::CreateLooseItems(const std::vector<PlannedItem>& items, Shape* shape)
{
    for (const PlannedItem& planned : items) {
        Item* item = CreateItem(planned.params);
        if (!item)
            continue;
        PlaceItem(*item, planned.placement);
        if (shape && shape->loaded()) {
            // The shape decides x and z only. The height stays the one PlaceItem chose, so
            // assisted items still start at the top or bottom.
            const Vec3 point = shape->GetPoint(planned.shape, m_generationBounds);
            item->object().setPosition({point.x, item->object().position().y, point.z});
        }
        m_items.push_back(item);
    }
}

void Board::FillContainer(ItemContainer container, const std::vector<PlannedItem>& items)
{
    // Only id and modifier go into a container; area and placement mean nothing for a hidden item.
    std::vector<ItemGenerationParams> hidden;
    for (const PlannedItem& item : items)
        hidden.push_back(item.params);

    if (container == ItemContainer::SMALL_CHEST) {
        m_treasureChest->Load(hidden);
    } else if (Item* box = BoardHooks::createMysteryBox(container, *this, hidden)) {
        PlaceItem(*box, ItemPlacement::RANDOM);
        m_items.push_back(box);
    }
}

void Board::PlaceItem(Item& item, ItemPlacement placement) const
{
    Random& random = Random::shared();
    const auto& [min, max] = m_generationBounds;
    const float height = StartHeight(placement, m_generationBounds);
    item.object().setPosition({random.Range(min.x, max.x), height, random.Range(min.z, max.z)});
    item.object().setRotation(random.Rotation());
    // An item put back from a fall would otherwise keep its speed and could shoot off again.
    item.body().setVelocity(Vec3(0));
}

void Board::Clear()
{
    // The loop runs over the copy that items() makes, so RemoveItem may shorten m_items while
    // objects are destroyed. DestroyChildren then takes whatever else hangs in the container.
    for (Item* item : items())
        item->object().Destroy();
    m_itemContainer->DestroyChildren();
    m_items.clear();
}

int Board::Fitting(int wanted) const
{
    constexpr int ALWAYS_FITTING = 3;
    // With one place left, 5 wanted items give 3, which takes the board over its cap; with ten
    // left they give 5. A wish for 2 gives 2 even on a full board.
    return std::min(wanted, std::max(MAX_ITEMS - count(), ALWAYS_FITTING));
}

Item* Board::AddItem(const ItemGenerationParams& params, ItemPlacement placement)
{
    Item* item = CreateItem(params);
    if (item) {
        PlaceItem(*item, placement);
        AddItem(*item);
    }
    return item;
}

Item& Board::AddItem(Item& item)
{
    if (item.object().parent() != m_itemContainer.get())
        item.object().SetParent(*m_itemContainer, true);
    item.setBoard(*this);
    m_items.push_back(item);
    // Raised after the item is listed, so listeners already find it in items() and in count().
    OnItemAdded.Raise(item);
    return item;
}

void Board::RemoveItem(Item& item)
{
    std::erase(m_items, Ref(item));
}

std::vector<Item*> Board::items() const
{
    std::vector<Item*> items;
    for (const Ref<Item>& item : m_items) {
        // A listed reference may be empty, or its object already on the way out. Both are passed
        // over here but stay in m_items.
        if (item && !item->object().isDestroyed())
            items.push_back(item.get());
    }
    return items;
}

bool Board::Contains(const Item& item) const
{
    // Compares the object itself, not its id, and unlike items() does not leave out one that is
    // being destroyed.
    return std::ranges::any_of(m_items, [&](const Ref<Item>& listed) { return listed.get() == &item; });
}

int Board::count() const
{
    int count = 0;
    for (const Item* item : items())
        count += item->container() ? item->container()->count() : 1;
    return count;
}

BoardChest* Board::treasureChest() const
{
    return m_treasureChest.get();
}

const Bounds& Board::bounds() const
{
    return m_walls->bounds();
}

void Board::Shuffle(std::span<const BoardGoal> goals, float assistFactor)
{
    SoundEffectManager::Play("shuffle");

    // How many items of each id are to come down on top. Shares are rounded up: a goal of 9 at a
    // factor of 0.3 gives 3. An id that is both a goal and special gets both shares.
    std::map<std::string, int64_t> quotas;
    if (assistFactor > 0) {
        for (const BoardGoal& goal : goals)
            quotas[goal.id] += CeilToInt(goal.total * assistFactor);
        std::map<std::string, int> specials;
        // Adds 1 for a special item and 0 for a plain one, so plain ids get no quota from this.
        for (const Item* item : items())
            specials[item->id()] += IsSpecial(item->type());
        for (const auto& [id, count] : specials)
            quotas[id] += CeilToInt(count * assistFactor);
    }
    // Each item uses up one of its id's quota: with 3, the first three listed get true and the
    // rest false. Without assist the quotas start at 0, and every item gets false.
    for (Item* item : items())
        item->Shuffle(quotas[item->id()]-- >= 1);
}

void Board::FixedUpdate()
{
    if (m_items.empty() || Time::unscaledTime() - m_lastItemBoundsCheck < ITEM_BOUNDS_CHECK_INTERVAL)
        return;
    m_lastItemBoundsCheck = Time::unscaledTime();
    CheckItemsAreInBounds();
}

void Board::CheckItemsAreInBounds()
{
    // Only an item wholly outside the walls is thrown back in; one that still overlaps them is
    // left to the physics.
    for (Item* item : items()) {
        // A kinematic one is being moved on purpose, by a booster.
        if (item->isLive() && !item->animating() && !item->body().isKinematic() && !item->bounds().Overlaps(bounds()))
            PlaceItem(*item, ItemPlacement::RANDOM);
    }
}

Json Board::Serialize() const
{
    Json json = Json::Object({{"items", Json::ArrayOf(items(), [](const Item* item) { return item->Serialize(); })}});
    if (Json chest = m_treasureChest ? m_treasureChest->Serialize() : Json(); !chest.isNull())
        json.Set("treasureChest", std::move(chest));
    return json;
}

void Board::Deserialize(const Json& json)
{
    Clear();
    // Items whose id the catalogue no longer has are dropped. The others are made from their saved
    // state, so they are not placed at random.
    for (const Json& saved : json["items"].items()) {
        if (const ItemProperties* properties = ItemManager::instance().GetProperties(saved["id"].asString()))
            m_items.push_back(Item::Create(*this, *properties, saved));
    }
    if (m_treasureChest)
        m_treasureChest->Deserialize(json["treasureChest"]);
}

} // namespace rummage
