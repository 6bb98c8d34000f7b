/*
 * Hides a list of items in a box and, on Open, adds them to the board and throws them out from
 * where the box stands. Create makes the box from one catalogue record and hands it its contents;
 * Serialize and Deserialize carry the same list through a save. Open does not clear the list, so
 * it must be called only once per box.
 */
#include "level/specials/MysteryBox.h"

#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/values/Random.h"
#include "level/board/Board.h"
#include "level/items/ItemManager.h"

namespace rummage {
namespace {

/// Every box has the look of this one.
constexpr std::string_view TEMPLATE_ID = "mysteryBox1";
/// Steeply up, and from the tray toward the board.
constexpr Vec3 POP_DIRECTION{0, 0.9284767f, 0.37139067f};
constexpr float POP_SPEED_MIN = 17.5f;
constexpr float POP_SPEED_MAX = 35;
constexpr int POP_SPREAD = 20;
constexpr float POP_SCALE_DURATION = 0.25f;
constexpr float TRAIL_DURATION = 0.5f;

} // namespace

Item* MysteryBox::Create(ItemContainer container, Board& board, const Contents& items)
{
    const ItemProperties* record = ItemManager::instance().GetProperties(TEMPLATE_ID);
    if (!record) {
        Log::Error("[MysteryBox] The catalogue has no item \"{}\"", TEMPLATE_ID);
        return nullptr;
    }
    // A copy, so that the container's id does not end up in the shared catalogue record.
    ItemProperties properties = *record;
    properties.id = JSONUtils::EnumToKey(container);
    Item& item = Item::Create(board, properties);
    item.object().Get<MysteryBox>()->m_items = items;
    return &item;
}

std::vector<Item*> MysteryBox::Open()
{
    const Item& box = *object().Get<Item>();
    VisualEffectManager::Play("mysteryBoxCollect", object().position());
    SoundEffectManager::Play("mysteryBoxCollect");
    box.body().setComponentEnabled(false);

    std::vector<Item*> released;
    for (const ItemGenerationParams& params : m_items) {
        // An item that the board does not add is skipped, so the answer can be shorter than the
        // list.
        if (Item* item = box.board()->AddItem(params, ItemPlacement::RANDOM)) {
            PopItem(*item);
            released.push_back(item);
        }
    }
    OnOpened.Raise(*this);
    return released;
}

void MysteryBox::PopItem(Item& item) const
{
    constexpr Vec3 HALF_UP{0, 0.5f, 0};
    // Half a unit up in the world plus half a unit along the box's own up: an upright box gives 1
    // above its position, an upside-down one gives 0.
    item.object().setPosition(object().position() + HALF_UP + object().rotation() * HALF_UP);

    const float speed = Random::shared().Range(POP_SPEED_MIN, POP_SPEED_MAX);
    const auto yaw = static_cast<float>(Random::shared().Range(-POP_SPREAD, POP_SPREAD));
    // The yaw turns the throw about the vertical by at most 20 degrees, so the upward share stays
    // the same: about 32.5 of a speed of 35.
    item.Launch(FromEuler({0, yaw, 0}) * POP_DIRECTION * speed, true, POP_SCALE_DURATION);

    // The item keeps the time, for the box is gone by then.
    if (const Ref<VisualEffect> trail = VisualEffectManager::Play("mysteryBoxTrail", item.object()))
        item.After(TRAIL_DURATION, [trail] {
            if (trail)
                trail->Stop();
        });
}

Json MysteryBox::Serialize() const
{
    return Json::Object({{"items", WriteContents()}});
}

void MysteryBox::Deserialize(const Json& json)
{
    m_items = ReadContents(json["items"]);
}

} // namespace rummage
