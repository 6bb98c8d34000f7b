// The season pass screen's fold-out list of the six missions, unfinished ones first and the nearest done on top, with
// the time left until they are drawn again.
#pragma once

#include "engine/scene/Component.h"
#include "engine/values/Enum.h"

#include <array>

namespace rummage {

class Animator;
class Button;
class ScrollView;
class SeasonPassMissionCard;

class SeasonPassScreenMissionPanel final : public Component {
public:
    NESTED_ENUM(State, OPEN, IDLE, UPDATE, CLOSE);

    /// Once, by the screen.
    void Init();
    State state() const { return m_state; }
    /// Shows the missions anew; with the cards' pop when `withAnimation`.
    void OnMissionsRefreshRequested(bool withAnimation);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetState(State state);
    void UpdateMissionsCards();

    Ref<Button> m_openButton;
    Ref<Button> m_closeButton;
    Ref<Animator> m_animator;
    Ref<ScrollView> m_scrollView;
    std::array<Ref<SeasonPassMissionCard>, 6> m_cards;
    State m_state = State::IDLE;
    float m_timer = 0;
    float m_animationInDuration = 0;
    float m_animationOutDuration = 0;
    bool m_updateWithAnimation = false;
};

} // namespace rummage
