// The holiday challenge's home button, dressed in the running challenge's look: the step's item, a ring of the step's
// currency with a spark at its end, the time left, and the items of a won level flying in. A full ring shines until
// the screen has been opened.
#pragma once

#include "features/events/common/EventButton.h"

namespace rummage {

class Graphic;
class HolidayChallengeManager;
class Routine;

class HolidayChallengeButton : public EventButton {
public:
    /// The home panel's name for the currency of the last level.
    static constexpr std::string_view EARNINGS_KEY = "HolidayChallengeCurrency";
    static constexpr float SPARK_MOVE_DURATION = 0.283f;

    void Init() override;
    void Refresh() override;
    void OnClicked() override;
    void Animate() override;
    bool animating() const override { return static_cast<bool>(m_animation); }
    bool isGoingToShowPopupOrScreen() const override { return m_isFullFlow; }
    bool forceHideNotification() const override;
    void ResetButton() override;
    int unlockLevel() const override;
    std::optional<TimeSpan> timeLeft() const override;
    /// The screen is opening: the full ring has done its work.
    void DisableFullStateBtn();

    /// The home chain's step and the tap: the intro popup, once a challenge, which leads on to the screen.
    static bool TryShowStartPopup(HolidayChallengeManager& challenge, HomePanel& panel);
    static void MoveToScreen(HomePanel& panel, std::string_view uiType);

private:
    std::optional<bool> isEventOn() const override;
    void Update() override;
    void LoadVisual(const std::string& path);
    void ShowProgress(float fraction);
    /// The step's share, less the currency still to count up.
    float Progress(int uncounted) const;
    Coroutine CollectCurrency(int amount);

    Ref<Object> m_visual;
    std::string m_visualPath;
    Ref<Graphic> m_progressFill;
    Ref<Object> m_sparkPivot;
    Ref<Object> m_progressBarFullAnimation;
    Ref<Routine> m_animation;
    bool m_isFullFlow = false;
    int m_shownStatus = -1;
};

} // namespace rummage
