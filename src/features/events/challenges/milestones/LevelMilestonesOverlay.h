// The gift of a level milestone, over the home screen: the level, its reward, granted as the overlay opens, and a
// claim button beside one that also shares a picture of the milestone.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace rummage {

class Animator;

class LevelMilestonesOverlay : public Component {
public:
    enum class CloseType { CLOSE, CLOSE_AND_SHARE };

    /// The share picture's size, in pixels.
    static constexpr int SHARE_PICTURE_SIZE = 800;

    /// Hidden, filling `parent`.
    static Ref<LevelMilestonesOverlay> Create(Object& parent);

    /// Grants the level's reward and shows it. `onComplete` runs once the overlay has gone and the reward has flown.
    void Animate(std::function<void()> onComplete);
    bool isAnimating() const { return m_isAnimating; }

private:
    void OnCreate() override;
    void OnButtonClicked(CloseType type);
    void ShareMilestonesImage(std::function<void()> done);
    void Close();

    bool m_isAnimating = false;
    CloseType m_closeType = CloseType::CLOSE;
    std::function<void()> m_closeCB;
    Ref<Animator> m_animator;
};

} // namespace rummage
