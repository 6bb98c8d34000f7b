/*
 * Runs the suitcase through its states: Update ends the in and out states by timer, while idle
 * lasts until a tap reaches Take. Two animator events steer the rest: readyToSkip lets a tap
 * count, and ItemPacksUnlockOut raises OnClaimed. Init has to come before Show, which can then be
 * called again with another pack, since it rebuilds the toys and resets the flags.
 */
#include "home/itempacks/ItemPacksRewardScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/models/Model.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Random.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"
#include "level/packs/PacksManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr std::string_view TITLES[] = {"TitleTextDropShadow", "TitleTextStroke", "TitleText"};
constexpr std::string_view SUITCASE[] = {"itemPacksSuitcaseBack", "itemPacksSuitcaseFront"};
/// A toy's largest side, as a share of its holder, before its own display scale.
constexpr float TARGET_DIMENSION = 1;
/// A toy of the pack, in its holder.
constexpr std::string_view TOY = "ItemPackToy";
constexpr int CLAIM_SOUNDS = 8;
constexpr float CLAIM_SOUND_INTERVAL = 0.1f;

// Slot names count from 01: index 0 gives ItemContainer01 and index 7 gives ItemContainer08.
std::string SlotName(int index)
{
    return fmt::format("ItemContainer{:02}", index + 1);
}

// Counts from 1 and compares addresses, so the pack must be the catalogue's own object: the third
// gives 2 + 1 = 3. A pack outside the list would give the list's size plus 1.
int PositionOf(const PackProperties& pack)
{
    const auto packs = PacksManager::instance().packs();
    return int(std::ranges::find(packs, &pack) - packs.begin()) + 1;
}

} // namespace

void ItemPacksRewardScreen::Init()
{
    m_animator = object().Get<Animator>();
    // Another screen may cover the home screen while the suitcase opens or goes: it carries on from where it was,
    // so that the moment it can be taken, and the moment it is claimed, still come.
    m_animator->setKeepsState(true);
    m_animator->OnStringEvent.Subscribe(this, &ItemPacksRewardScreen::OnAnimatorEvent);
    Bind<Button>("Background")->OnClick.Subscribe(this, &ItemPacksRewardScreen::Take);
    object().setActive(false);
}

void ItemPacksRewardScreen::Show(const PackProperties& pack)
{
    m_pack = &pack;
    // Cleared before the clip starts, or a tap could take this pack on the readiness left by the
    // one before.
    m_readyToSkip = false;
    m_isTaken = false;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "screen"}, {"uiLocation", object().name()}, {"uiName", "ItemPacksRewardScreen"}}));
    ShowItems();
    for (const std::string_view part : SUITCASE)
        Bind<Surface>(part)->setColors(pack.suitecaseMaterial);
    const std::string title
        = StringManager::FormatString("itemsPacksUnlockedTitle", StringManager::GetString(pack.name));
    for (const std::string_view label : TITLES)
        Bind<Text>(label)->setText(title);
    SetState(State::ANIMATING_IN);
}

void ItemPacksRewardScreen::ShowItems()
{
    DestroyItems();
    // A pack of 5 uses the first five slots and switches off the other three; of a pack of 12 the
    // first 8 are shown. An item without properties or a model is logged and leaves its slot
    // empty.
    const int count = std::min(int(m_pack->items.size()), MAX_ITEMS_SLOTS);
    for (int i = 0; i < MAX_ITEMS_SLOTS; ++i) {
        Bind(SlotName(i))->setActive(i < count);
        if (i >= count)
            continue;
        const std::string& id = m_pack->items[size_t(i)];
        const ItemProperties* properties = ItemManager::instance().GetProperties(id);
        if (!properties) {
            Log::Error("There is no item properties for: {}", id);
            continue;
        }
        if (!Models::Exists(properties->prefab)) {
            Log::Error("There is no item {}", id);
            continue;
        }
        Object& holder = *Bind(SlotName(i) + "/ItemHolder");
        const RectTransform& room = *holder.Get<RectTransform>();
        const Ref<Image> toy = Templates::Instantiate<Image>(TOY, holder);
        toy->setPicture("model:" + properties->prefab);
        // The holder's shorter side sets the size: a holder of 120 by 90 with an overlayScale of
        // 0.8 gives 90 * 1 * 0.8 = 72.
        toy->object().Get<RectTransform>()->setSize(
            Vec2(std::min(room.width(), room.height()) * TARGET_DIMENSION * properties->overlayScale));
        m_items.push_back(&toy->object());
    }
}

void ItemPacksRewardScreen::SetState(State state)
{
    m_state = state;
    // Each state is timed from zero, so that Update can compare the timer with that state's own
    // clip length.
    m_timer = 0;
    switch (state) {
    case State::ANIMATING_IN:
        object().setActive(true);
        m_animator->Play("In");
        SoundEffectManager::Play("itemPacksRewardIn");
        m_inAnimationTime = m_animator->LengthOf("ItemPacksUnlockOverlayIn");
        break;
    case State::ANIMATING_IDLE: m_animator->Play("Idle"); break;
    case State::ANIMATING_OUT:
        m_outAnimationTime = m_animator->LengthOf("ItemPacksUnlockOverlayOut");
        m_animator->Play("Out");
        SoundEffectManager::Play("itemPacksRewardOut");
        for (int i = 0; i < CLAIM_SOUNDS; ++i) {
            // The sounds start 0.1 seconds apart, the last after 0.7. The variant is drawn inside
            // the callback, as each one plays.
            After(float(i) * CLAIM_SOUND_INTERVAL,
                [] { SoundEffectManager::Play(fmt::format("itemToButton{}", Random::shared().Range(1, 4))); });
        }
        break;
    case State::HIDDEN: Hide(); break;
    }
}

void ItemPacksRewardScreen::Update()
{
    // Unscaled, so that slowing or pausing game time does not hold the screen in a state.
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::ANIMATING_IN && m_timer >= m_inAnimationTime)
        SetState(State::ANIMATING_IDLE);
    else if (m_state == State::ANIMATING_OUT && m_timer >= m_outAnimationTime)
        SetState(State::HIDDEN);
}

void ItemPacksRewardScreen::DestroyItems()
{
    for (const Ref<Object>& item : m_items) {
        if (item)
            item->Destroy();
    }
    m_items.clear();
}

void ItemPacksRewardScreen::Hide()
{
    DestroyItems();
    object().setActive(false);
}

void ItemPacksRewardScreen::OnAnimatorEvent(const std::string& event)
{
    if (event == "ItemPacksUnlockOut")
        OnClaimed.Raise();
    else if (event == "readyToSkip")
        m_readyToSkip = true;
}

void ItemPacksRewardScreen::Take()
{
    // readyToSkip may come while the suitcase is still animating in, and then the tap cuts that
    // state short. m_isTaken stops a second tap, which would report the pack twice and restart the
    // way out.
    if (!m_readyToSkip || m_isTaken || m_state == State::HIDDEN)
        return;
    m_isTaken = true;
    AnalyticsManager::ReportEvent(
        "itemPack", Json::Object({{"itemPackName", m_pack->id}, {"itemPackTier", PositionOf(*m_pack)}}));
    SetState(State::ANIMATING_OUT);
}

} // namespace rummage
