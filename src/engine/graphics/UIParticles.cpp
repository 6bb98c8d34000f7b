/*
 * Throws pictures out of a rectangle, moves them and draws them as turned, tinted quads. Play
 * hands out the burst and opens a timed flow; Update emits what the flow owes, moves and ages the
 * particles and drops the dead; Draw works out size, fade and flutter from the age and changes no
 * particle. Emit picks from m_colors and Draw from m_pictures by index, so neither list may be
 * empty.
 */
#include "engine/graphics/UIParticles.h"

#include "engine/core/PerRun.h"
#include "engine/graphics/Pictures.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/ui/Mask.h"

namespace rummage {
namespace {

constexpr size_t MOST_PARTICLES = 400;
constexpr float LONGEST_STEP = 0.1f;
/// Shares of a particle's life.
constexpr float GROW_UNTIL = 0.1f;
constexpr float FADE_FROM = 0.65f;
constexpr float FLUTTER_RATE = 9;

PerRun<int> s_emitterCount;

Vec2 Heading(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

void UIParticles::ReadProperties(Properties& properties)
{
    Graphic::ReadProperties(properties);
    if (std::vector<std::string> pictures; properties.Read("pictures", pictures))
        setPictures(std::move(pictures));
    if (std::vector<std::string> words; properties.Read("colors", words) && !words.empty()) {
        m_colors.clear();
        for (const std::string& word : words) {
            if (!ParseColor(word))
                properties.Fail("colors", "is not a list of colours");
            // A word that is no colour still adds white, so the list cannot end up empty.
            m_colors.push_back(ParseColor(word).value_or(WHITE));
        }
    }
    properties.Read("burst", m_burst);
    properties.Read("rate", m_rate);
    properties.Read("duration", m_duration);
    properties.Read("life", m_life);
    properties.Read("speed", m_speed);
    properties.Read("particleSize", m_size);
    properties.Read("spin", m_spin);
    properties.Read("heading", m_direction);
    properties.Read("spread", m_spread);
    properties.Read("gravity", m_gravity);
    properties.Read("drag", m_drag);
    properties.Read("endScale", m_endScale);
    properties.Read("flutter", m_flutters);
    properties.Read("additive", m_isAdditive);
    properties.Read("trail", m_leavesTrail);
    properties.Read("playOnEnable", m_playsOnEnable);
}

void UIParticles::setPictures(std::vector<std::string> pictures)
{
    std::erase_if(pictures, [this](const std::string& name) { return !Pictures::Require(name, object().path()); });
    // If no name is left the former pictures stay, as Draw divides by their number.
    if (!pictures.empty())
        m_pictures = std::move(pictures);
}

void UIParticles::OnCreate()
{
    Graphic::OnCreate();
    // Different seeds keep emitters with the same settings from throwing the same pattern.
    m_random.Seed(++*s_emitterCount);
}

void UIParticles::OnEnable()
{
    Graphic::OnEnable();
    if (m_playsOnEnable)
        Play();
}

void UIParticles::OnDisable()
{
    Graphic::OnDisable();
    Stop();
    Clear();
}

void UIParticles::Play()
{
    m_flowLeft = m_rate > 0 ? m_duration : 0;
    Emit(m_burst);
}

void UIParticles::Emit(int count)
{
    // Particles above the limit are dropped, not put off.
    for (; count > 0 && m_particles.size() < MOST_PARTICLES; --count) {
        // A direction of 90 with a spread of 40 gives headings from 70 to 110.
        const Vec2 heading = Heading(m_direction + Pick(Vec2(-m_spread, m_spread) / 2.f));
        const float spin = Pick(m_spin);
        // The position is a share of the rectangle until the first Update; until then the age is
        // 0, so Draw gives the particle no size and it does not show. Draw also brings the
        // picture's number into range.
        m_particles.push_back({
            .position = {m_random.Value(), m_random.Value()},
            .velocity = heading * Pick(m_speed),
            .angle = spin == 0 ? 0 : Pick({0, 360}),
            .spin = spin,
            .size = Pick(m_size),
            .life = Pick(m_life),
            .age = 0,
            .picture = static_cast<size_t>(m_random.Next()),
            .color = m_colors[m_random.Next(static_cast<int>(m_colors.size()))],
        });
    }
}

void UIParticles::Update()
{
    // The UI goes on moving while a popup has stopped the game's time.
    const float step = std::min(Time::unscaledDeltaTime(), LONGEST_STEP);
    if (m_flowLeft > 0) {
        m_flowLeft -= step;
        // The fraction is carried over: a rate of 20 with steps of 0.016 owes 0.32 a frame, so the
        // fourth frame emits one and keeps 0.28.
        m_owed += m_rate * step;
        Emit(static_cast<int>(m_owed));
        m_owed -= std::floor(m_owed);
    }
    for (Particle& particle : m_particles) {
        // Placed only now, because an emitter may be moved or laid out after it was told to play.
        if (particle.age == 0) {
            particle.position = rectTransform().rect().PointAt(particle.position);
            // A trail comes from keeping positions in the world, where the emitter's later moves
            // do not carry them along.
            if (m_leavesTrail)
                particle.position = object().TransformPoint(Vec3(particle.position, 0));
        }
        // Even a step of zero must raise the age, or the next Update would place the particle a
        // second time.
        particle.age += std::max(step, 1e-6f);
        particle.velocity = (particle.velocity - Vec2(0, m_gravity * step)) * std::exp(-m_drag * step);
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

const Mask* UIParticles::ShapeMask() const
{
    for (const Object* above = &object(); above; above = above->parent()) {
        if (const Mask* mask = above->Get<Mask>(); mask && mask->hasShape())
            return mask;
    }
    return nullptr;
}

void UIParticles::Draw(Painter& painter)
{
    const float pixels = m_size.y * std::max(m_endScale, 1.f) * painter.pixelsPerUnit();
    Triangles quad;
    const Mask* shape = ShapeMask();
    for (const Particle& particle : m_particles) {
        const std::string& picture = m_pictures[particle.picture % m_pictures.size()];
        const float t = particle.age / particle.life;
        // The longer side takes the particle's size: a picture of 200 by 100 at 40 becomes 40 by
        // 20, before growth and end scale.
        const Vec2 own = Pictures::SizeOf(picture);
        Vec2 size
            = own / std::max(own.x, own.y) * particle.size * Lerp(1.f, m_endScale, t) * InverseLerp(0, GROW_UNTIL, t);
        // The cosine squeezes and flips the height; the size in the phase keeps particles from
        // turning in step.
        if (m_flutters)
            size.y *= std::cos(particle.age * FLUTTER_RATE + particle.size);
        // The limits are reversed, so the opacity is 1 at 0.65 of the life, 0.5 at 0.825 and 0 at
        // the end.
        const Color tint = particle.color * color() * Color(1, 1, 1, InverseLerp(1, FADE_FROM, t));
        const Vec2 center
            = m_leavesTrail ? Vec2(object().InverseTransformPoint(Vec3(particle.position, 0))) : particle.position;
        // Tested at the centre alone, so the shape does not cut a particle in two.
        if (shape && !shape->Covers(Vec2(object().TransformPoint(Vec3(center, 0)))))
            continue;
        const Vec2 right = Heading(particle.angle), up(-right.y, right.x);

        quad.Clear();
        quad.AddQuad(Rect::Around({0, 0}, size), tint, tint);
        for (PaintVertex& vertex : quad.vertices)
            vertex.position = center + right * vertex.position.x + up * vertex.position.y;
        painter.Draw(quad, Pictures::Get(picture, pixels), {.additive = m_isAdditive});
    }
}

} // namespace rummage
