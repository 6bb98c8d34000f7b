/*
 * Strikes a set of items with arcs from the bolt, then shakes, dissolves and destroys them. Strike
 * takes over the targets and starts one arc for each; Update then runs the timed states STRIKE,
 * DISAPPEARING_PHASE_1 and DISAPPEARING_PHASE_2 and ends in DESTROY. The steps share
 * m_affectedItems, which must be filled before Strike, and m_effects, which holds the overlay
 * objects until RemoveEffects. The lengths of the states come from the clips played.
 */
#include "level/specials/lightning/LightningBoltItem.h"

#include "app/audio/HapticsManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/values/Format.h"
#include "engine/world/Camera.h"
#include "level/boosters/BoosterTargets.h"
#include "level/items/Item.h"

namespace rummage {
namespace {

/// The targets react before the arc has faded, and shudder for this part of the feedback's clip.
constexpr float STRIKE_SHARE = 0.75f;
constexpr float SHUDDER_SHARE = 0.75f;
constexpr float VANISH_TIME = 0.025f;
constexpr float VANISHED_SCALE = 0.01f;
constexpr float DISAPPEAR_SCALE = 1.2f;
constexpr int DISAPPEAR_BOUNCE_COUNT = 18;
constexpr int LIGHTNING_ITEM_FEEDBACK_VARIATION_AMOUNT = 3;

/// Answers its length.
float PlayClip(const Object& effect, std::string_view state)
{
    Animator& animator = *effect.Get<Animator>();
    animator.Play(state);
    return animator.length();
}

} // namespace

void LightningBoltItem::Strike(bool isPregame, Object& gameplayOverlay)
{
    m_isPregame = isPregame;
    m_gameplayOverlay = gameplayOverlay;
    std::erase_if(
        m_affectedItems, [](const Target& target) { return !BoosterTargets::IsWithinReach(target.item.get()); });

    const Camera& camera = *Camera::main();
    float length = 0;
    for (Target& target : m_affectedItems) {
        Item& item = *target.item;
        BoosterTargets::TakeOver(item);
        // What is struck shows through the heap.
        item.SetLayer(Layers::GAMEPLAY_OVERLAY);
        // The base for Shudder: each frame scales this value afresh, so the swings do not build
        // up.
        target.scale = item.object().localScale();

        // Both places are taken to the screen first, since the effects lie on the overlay and not
        // in the world.
        const Vec2 reach
            = camera.WorldToScreenPoint(item.object().position()) - camera.WorldToScreenPoint(object().position());
        Object& strike = AddEffect("LightningItemStrike", object().position());
        // An unturned strike points along negative y: a reach of (0, -1) gives -90 + 90 = 0
        // degrees, and (1, 0) gives 90.
        strike.setLocalRotation(FromEuler({0, 0, glm::degrees(std::atan2(reach.y, reach.x)) + 90}));
        strike.Find("Strike")->Get<RectTransform>()->setHeight(glm::length(reach));
        // The last length stands for all, as the strikes share one template. Without targets it
        // stays 0 and STRIKE is over at the next Update.
        length = PlayClip(strike, "Strike");
        HapticsManager::Play(EHapticType::MEDIUM_IMPACT);
    }
    SetState(EState::STRIKE, length * STRIKE_SHARE);
}

void LightningBoltItem::SetState(EState state, float duration)
{
    m_state = state;
    m_timer = 0;
    m_duration = duration;
}

void LightningBoltItem::Update()
{
    m_timer += Time::deltaTime();
    const bool isOver = m_timer >= m_duration;
    // Items can be destroyed by others between frames. They are dropped here because the states
    // below dereference each target.
    if (m_state != EState::UNDEFINED)
        std::erase_if(m_affectedItems, [](const Target& target) { return !target.item; });

    switch (m_state) {
    case EState::STRIKE:
        // The second test hides the bolt even when the strike lasts less than VANISH_TIME.
        if (m_timer > VANISH_TIME || isOver)
            object().setLocalScale(VANISHED_SCALE);
        if (isOver)
            ShowFeedback();
        break;
    case EState::DISAPPEARING_PHASE_1:
        Shudder();
        // The two phases share one clip: of 2 seconds, 1.5 go to the shudder and 0.5 to the
        // dissolve.
        if (isOver)
            SetState(EState::DISAPPEARING_PHASE_2, m_feedbackLength * (1 - SHUDDER_SHARE));
        break;
    case EState::DISAPPEARING_PHASE_2:
        for (const Target& target : m_affectedItems) {
            target.item->setDissolveAmount(Easing::Apply(0.25f, 1.f, m_timer, m_duration, Ease::OUT_QUADRATIC));
            if (isOver)
                target.item->Destroy();
        }
        if (isOver) {
            RemoveEffects();
            SetState(EState::DESTROY, 0);
        }
        break;
    default: break;
    }
}

void LightningBoltItem::ShowFeedback()
{
    // The strikes must go before the feedback is added, since both are kept in m_effects.
    RemoveEffects();
    for (size_t i = 0; i < m_affectedItems.size(); ++i) {
        Item& item = *m_affectedItems[i].item;
        // The variations take turns: targets 0, 1, 2 and 3 get 01, 02, 03 and 01.
        const std::string name = Format("LightningItemFeedback0{0}", i % LIGHTNING_ITEM_FEEDBACK_VARIATION_AMOUNT + 1);
        m_feedbackLength = PlayClip(AddEffect(name, item.object().position()), "Feedback");
        item.setDissolve(true);
    }
    SetState(EState::DISAPPEARING_PHASE_1, m_feedbackLength * SHUDDER_SHARE);
}

void LightningBoltItem::Shudder() const
{
    const float progress = InverseLerp(0, m_duration, m_timer);
    // Nine full swings that die down to nothing. At progress 0.25 the sine is 1 and the swing
    // 0.75, which gives a scale factor of 1.15 and a darkness of 0.875. At 0.75 the swing is -0.25
    // and the factor 0.95, so the blend must be unclamped to go below the item's own scale.
    const float swing = std::sin(progress * DISAPPEAR_BOUNCE_COUNT * PI) * (1 - progress);
    for (const Target& target : m_affectedItems) {
        target.item->object().setLocalScale(target.scale * LerpUnclamped(1.f, DISAPPEAR_SCALE, swing));
        target.item->setDarknessAmount(0.5f * swing + 0.5f);
    }
}

Object& LightningBoltItem::AddEffect(std::string_view name, Vec3 place)
{
    Object& effect
        = *Templates::Instantiate(Format("Effects/{0}{1}", m_isPregame ? "PreGame" : "", name), *m_gameplayOverlay);
    effect.setPosition({Camera::main()->WorldToScreenPoint(place), 0});
    m_effects.push_back(effect);
    return effect;
}

void LightningBoltItem::RemoveEffects()
{
    // The list is emptied before the loop, so a second call finds nothing to destroy. An effect
    // may already be gone, hence the test.
    for (const Ref<Object>& effect : std::exchange(m_effects, {})) {
        if (effect)
            effect->Destroy();
    }
}

} // namespace rummage
