// Lays what clips do to an object over the pose that its template and code gave it, so that neither loses the other's
// work and several animators can move one object. Animators add it to the objects that they move.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Animator;
class ModelRenderer;
class RectTransform;

class AnimatedPose final : public Component {
public:
    struct Layer {
        const Animator* animator = nullptr;
        Vec3 move{0};
        Vec3 scale{1};
        Vec3 degrees{0};
        float opacity = 1;
    };

    /// Changes to it show at the next Apply.
    Layer& LayerOf(const Animator& animator);
    void Remove(const Animator& animator);
    void Apply();

private:
    /// A property's value without the clips. One that differs from what was last written has been set by code.
    template <class T>
    struct Rest {
        T value;
        T written = value;

        const T& Behind(const T& current) { return current == written ? value : value = current; }
    };

    void OnCreate() override;

    std::vector<Layer> m_layers;
    RectTransform* m_rect = nullptr;
    Ref<ModelRenderer> m_model;
    Rest<Vec3> m_position{Vec3(0)};
    Rest<Vec3> m_scale{Vec3(1)};
    Rest<Quat> m_rotation{NO_ROTATION};
    Rest<float> m_dissolve{0};
};

} // namespace rummage
