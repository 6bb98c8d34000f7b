// The decoration expansion, as the picture-reveal family installs it.
#pragma once

namespace rummage {

class Scene;

/// The components of its templates.
void RegisterDecorationEventComponents();
/// Its components, its manager and its slots.
void InstallDecorationEvent(Scene& scene);

} // namespace rummage
