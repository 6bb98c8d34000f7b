// The full-screen announcement of a prize: a chest, gift box or trophy drops in, a tap opens it, and another claims
// what it held. A pause in between claims at once.
//
//     m_overlay = RewardOverlay::Create(*m_overlayPanel, RewardOverlay::CHEST);
//     m_overlay->Animate(rewards, {.rewardName = "starChest", .endCallback = {this, &Panel::OnClaimed},
//         .partsName = "StarChest"});
//
// A look of your own is a template of a few lines round the piece RewardStage: copy RewardOverlayChest.xml.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/values/Json.h"
#include "profile/records/Reward.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Animator;
class CanvasGroup;
class FeatureRewardOverlay;
class SoundEffect;
struct RewardHandler;

struct RewardOverlayOptions {
    /// The claim's source, and what the end callback is given.
    std::string rewardName{};
    /// Runs once the overlay has gone, or at once when there is nothing to show.
    Callback<const std::string&> endCallback{};
    /// More parameters for the analytics event of the claim.
    Json addedParameters{};
    /// Whether the rewards then fly to their places on the main screen.
    bool showFeedback = true;
    /// Whether the end callback runs before they fly instead of after.
    bool executeCBBeforeFeedback = false;
    /// Objects of this name are shown for this use only.
    std::string partsName{};
    /// Texts, not string ids. An empty title gives the usual one.
    std::string titleText{};
    bool claimWithoutEvent = false;
    /// Grants nothing.
    bool onlyVisual = false;
    std::string subtitleText{};
    /// Runs right after the claim.
    Callback<> afterClaimCallback{};
    /// Runs inside the claim's save: what it records reaches the disk together with the grant.
    Callback<> claimedWith{};
};

class RewardOverlay : public Component {
public:
    using Options = RewardOverlayOptions;
    /// In FEATURE_PRE_IN and FEATURE_IN a feature's own overlay plays one unit of its reward.
    enum class State {
        HIDDEN,
        BEFORE_IN_DELAY,
        ANIMATING_IN,
        ANIMATING_IDLE,
        ANIMATING_REWARDS,
        FEATURE_PRE_IN,
        FEATURE_IN,
        DONE,
        ANIMATING_OUT
    };

    /// Further rewards are claimed but not shown.
    static constexpr int MAX_REWARDS = 9;

    /// The prizes alone, claimed by one tap.
    static constexpr std::string_view GENERIC = "RewardOverlayGeneric";
    /// Its parts are "StarChest" and "LevelChest".
    static constexpr std::string_view CHEST = "RewardOverlayChest";
    /// A gift box.
    static constexpr std::string_view INVITE_FRIENDS = "RewardOverlayInviteFriends";
    static constexpr std::string_view TROPHY = "RewardOverlayTrophy";

    /// Makes a hidden overlay that fills `parent`, which should fill the screen.
    static Ref<RewardOverlay> Create(Object& parent, std::string_view templateName);

    virtual void Init();
    virtual void Animate(std::vector<Reward> rewards, Options options);
    virtual bool IsShowing() const { return m_state != State::HIDDEN; }
    State state() const { return m_state; }

    void SetTitleText(const std::string& title);
    void SetSubtitleText(const std::string& subtitle);
    /// Grants the rewards and fades out, or goes at once. Does nothing once they are claimed.
    void ClaimAndEnd(bool forceNoAnimation);
    /// Plays the next unit that a feature shows in its own overlay, or claims and ends when none is left.
    void TryToClaimCollectibles();

protected:
    void ReadProperties(Properties& properties) override;

private:
    /// Decides the sounds. SHORT has nothing to open.
    enum class Kind { CHEST, GIFT, TROPHY, PROGRESS_CHEST, SHORT };

    void Update() override;
    void UpdateFadeOut();
    void OnDestroy() override;
    void SetState(State state);
    void ShowRewards();
    void ShowParts(bool show);
    void RunRewardsAnimation();
    void OnClipEvent(const std::string& event);
    void OnButtonClicked();
    void OnApplicationPause(bool paused);
    void End();
    void PlayFeatureOverlay();
    void OnFeatureOverlayDone();
    void ShowOwnParts(bool show);
    void GrantFeatureUnitsNow();

    /// One unit of a reward that its feature shows.
    struct FeatureUnit {
        const RewardHandler* handler;
        Reward::Type type;
    };

    State m_state = State::HIDDEN;
    Kind m_kind = Kind::CHEST;
    float m_timer = 0;
    bool m_readyToSkip = false;
    bool m_readyToClaim = false;
    std::vector<Reward> m_currRewards;
    Options m_options;
    Ref<Animator> m_mainAnimator;
    Ref<Animator> m_rewardsAnimator;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<SoundEffect> m_currentLoopSound;
    std::deque<FeatureUnit> m_featureUnits;
    Ref<FeatureRewardOverlay> m_featureOverlay;
    std::vector<Ref<Object>> m_hiddenParts;
};

} // namespace rummage
