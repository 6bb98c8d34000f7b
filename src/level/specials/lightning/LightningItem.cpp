/*
 * Runs one lightning from its start to its destruction. Activate stores the starting pose, gathers
 * the bolts, deals the targets out and plays the clip. Update then goes to STRIKE once the clip's
 * length has passed, and to DESTROY when all the bolts report that they are done. A tapped
 * lightning strikes on entering STRIKE, while the bolts of a pre-game one are started by text
 * events of the clip.
 */
#include "level/specials/lightning/LightningItem.h"

#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/values/Format.h"
#include "engine/values/Random.h"
#include "level/collector/Collector.h"
#include "level/items/Item.h"
#include "level/specials/lightning/LightningBoltItem.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float FLY_TO_HEIGHT = 2.5f;
constexpr float AIM_PITCH = -76;
/// It has taken aim after a third of its rise.
constexpr float TURN_SPEED = 3;
constexpr int STRIKE_SOUNDS = 3;
// The order matters: the event "strike2" starts the second bolt bound here.
constexpr const char* PRE_GAME_BOLTS[] = {"lightning01", "lightning02", "lightning03"};

} // namespace

void LightningItem::Activate(const std::vector<Ref<Item>>& targets, Object& gameplayOverlay, bool isPregame)
{
    m_gameplayOverlay = gameplayOverlay;
    m_isPregame = isPregame;
    // This must come before HandOut, which measures distances from the start. The farthest place
    // begins there too, so any target further off replaces it.
    m_flyFromLocation = m_farestItemLocation = object().position();
    m_phase1StartRotation = object().rotation();
    Layers::Set(object(), Layers::GAMEPLAY_OVERLAY);

    if (isPregame) {
        for (const char* name : PRE_GAME_BOLTS)
            m_bolts.push_back(Bind(name)->Add<LightningBoltItem>());
        SoundEffectManager::Play("preGameLightning");
    } else {
        m_bolts.push_back(object().Add<LightningBoltItem>());
        SoundEffectManager::Play(Format("lightningBoosterStrike{0}", Random::shared().Range(1, STRIKE_SOUNDS + 1)));
        VisualEffectManager::Play("lightningCharge", object());
    }
    HandOut(targets);

    auto& animator = object().GetOrAdd<Animator>();
    animator.AddClips(isPregame ? "PreGameLightningActivate" : "LightningActivate");
    animator.OnStringEvent.Subscribe(this, &LightningItem::OnAnimatorEvent);
    animator.Play("Activate");
    m_activateDuration = animator.length();
    SetState(EState::ACTIVATE);
}

// Fills a bolt with one match's worth before going on to the next, and the last bolt takes
// whatever remains. With sets of 3, three bolts and 11 targets, the shares are 3, 3 and 5. A
// single bolt gets them all.
void LightningItem::HandOut(const std::vector<Ref<Item>>& targets)
{
    const auto distance = [this](Vec3 place) { return glm::distance(place, m_flyFromLocation); };
    size_t bolt = 0;
    for (const Ref<Item>& target : targets) {
        m_bolts[bolt]->AddAffectedItem(target);
        if (m_bolts[bolt]->affectedItemsCount() == Collector::ITEMS_PER_MATCH && bolt + 1 < m_bolts.size())
            ++bolt;
        // A target that has vanished is still dealt out above, but has no say in where the
        // lightning aims.
        if (target && distance(target->object().position()) > distance(m_farestItemLocation))
            m_farestItemLocation = target->object().position();
    }
}

// Entering DESTROY tells the listeners first, while the object still exists, and then destroys it,
// so nothing may use this lightning after that call.
void LightningItem::SetState(EState state)
{
    m_state = state;
    m_timer = 0;
    if (state != EState::DESTROY) {
        OnActivated.Raise(*this, state);
        if (state == EState::STRIKE && !m_isPregame)
            m_bolts.front()->Strike(m_isPregame, *m_gameplayOverlay);
        return;
    }
    OnDeactivated.Raise(*this);
    // A tapped lightning sits on an item's object and must go by way of the item. A spawned one
    // without an Item is destroyed directly.
    if (Item* item = object().Get<Item>())
        item->Destroy();
    else
        object().Destroy();
}

void LightningItem::OnAnimatorEvent(const std::string& text)
{
    // Events count from 1 and the vector from 0, so "strike1" starts m_bolts[0]. Text that matches
    // no bolt is ignored.
    for (size_t i = 0; i < m_bolts.size(); ++i) {
        if (text == Format("strike{0}", i + 1))
            m_bolts[i]->Strike(m_isPregame, *m_gameplayOverlay);
    }
}

void LightningItem::Update()
{
    m_timer += Time::deltaTime();
    const auto isDone
        = [](const Ref<LightningBoltItem>& bolt) { return bolt->state() == LightningBoltItem::EState::DESTROY; };
    if (m_state == EState::ACTIVATE) {
        if (!m_isPregame)
            Rise();
        if (m_timer >= m_activateDuration)
            SetState(EState::STRIKE);
    } else if (m_state == EState::STRIKE && std::ranges::all_of(m_bolts, isDone)) {
        SetState(EState::DESTROY);
    }
}

void LightningItem::Rise()
{
    const Vec3 from = m_flyFromLocation;
    object().setPosition(
        {from.x, Easing::Apply(from.y, FLY_TO_HEIGHT, m_timer, m_activateDuration, Ease::OUT_CUBIC), from.z});

    // The yaw depends on the offset along x and z alone: a target straight along z gives atan2(0,
    // 1), or 0 degrees, and one straight along x gives atan2(1, 0), or 90. Its height plays no
    // part, since the pitch is fixed.
    const Vec3 toTarget = m_farestItemLocation - from;
    const Quat aim = FromEuler({AIM_PITCH, glm::degrees(std::atan2(toTarget.x, toTarget.z)), 0});
    object().setRotation(
        Easing::Apply(m_phase1StartRotation, aim, m_timer * TURN_SPEED, m_activateDuration, Ease::IN_SINE));
}

} // namespace rummage
