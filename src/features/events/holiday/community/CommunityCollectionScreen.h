// The community collection's screen: the seven global tiers as a track of checkpoints with a grove of trees for each
// completed one, the player's own bar with its five chests, other players' contributions that keep the count alive,
// and the rankings. It also settles what the player has not yet seen: the bar fills, a changed chest arrives, and a
// completed tier opens the held chest with a key, grows its trees and offers a picture to share.
#pragma once

#include "engine/Settings.h"
#include "engine/core/PerRun.h"
#include "features/events/common/EventScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rummage {

class Animator;
class CommunityCollectionLeaderboardsPanel;
class Countdown;
class Graphic;
class Text;
class TutorialOverlay;

class CommunityCollectionScreen : public EventScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        PERSONAL_BAR_FILLS,
        PERSONAL_CHEST_CHANGE_ANIMATION,
        KEY_PROGRESS_BAR_ANIMATION,
        KEY_OPEN_CHEST_ANIMATION,
        SHOW_REWARD_OVERLAY,
        TREE_DECORATION_ANIMATION,
        END_TIER_IN,
        END_TIER_IDLE,
        END_TIER_SHARE_IMAGE_START,
        END_TIER_SHARE_IMAGE,
        END_TIER_OUT,
        SHARE_IMAGE_START,
        SHARE_IMAGE,
        IDLE,
        FADING_OUT,
        DONE
    };

    static constexpr std::string_view NAME = "communityCollectionScreen";
    /// Seconds of the personal bar's fill, and of the key opening the chest.
    static constexpr float BAR_FILLS_DURATION = 0.35f;
    static constexpr float KEY_OPEN_ANIMATION_DURATION = 1.67f;
    /// Seconds that the settled checkpoints take before the screen is idle.
    static constexpr float CHECKPOINT_ANIMATION_DURATION = 2.52f;
    /// Seconds between contributions, and their amounts, both ends included.
    static constexpr float PLAYER_TOOLTIP_COOLDOWN_MIN = 3.75f;
    static constexpr float PLAYER_TOOLTIP_COOLDOWN_MAX = 10.5f;
    static constexpr int PLAYER_TOOLTIP_VALUE_MIN = 1;
    static constexpr int PLAYER_TOOLTIP_VALUE_MAX = 6;
    /// Half the least and most that the running count adds at a time.
    static constexpr int PLAYERS_ADVANCE_PER_SEC_MIN = 70;
    static constexpr int PLAYERS_ADVANCE_PER_SEC_MAX = 200;
    /// Seconds before the picture is taken, before the spinner, and of the whole share.
    static constexpr float SHARE_IMAGE_START_DURATION = 0.1f;
    static constexpr float SHARE_IMAGE_BEFORE_OVELAY_DURATION = 0.2f;
    static constexpr float SHARE_IMAGE_DURATION = 2;
    /// For chests 1 to 5, the stretch of the personal bar that the chest covers, as fractions of the bar.
    static constexpr std::array<std::array<float, 2>, 5> PERSONAL_BAR_FILL_CHEST_ARRAY{
        {{0, 0.061f}, {0.201f, 0.316f}, {0.441f, 0.565f}, {0.687f, 0.812f}, {0.937f, 1}}};
    /// The trees that tiers 1 to 7 stand for.
    static constexpr std::array<int, 7> TREES_PER_TIER{10000, 15000, 20000, 30000, 35000, 40000, 50000};

    /// The page on the trees of the tiers, and the partner's certificate after the last tier.
    static constexpr std::string_view LINK_FOR_CURRENT_TIER = Settings::COMMUNITY_COLLECTION_TIER_LINK;
    static constexpr std::string_view CERTIFICATE_LINK = Settings::COMMUNITY_COLLECTION_CERTIFICATE_LINK;

    /// Whether the home panel opened it, rather than the holiday challenge's screen: where it leads back to.
    static inline PerRun<bool> cameFromHomePanel;

    State state() const { return m_state; }

private:
    void OnInit() override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnLeaving() override;
    void Update() override;
    bool IsInputEnabled() const override;
    bool IsLeaving(const std::string& name) override;
    void OnEventButtonClicked(const std::string& name) override;
    bool ownsButton(std::string_view name) const override;
    bool& showedTutorial() override;

    void SetState(State state);
    void StepState();
    State AfterPersonalPart() const;
    bool CanTakeInput() const;

    // The track, the personal bar and the chests
    void InitGlobalProgressFill();
    void InitPersonalDetails();
    void CalcEndPositionPersonalBarFill();
    float FillFor(int count, int chest) const;
    void InitCheckPoints();
    void AnimateCheckPoints();
    /// Settles the checkpoints of tiers whose chest was paid but whose pass never ran, as after a kill on the way.
    void SettleInterruptedCheckPoints();
    void ShowChestReward();
    void GrowDecoration(int tier);
    void InitPresent();
    void SetMainPartsShown(bool shown);
    void OnKeyIconButtonClicked(int tier);
    void OnTooltipButtonClicked();
    void OnShareButtonClicked(std::string_view uiName, State start);
    void SnapProgressBarTo(int tier, float seconds = 0);
    void ShowChestTooltip(int chest);

    // Liveliness
    void UpdateLiveliness();
    void ShowContribution(Object& tooltip);
    void StartIncrement(int target);
    void ShowRunningCount(int value);

    void ShareImage();
    void EnterIdle();
    /// In the last week and after, the top bar says that the collection is finished rather than showing nought.
    void FinishCountdownOnceDone();

    State m_state = State::INITIAL;
    float m_timer = 0;
    float m_timerIncrement = 0;
    float m_timerPlayer1 = 0;
    float m_timerPlayer2 = 0;
    float m_player2CurrentDuration = PLAYER_TOOLTIP_COOLDOWN_MIN;
    float m_startFillAmount = 0;
    float m_endFillAmount = 0;
    bool m_shouldResetPersonal = false;
    /// The chest state prepared for the change animation, and its sound.
    std::optional<std::string> m_preparedChestState;
    std::string m_currentSoundToPlay;
    bool m_personalProgressLastIsActive = true;
    int m_startingTotalCollected = 0;
    int m_currentTargetToCollect = 0;
    int m_currentTreeDecorationTier = 0;
    bool m_needToShowInfoTooltip = false;
    bool m_isIncrementing = false;
    size_t m_namesIdx = 0;
    std::vector<std::string> m_shuffledNames;

    std::array<Ref<Object>, 7> m_segments;
    std::array<Ref<Object>, 7> m_decorations;
    Ref<Graphic> m_personalFill;
    Ref<Text> m_personalText;
    Ref<Object> m_personalTooltip;
    Ref<Animator> m_chestAnimator;
    Ref<Animator> m_endTierAnimator;
    Ref<Text> m_progressText;
    Ref<TutorialOverlay> m_tutorialOverlayA;
    Ref<TutorialOverlay> m_tutorialOverlayB;
    Ref<CommunityCollectionLeaderboardsPanel> m_leaderboards;
    Ref<Countdown> m_countdown;
};

} // namespace rummage
