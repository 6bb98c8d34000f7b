// An icon and an amount on the level-complete panel: what the level earned for one feature.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;

class GenericLevelCompleteCounter : public Component {
public:
    void SetText(std::string text);
    /// Shows `amount` beside the picture at `picture`, the way features fill it.
    void Show(std::string picture, int amount);
    /// Shows it when `amount` is at least 1, and answers whether it did, as LevelCompleteHooks::counters asks.
    bool ShowIfEarned(std::string picture, int amount);

    /// Holds it on the first frame of its entry, where it cannot be seen.
    void ResetAnimation();
    /// Pops in, and calls `onDone` when the next one may.
    void RunInAnimation(Callback<> onDone);

private:
    void OnCreate() override;

    Ref<Animator> m_mainAnimator;
    Callback<> m_callBack;
};

} // namespace rummage
