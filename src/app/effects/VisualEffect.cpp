/*
 * Plays one instance of a template and puts it away when its particles and animators are done.
 * Play stores the options, poses the object and activates it; from then on LateUpdate either
 * clears it, finishes it or moves it to its place. Clear is the way back to ready, and Finish runs
 * the callback before going there.
 */
#include "app/effects/VisualEffect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/UIParticles.h"
#include "engine/templates/Templates.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace rummage {

void VisualEffect::Clear(Ref<VisualEffect>& effect)
{
    if (effect)
        effect->Clear();
    effect = nullptr;
}

void VisualEffect::Play(EffectOptions options)
{
    if (m_playing)
        return;
    m_options = std::move(options);
    // A scale of zero would leave nothing to see, so it counts as not given.
    if (m_options.scale == Vec3(0))
        m_options.scale = Vec3(1);
    // Remembered apart from the reference, which is empty both when no object was given and when
    // the object has gone.
    m_attached = bool(m_options.attach);
    m_playing = true;
    ++m_playCount;

    object().setPosition(m_options.pos);
    object().setRotation(m_options.rotation);
    object().setLocalScale(m_options.scale);
    // Done before activation so that the effect does not start in its last place. With an attached
    // object this replaces the pose just set, keeping the requested scale as a factor.
    Place();
    // Activating starts each animator's default state.
    setActive(true);
    for (const auto& particles : m_particles) {
        if (!particles->isPlaying())
            particles->Play();
    }
}

void VisualEffect::Stop()
{
    // m_playing stays true: LateUpdate sees the end once the last particles are gone, and the
    // callback still runs.
    for (const auto& particles : m_particles)
        particles->Stop();
}

void VisualEffect::Clear()
{
    m_playing = false;
    // Drops the callback unrun and lets go of the attached object.
    m_options = {};
    setActive(false);
}

void VisualEffect::setShapeScale(Vec3 scale)
{
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return;
    // Two opposite corners on the ground are projected, and their distance on screen is the size;
    // scale.y is not used. A scale of 4 by 2 gives corners 2 and 1 away from the center, and if
    // they land at (300, 200) and (100, 260) the size is 200 by 60.
    const Vec3 center = object().position(), half(scale.x / 2, 0, scale.z / 2);
    const Vec2 size = glm::abs(camera->WorldToScreenPoint(center + half) - camera->WorldToScreenPoint(center - half));
    for (const auto& particles : m_particles)
        particles->rectTransform().setSize(size);
}

void VisualEffect::OnCreate()
{
    setActive(false);
    if (!Templates::Exists(m_path)) {
        Log::Warning("Visual effect prefab not found: '{0}'. Make sure that the path:\n"
                     "* Does not include a file extension\n* Does not start with a '/'",
            m_path);
        return;
    }
    m_visual = Templates::Instantiate(m_path, object());
    for (Animator* animator : object().GetAllInChildren<Animator>())
        m_animations.emplace_back(animator);
    for (UIParticles* particles : object().GetAllInChildren<UIParticles>())
        m_particles.emplace_back(particles);
}

void VisualEffect::LateUpdate()
{
    // Tested first, so that losing the object ends the effect without the callback even if it has
    // also run out.
    if (m_attached && !(m_options.attach && m_options.attach->isActiveInHierarchy()))
        Clear();
    else if (hasEnded())
        Finish();
    else
        Place();
}

void VisualEffect::Finish()
{
    // If this is 3 and the callback clears and replays the instance, the count is 4 afterwards and
    // the new run is left alone.
    const int playCount = m_playCount;
    std::exchange(m_options.callback, nullptr)(*this);
    // The callback may have cleared this instance and been handed it again.
    if (playCount == m_playCount)
        Clear();
}

void VisualEffect::Place()
{
    const Object* attach = m_options.attach.get();
    if (attach) {
        object().setPosition(attach->position());
        object().setRotation(attach->rotation());
        object().setLocalScale(attach->localScale() * m_options.scale);
    }
    if (!m_visual)
        return;

    const Ref<Camera> camera = Camera::main();
    // An attached object with a RectTransform is already in the flat space of the interface, so
    // its pose is used directly. Other positions are projected through the camera, with depth and
    // rotation dropped.
    const bool isInWorld = camera && !(attach && attach->Get<RectTransform>());
    m_visual->setPosition(isInWorld ? Vec3(camera->WorldToScreenPoint(object().position()), 0) : object().position());
    m_visual->setRotation(isInWorld ? NO_ROTATION : object().rotation());
}

bool VisualEffect::hasEnded() const
{
    // With neither particles nor animators there is nothing to wait for, so such an instance does
    // not end by itself and needs Clear or the loss of its attached object.
    return !(m_particles.empty() && m_animations.empty()) && std::ranges::none_of(m_particles, &UIParticles::isPlaying)
        && std::ranges::all_of(m_animations, &Animator::isDone);
}

} // namespace rummage
