/*
 * Combines the layers of the animators that move an object and writes the result over its rest
 * pose. Moves and turns add while scales and opacities multiply, so an untouched layer changes
 * nothing. On UI objects move and opacity go to the RectTransform; elsewhere they reach the local
 * position and the model's dissolve.
 */
#include "engine/animation/AnimatedPose.h"

#include "engine/ui/RectTransform.h"
#include "engine/world/ModelRenderer.h"

#include <algorithm>

namespace rummage {

// The reference is good only until a layer is added or removed, since the vector may move its
// elements.
AnimatedPose::Layer& AnimatedPose::LayerOf(const Animator& animator)
{
    const auto found = std::ranges::find(m_layers, &animator, &Layer::animator);
    return found == m_layers.end() ? m_layers.emplace_back(Layer{&animator}) : *found;
}

void AnimatedPose::Remove(const Animator& animator)
{
    if (std::erase_if(m_layers, [&](const Layer& layer) { return layer.animator == &animator; }))
        Apply();
}

void AnimatedPose::OnCreate()
{
    if (object().GetInChildren<UiComponent>())
        m_rect = &object().GetOrAdd<RectTransform>();
    else
        m_model = object().GetInChildren<ModelRenderer>();
}

void AnimatedPose::Apply()
{
    Layer sum;
    for (const Layer& layer : m_layers) {
        sum.move += layer.move;
        sum.scale *= layer.scale;
        sum.degrees += layer.degrees;
        sum.opacity *= Clamp01(layer.opacity);
    }

    Object& target = object();
    // With a rest of 2 and a layer of 1.5, 3 is written. Finding 3 next time keeps the rest at 2;
    // finding 4 means that code set it, so 4 becomes the rest and 6 is written.
    m_scale.written = m_scale.Behind(target.localScale()) * sum.scale;
    target.setLocalScale(m_scale.written);
    const Quat rotation = m_rotation.Behind(target.localRotation());
    m_rotation.written = sum.degrees == Vec3(0) ? rotation : rotation * FromEuler(sum.degrees);
    target.setLocalRotation(m_rotation.written);

    if (m_rect) {
        m_rect->m_animatedOpacity = sum.opacity;
        if (std::exchange(m_rect->m_animatedOffset, Vec2(sum.move)) != Vec2(sum.move))
            m_rect->Place();
        return;
    }
    m_position.written = m_position.Behind(target.localPosition()) + sum.move;
    target.setLocalPosition(m_position.written);
    if (m_model) {
        m_dissolve.written = std::max(m_dissolve.Behind(m_model->look.dissolve), 1 - sum.opacity);
        m_model->look.dissolve = m_dissolve.written;
    }
}

} // namespace rummage
