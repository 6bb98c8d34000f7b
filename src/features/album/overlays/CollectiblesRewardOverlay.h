// The base of the full-screen overlays of a pack or a wild card: it comes in, waits for a tap, opens, shows its cards,
// waits for a second tap, claims them and goes out. The states are timed by the lengths of the template's clips, on
// unscaled time; which taps skip what is each overlay's own.
#pragma once

#include "economy/overlays/FeatureRewardOverlay.h"
#include "engine/core/Callback.h"
#include "profile/records/Reward.h"

#include <string>

namespace rummage {

class Animator;

class CollectiblesRewardOverlay : public FeatureRewardOverlay {
public:
    enum class State {
        HIDDEN,
        ANIMATING_PRE_IN,
        ANIMATING_IN,
        WAITING_FOR_OPEN,
        ANIMATING_OPEN,
        ANIMATING_FLIP,
        WAITING_FOR_CLAIM,
        ANIMATING_CLAIM,
        ANIMATING_OUT,
        DONE
    };

    /// `onClaimedCallback` runs once, at DONE.
    virtual void Init(Reward::Type rewardType, const std::string& rewardSource, Callback<> onClaimedCallback);
    /// What it claims leaves the album's queue of packs in the same save.
    void TakeFromQueue() { m_fromQueue = true; }

    void AnimateIn(bool useBackground) override;
    void AnimateOut() override;
    bool hasGranted() const override { return m_granted; }
    State state() const { return m_state; }

protected:
    virtual float GetInAnimationDuration() const { return 0; }
    virtual float GetOutAnimationDuration() const { return 0; }
    virtual float GetOpenAnimationDuration() const { return 0; }
    virtual void AnimateOpen();
    virtual void AnimateClaim();
    virtual void SetState(State state);
    /// A tap anywhere on the screen.
    virtual void OnButtonClicked() { }
    void Update() override;

    /// Claims the cards that it shows: into the album, and out of the queue when it came from there.
    void Claim(const std::vector<struct Card>& cards, bool isWild);
    /// Seconds of the clip of that name; 0 without one.
    float ClipLength(std::string_view clip) const;
    /// Finishes at once, for a reward that drew nothing.
    void Skip() { m_skips = true; }

    Reward::Type m_reward = Reward::Type::NONE;
    std::string m_rewardSource;
    Ref<Animator> m_animator;
    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_preInAnimationDuration = 0.01f;
    float m_inAnimationDuration = 0;
    float m_openAnimationDuration = 0;
    float m_flyOutAnimationDuration = 0;
    float m_outAnimationDuration = 0;
    bool m_canSkipAnimation = false;

private:
    Callback<> m_onClaimedCallback;
    bool m_fromQueue = false;
    bool m_granted = false;
    bool m_skips = false;
};

} // namespace rummage
