// One lane of the race screen: a racer's name and team, and a boat that sails up the lane with the racer's score
// towards the target, or back down after the player's lost level. The leader's lane offers the tier's prizes in a
// tooltip, and at the end of a race the winner's lane shows its banner.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"
#include "features/events/races/noloss/NoLossRaceManager.h"

#include <optional>

namespace rummage {

class Animator;
class TeamBadgeElement;
class Text;
class TooltipRewards;

class NoLossRaceElement : public Component {
public:
    enum class ETooltipPosition { LEFT = 0, MIDDLE = 1, RIGHT = 2 };

    /// Seconds that a boat takes from the old score to the new one.
    static constexpr float PROGRESSION_TIME = 0.75f;
    /// The first lane of a visit to set sail plays the sound; the race screen sets this at every showing.
    static inline bool canPlayMoveSound = true;

    /// Once. `closeCB` is what the user's winning banner does: the screen's close request.
    void Init(bool isUser, Callback<> closeCB, ETooltipPosition tooltipPos);
    /// Shows a racer for one visit; the boat sails from `lastProgress` to the racer's score.
    void OnShow(const NoLossRacePlayer& player, int lastProgress, int target, bool isRaceOver);
    /// The lane of an opponent who has not joined yet.
    void HideElement();
    void SetTooltipActive(bool active);
    /// `isFtue` waits 3 seconds longer.
    void PlayTooltip(bool isFtue);
    /// The icon's local position for a score.
    Vec3 GetPositionByProgress(int progress) const;

private:
    void Update() override;
    void OnDisable() override;
    void InitTooltip(ETooltipPosition tooltipPos);
    void UpdateWinnerIcon(bool showEndPanels);
    void HandlePosition();
    void TryInitAnimation();
    void OnAnimFinished();
    void EndSpeedup();

    Ref<Object> m_progressObject;
    Ref<Object> m_firstPlaceInfo;
    Ref<Object> m_firstPlaceBotWon;
    Ref<Object> m_firstPlaceUserWon;
    Ref<Object> m_tooltip;
    Ref<TooltipRewards> m_tooltipTweener;
    Ref<Text> m_nameText;
    Ref<TeamBadgeElement> m_teamBadge;
    Ref<Object> m_noTeamBadge;
    Ref<Object> m_trailWinEndPos;
    Ref<Object> m_trailEndPos;
    Ref<Object> m_trailStartPos;
    Ref<Text> m_scoreText;
    Ref<Animator> m_progressAnimator;
    Ref<Animator> m_mainAnimator;

    std::optional<NoLossRacePlayer> m_player;
    int m_target = 1;
    int m_lastProgress = 0;
    Vec3 m_animStartPos{};
    Vec3 m_animEndPos{};
    DateTime m_timeToStartMoving = DateTime::MIN;
    float m_progressAnimationTimer = 0;
    float m_tweenerOrigDelay = 0;
    bool m_isRaceOver = false;
    bool m_skipOneUpdate = true;
    bool m_positionInitialized = false;
    bool m_isHiden = false;
    bool m_isTravelling = false;
    int m_pickedIdleNum = 1;
};

} // namespace rummage
