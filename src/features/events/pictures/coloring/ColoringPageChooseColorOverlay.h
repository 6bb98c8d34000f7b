// The overlay that hands out a new colour: two colours drawn from those not yet unlocked, a roulette while there are
// three or more to draw from, and a pick. Its clips "In01" and "In02" end in "Idle", after which the player picks, and
// "Open01" and "Open02" end in "Out", after which it closes with the colour picked.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiComponent.h"
#include "features/events/pictures/coloring/ColoringEventProperties.h"

#include <vector>

namespace rummage {

class Animator;
class CanvasGroup;
class ColoringPageColorElement;
class Graphic;
class Object;

class ColoringPageChooseColorOverlay final : public UiComponent {
public:
    using ColorsDetails = ColoringEventProperties::ColorsDetails;

    enum class State { Start, SpinningRoulette, StaticRoulette, Stopped, Rewarding, Closing };

    /// Where the pick's clip starts when there was only one colour to give.
    static constexpr float ANIMATION_CHOOSE_OFFSET = 0.2f;

    /// With the colour picked, as it closes.
    Event<ColorsDetails> OnOverlayClosing;

    void Init();
    /// Deals two of `available` and starts; a single colour is picked at once.
    void Restart(const std::vector<ColorsDetails>& available);
    State state() const { return m_state; }
    /// The two colours offered.
    const ColorsDetails& leftColor() const { return m_leftColor; }
    const ColorsDetails& rightColor() const { return m_rightColor; }
    /// The tap on a side's colour, once the roulette has stopped.
    void Pick(bool left);

private:
    struct Side {
        Ref<Object> container;
        Ref<CanvasGroup> group;
        Ref<ColoringPageColorElement> element;
        std::vector<Ref<ColoringPageColorElement>> changers;
    };

    void Update() override;
    void SetState(State state);
    void Choose(bool left);
    void SetupColors(const std::vector<ColorsDetails>& available);
    void SetTappable(bool tappable);
    static Side InitializeSide(Object& container);

    State m_state = State::Start;
    float m_timer = 0;
    float m_animationOffset = 0;
    ColorsDetails m_leftColor;
    ColorsDetails m_rightColor;
    ColorsDetails m_rewardColor;
    Ref<Animator> m_animator;
    Ref<Graphic> m_colorGlow;
    Ref<Graphic> m_colorGlowADD;
    Side m_left;
    Side m_right;
};

} // namespace rummage
