// Confetti, sparkles and bursts inside the UI, described by template attributes. They start from anywhere in the
// graphic's rectangle, move without GL, and never draw on the game's shared random generator.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/values/Random.h"

namespace rummage {

class Mask;

class UIParticles : public Graphic {
public:
    /// Throws the burst and starts the steady flow.
    void Play();
    /// Ends the flow; those in the air live on.
    void Stop() { m_flowLeft = 0; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);

    /// Flowing, or with particles in the air.
    bool isPlaying() const { return m_flowLeft > 0 || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// Each particle takes one of them.
    void setPictures(std::vector<std::string> pictures);

    void Draw(Painter& painter) override;

protected:
    void ReadProperties(Properties& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size, life, age;
        size_t picture;
        Color color;
    };

    void Update() override;
    /// The nearest mask above it with a shape, which the particles keep to.
    const Mask* ShapeMask() const;
    /// Somewhere from x to y.
    float Pick(Vec2 range) { return m_random.Range(range.x, range.y); }

    std::vector<std::string> m_pictures{"Particles/Sparkle"};
    std::vector<Color> m_colors{WHITE};
    int m_burst = 0;
    float m_rate = 0; ///< Particles a second.
    float m_duration = INFINITY;
    Vec2 m_life{0.6f, 1};
    Vec2 m_speed{200, 500};
    Vec2 m_size{40, 70};
    Vec2 m_spin{-180, 180};
    float m_direction = 90; ///< Degrees anticlockwise from the right.
    float m_spread = 360;
    float m_gravity = 0;
    float m_drag = 0;
    float m_endScale = 1;
    bool m_flutters = false;
    bool m_isAdditive = false;
    bool m_leavesTrail = false;
    bool m_playsOnEnable = true;

    Random m_random;
    std::vector<Particle> m_particles;
    float m_flowLeft = 0;
    float m_owed = 0;
};

} // namespace rummage
