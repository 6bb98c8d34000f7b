/*
 * Takes a locked chest from ACTIVE through OPENING to DONE. Load builds the model and binds its
 * keys; a matched KEY item sends its key flying, and a key that has finished turning calls
 * OnKeyAttached, which opens the chest once none remains. Opening throws the items out at once,
 * but the model goes at the next Update. Init must come first, since adding items needs the board.
 */
#include "level/specials/TreasureChest.h"

#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/JSONUtils.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Templates.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "engine/world/ModelRenderer.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/specials/TreasureChestKey.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr const char* KEY_SOUND_EFFECTS[] = {"smallChestKeyOpen"};
constexpr Vec3 VISUAL_OFFSET{0, 0, 0.5f};
constexpr const char* OPEN_VISUAL_EFFECT = "smallChestOpen";
constexpr const char* OPEN_SOUND_EFFECT = "smallChestOpen";

constexpr float RING_HEIGHT = 1.25f;
constexpr float THROW_SPEED = 5;
constexpr float THROW_SCALE_DURATION = 0.25f;

} // namespace

TreasureChest* TreasureChest::Of(const Board& board)
{
    return dynamic_cast<TreasureChest*>(board.treasureChest());
}

void TreasureChest::Init(Board& board)
{
    m_board = board;
    Reset();
}

void TreasureChest::Reset()
{
    m_state = State::INACTIVE;
    RemoveVisual();
}

void TreasureChest::RemoveVisual()
{
    // The model is missing when nothing was loaded before. The keys sit on the model, so their
    // references are dropped with it.
    if (m_visual)
        m_visual->Destroy();
    m_keys.clear();
}

void TreasureChest::Load(Size size, const Contents& items)
{
    Reset();
    // An empty list still clears the old chest and leaves this one inactive.
    if (items.empty())
        return;
    m_size = size;
    m_items = items;
    m_keysAttached = 0;

    m_visual = Templates::Instantiate("Special/smallChest", object());
    m_visual->setLocalPosition(VISUAL_OFFSET);
    // Kept as a value, so bounds() still answers once the model is gone.
    m_bounds = m_visual->GetInChildren<Collider>()->bounds();
    // Nothing may come to rest on it or hide it in shade.
    for (Collider* collider : m_visual->GetAllInChildren<Collider>())
        collider->setFriction(0);
    for (ModelRenderer* renderer : m_visual->GetAllInChildren<ModelRenderer>())
        renderer->look.shadowed = false;

    for (size_t i = 0; i < std::size(KEY_ITEM_IDS); ++i) {
        // The first id binds to "Key0". An id without such an object gets no key, and the chest
        // does not wait for it.
        if (const Ref<TreasureChestKey> key = Bind<TreasureChestKey>(Format("Key{0}", i))) {
            key->Init(KEY_ITEM_IDS[i], KEY_SOUND_EFFECTS, {this, &TreasureChest::OnKeyAttached});
            m_keys.push_back(key);
        }
    }
    m_state = State::ACTIVE;
}

std::vector<std::string> TreasureChest::GetRemainingKeyIDs() const
{
    std::vector<std::string> ids;
    for (const Ref<TreasureChestKey>& key : m_keys) {
        // A key in flight or still turning counts as remaining.
        if (!key->attached())
            ids.push_back(key->id());
    }
    return ids;
}

std::span<const ItemGenerationParams> TreasureChest::hiddenItems() const
{
    // m_items keeps its entries after the chest opens, so the length of 0 is what hides them from
    // callers.
    return std::span(m_items).first(isActive() ? m_items.size() : 0);
}

void TreasureChest::OnEnable()
{
    Level::OnMatch.Subscribe(this, [this](Level&, const Level::Items& items) {
        if (isActive() && !items.empty())
            OnMatch(*items.front());
    });
}

void TreasureChest::OnDisable()
{
    Level::OnMatch.Unsubscribe(this);
}

void TreasureChest::OnMatch(Item& item)
{
    TreasureChestKey* key = item.type() == ItemType::KEY ? FindKey(item.id()) : nullptr;
    // The count rises when a key sets off, not when it has turned. The old value becomes the
    // order, so the first key gets 0 and with it the first sound.
    if (key && !key->attached())
        key->Attach(item, m_keysAttached++);
}

TreasureChestKey* TreasureChest::FindKey(std::string_view id) const
{
    const auto found = std::ranges::find(m_keys, id, &TreasureChestKey::id);
    return found == m_keys.end() ? nullptr : found->get();
}

void TreasureChest::OnKeyAttached()
{
    OnProgress.Raise(*this);
    // Listeners hear of the last key before the chest opens.
    if (isActive() && GetRemainingKeyIDs().empty())
        Open();
}

void TreasureChest::Open()
{
    // Set before the items come out: isActive() is false from here, so a further match or key
    // cannot open the chest again.
    m_state = State::OPENING;
    VisualEffectManager::Play(OPEN_VISUAL_EFFECT, m_visual->position() + Vec3(0, 1, 0));
    SoundEffectManager::Play(OPEN_SOUND_EFFECT);
    for (Collider* collider : m_visual->GetAllInChildren<Collider>())
        collider->setComponentEnabled(false);
    GenerateItems();
    OnOpened.Raise(*this);
}

void TreasureChest::GenerateItems()
{
    Random::shared().Shuffle(m_items);
    for (size_t i = 0; i < m_items.size(); ++i) {
        Item* item = m_board->AddItem(m_items[i], ItemPlacement::RANDOM);
        if (!item)
            continue;
        // Four items stand at 0, 90, 180 and 270 degrees, one unit out from the chest. An item
        // that was not added leaves its place in the ring empty.
        const float angle = 2 * PI * i / m_items.size();
        const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
        item->object().setPosition(m_visual->position() + outward + Vec3(0, RING_HEIGHT, 0));
        // Twice as much up as outward: a speed of 5 splits into about 4.5 up and 2.2 out.
        item->Launch(glm::normalize(outward + Vec3(0, 2, 0)) * THROW_SPEED, true, THROW_SCALE_DURATION);
    }
}

void TreasureChest::Update()
{
    // Open runs inside a key's own Update, and that key is part of the model. Removing the model
    // here lets that call finish first.
    if (m_state != State::OPENING)
        return;
    m_state = State::DONE;
    RemoveVisual();
}

Json TreasureChest::Serialize() const
{
    if (!isActive())
        return {};
    return Json::Object({{"active", true}, {"size", JSONUtils::EncodeEnum(m_size)}, {"items", WriteContents()},
        {"keys", Json::ArrayOf(m_keys, [](const Ref<TreasureChestKey>& key) { return key->Serialize(); })}});
}

void TreasureChest::Deserialize(const Json& json)
{
    if (!json["active"].asBool())
        return Reset();
    Load(JSONUtils::DecodeEnum(json["size"], Size::SMALL), ReadContents(json["items"]));
    // Load has just made fresh keys, so saved ones are matched by id and an unknown id is passed
    // over.
    for (const Json& saved : json["keys"].items()) {
        if (TreasureChestKey* key = FindKey(saved["id"].asString()))
            key->Deserialize(saved);
    }
}

} // namespace rummage
