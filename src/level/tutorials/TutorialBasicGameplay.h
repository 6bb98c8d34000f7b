// The first level's tutorial. It holds the timer while the player makes a match and is shown the goals.
#pragma once

#include "level/tutorials/Tutorial.h"

namespace rummage {

class CanvasGroup;

class TutorialBasicGameplay : public Tutorial {
private:
    enum class State {
        INITIAL_DELAY,
        TAPPING_ANIMATION,
        USER_DRAGGING,
        ITEM_ATTACHING,
        GOALS_MESSAGE_PRE_DELAY,
        GOALS_MESSAGE,
        GOALS_MESSAGE_POST_DELAY,
    };

    /// Keeps to a place of the game screen, and fades in and out.
    struct TextBox {
        Ref<CanvasGroup> group;
        Ref<Object> anchor;
        float velocity = 0;

        void Update(bool isShown);
    };

    void Init() override;
    void Step() override;
    void Release() override { }

    void SetState(State state);
    /// Has that event lead from one state to another.
    template <class... Args>
    void AddTransition(Event<Args...>& event, State from, State to);

    State m_state = State::INITIAL_DELAY;
    Ref<Item> m_item;
    Ref<Object> m_handAnimation;
    TextBox m_textBoxTop;
    TextBox m_textBoxBottom;
};

} // namespace rummage
