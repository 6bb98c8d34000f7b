// The victory panel of the game screen: stars, time left, and what the features add through LevelCompleteHooks.h.
// Showing it gives back the life that the level cost; continuing may show an interstitial. It runs on unscaled time.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <deque>

namespace rummage {

class Animator;
class GenericLevelCompleteCounter;
class Level;
class LevelCompleteStarsRow;

class LevelCompletePanel : public Component {
public:
    enum class State { HIDDEN, IN_ANIMATION, WAITING_FOR_INPUT, PROMO, PROMO_DELAY, DONE, LOGO_ONLY };

    static constexpr int MAX_STARS = 3;

    /// `closeCallback` is called once for each showing, when the player has moved on.
    void Init(Level& level, Callback<> closeCallback);
    void Show();
    /// Only the logo, for a win that leads elsewhere by itself: no panel, no refund, no callback.
    void ShowInLogoOnly();
    void Hide() { SetState(State::HIDDEN); }
    bool visible() const { return m_state != State::HIDDEN; }

private:
    void Update() override;
    void SetState(State state);

    void ShowResult();
    void PrepareCounters();
    void PrepareBars();
    void PrepareStarsRow();
    static void RefundLife();

    void OnAnimatorEventInt(int triggerNum);
    void RunNextAnimationPhase();
    void OnContinueButtonClicked();

    State m_state = State::HIDDEN;
    Ref<Level> m_level;
    Callback<> m_closeCallback;
    Ref<Animator> m_animator;
    bool m_didPlayStarsSound = false;
    /// Those that have yet to pop in.
    std::deque<Ref<GenericLevelCompleteCounter>> m_countersQueue;
    std::vector<Ref<Animator>> m_bars;
    Ref<LevelCompleteStarsRow> m_starsRow;
};

} // namespace rummage
