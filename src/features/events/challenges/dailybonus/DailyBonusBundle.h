// The daily bonus as a tile: a bar over the seven days of this week, with a chest at its end. While today's reward
// waits, a tap on the tile opens the main screen's daily gift, which grants it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace rummage {

class Animator;
class Graphic;
class Object;
class Text;

class DailyBonusBundle : public Component {
public:
    /// The fill of the bar at each of its positions, one a day.
    static constexpr std::array<float, 7> PROGRESS_BAR_DAYS_POS = {0, 0.176f, 0.339f, 0.538f, 0.696f, 0.848f, 1};

    /// Makes a tile under `place` and initialises it.
    static Ref<DailyBonusBundle> Create(Object& place, bool isTutorialBundle);

    void Init(bool isTutorialBundle);
    /// Shown while the feature is unlocked; then the bar, the days and the chest as the streak stands.
    void Refresh();
    /// Lights the days of the week that begins with `firstDay` that lie before `daysCollected`. Returns today's
    /// "OnIcon" while it can be claimed, else null.
    Object* RefreshOnOffIcons(int firstDay, int daysCollected, bool isDailyClaimable);
    void OnButtonClicked();
    void ResetTutorial();
    void PlayTutorialAnimation();
    void OnDailyBonusRewardAnimationClosed(const std::string& rewardType);

private:
    void Update() override;
    /// What the tile last drew from: the claim waiting, and the days collected.
    struct Shown {
        bool isClaimable = false;
        int daysCollected = -1;
        bool operator==(const Shown&) const = default;
    };

    Ref<Object> m_giftIcon;
    Ref<Object> m_claimButton;
    Ref<Object> m_nextBonusBg;
    Ref<Object> m_chestOpen;
    Ref<Object> m_chestClose;
    Ref<Object> m_tutorialHand;
    Ref<Text> m_nextBonusText;
    Ref<Graphic> m_progressFill;
    Ref<Animator> m_chestCloseAnimator;
    Ref<Animator> m_tutorialAnimator;
    bool m_isTutorialBundle = false;
    bool m_rewardOpened = false;
    int64_t m_lastTime = -1;
    Shown m_shown;
};

} // namespace rummage
