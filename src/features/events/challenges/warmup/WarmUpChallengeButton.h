// The warm-up challenge's home button, dressed in the running event's own look: a ring of the next chest's progress,
// the items of a won level flying in, and a shine while a chest waits. A tap claims a ready chest, or opens the
// event's popup.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class Graphic;

class WarmUpChallengeButton : public EventButton {
public:
    /// The home panel's name for the items of the last level.
    static constexpr std::string_view EARNINGS_KEY = "warmUpItems";

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    bool animating() const override { return static_cast<bool>(m_animation); }
    void ResetButton() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    bool forceHideNotification() const override;
    bool isGoingToShowPopupOrScreen() const override { return false; }

private:
    std::optional<bool> isEventOn() const override;
    std::string_view collectClip() const override { return "WarmUpChallengeIconCollect"; }
    std::string_view idleClip() const override { return "WarmUpChallengeIconIdle"; }
    void LoadVisual(const std::string& path);
    /// The next chest's share, less the items still to count up.
    float Progress(int uncounted) const;
    void ShowProgress(float fraction);
    Coroutine CollectItems(int items);

    Ref<Object> m_visual;
    std::string m_visualPath;
    Ref<Graphic> m_progressFill;
    Ref<Object> m_sparkPivot;
    Ref<Object> m_progressBarFullAnimation;
    Ref<Routine> m_animation;
};

} // namespace rummage
