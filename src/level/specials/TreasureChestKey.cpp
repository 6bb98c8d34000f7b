/*
 * Flies a key from a matched item to its place in the lock, turns it and then reports to its
 * owner. Init must run first, as it records the resting pose and hides the key. Attach starts the
 * flight, and Update moves on from SNAPPING to ANIMATING to ATTACHED. Each change goes through
 * SetState, which restarts the timer and does what the new state needs.
 */
#include "level/specials/TreasureChestKey.h"

#include "app/audio/SoundEffectManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "level/items/Item.h"

namespace rummage {

void TreasureChestKey::Init(std::string id, std::span<const char* const> sounds, Callback<> attachedCallback)
{
    m_id = std::move(id);
    m_sounds = sounds;
    m_attachedCallback = std::move(attachedCallback);
    m_animator = object().GetInChildren<Animator>();
    // Read before anything moves the key, because this is where its flight ends.
    m_animationEnd = pose();
    // It is seen over the heap all the way from the tray.
    Layers::Set(object(), Layers::GAMEPLAY_OVERLAY);
    SetState(State::HIDDEN);
}

TreasureChestKey::Pose TreasureChestKey::pose() const
{
    return {object().localPosition(), object().localRotation(), object().localScale()};
}

void TreasureChestKey::Attach(Item& item, int order)
{
    m_order = order;
    object().setPosition(item.object().position());
    object().setRotation(item.object().rotation());
    // Dividing by the parent's scale makes the key look as large as the item: a world scale of 2
    // under a parent of 4 needs a local scale of 0.5.
    object().setLocalScale(item.object().worldScale() / object().parent()->worldScale());
    m_animationStart = pose();
    SetState(State::SNAPPING);
    OnAttached.Raise(*this, item);
}

void TreasureChestKey::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    setActive(state != State::HIDDEN);
    switch (state) {
    case State::HIDDEN:
    case State::SNAPPING: m_animator->Stop(); break;
    case State::ANIMATING:
        m_animator->Play("Turn");
        // A key whose order is past the last sound turns in silence.
        if (m_order < m_sounds.size())
            SoundEffectManager::Play(m_sounds[m_order]);
        break;
    // The state is already set, so the owner finds this key attached when it asks from within the
    // callback.
    case State::ATTACHED: m_attachedCallback(); break;
    }
}

void TreasureChestKey::Update()
{
    m_timer += Time::deltaTime();
    if (m_state == State::SNAPPING) {
        const auto ease = [this](auto Pose::*part) {
            return Easing::Apply(
                m_animationStart.*part, m_animationEnd.*part, m_timer, SNAPPING_DURATION, Ease::IN_OUT_QUADRATIC);
        };
        object().setLocalPosition(ease(&Pose::position));
        object().setLocalRotation(ease(&Pose::rotation));
        object().setLocalScale(ease(&Pose::scale));
        if (m_timer >= SNAPPING_DURATION)
            SetState(State::ANIMATING);
    } else if (m_state == State::ANIMATING && m_animator->isDone()) {
        SetState(State::ATTACHED);
    }
}

Json TreasureChestKey::Serialize() const
{
    return Json::Object({{"id", m_id}, {"attached", attached()}});
}

void TreasureChestKey::Deserialize(const Json& json)
{
    // A key saved as attached turns again and so reports to the chest anew, which lets the chest
    // open if no other key remains. A missing flag counts as attached.
    SetState(json["attached"].asBool(true) ? State::ANIMATING : State::HIDDEN);
}

} // namespace rummage
