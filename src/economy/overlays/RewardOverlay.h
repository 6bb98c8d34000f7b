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

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Animator;
class CanvasGroup;
class SoundEffect;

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
};

class RewardOverlay : public Component {
public:
    using Options = RewardOverlayOptions;
    enum class State { HIDDEN, BEFORE_IN_DELAY, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_REWARDS, DONE, ANIMATING_OUT };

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
};

} // namespace rummage
