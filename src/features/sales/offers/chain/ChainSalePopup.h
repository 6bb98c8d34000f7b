// The popup of a chain sale, under the window id that its calendar names: four steps on a bar with three keys
// between them and the final reward at its end. Taking a step plays the collect sequence: its rewards, sparks flying
// to the bar, the bar filling, a key opening and the next step unlocking; after the fourth, the final reward.
#pragma once

#include "app/windows/Popup.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace rummage {

class Animator;
class ChainSaleElement;
class Graphic;
class RewardReceiveFeedback;
class Countdown;
class Text;

class ChainSalePopup : public Popup {
public:
    enum class State {
        IDLE = 0,
        COLLECT = 1,
        PARTICLES_FLY_TO_BAR = 2,
        BAR_PROGRESSION = 3,
        KEY_REACHED = 4,
        UNLOCK_NEXT = 5,
        FINAL_REWARD = 6,
        COMPLETION = 7
    };

    static constexpr Vec3 OFFSET_PARTICLES_END_POSITION{25, 0, 0};
    static constexpr float PROGRESS_BAR_ANIM_DURATION = 0.6f;
    static constexpr float OFFSET_PROGRESSION_BEFORE_FLYING_ENDED = 0.05f;
    static constexpr float OFFSET_FLYING_BEFORE_PARTICLES_ENDED = 0.6f;
    static constexpr int KEYS = 3;

    State state() const { return m_state; }

protected:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    Object& animatingElement() const override { return *m_frame; }

private:
    void SetState(State state);
    void EnterCollect();
    void EnterParticlesFlyToBar();
    void EnterFinalReward();
    void UpdateParticles();
    void UpdateBar();
    void RefreshKeys();
    void SetProgress(float amount);
    void OnElementClicked(const std::string& product, bool isIAP, int saleNum);
    void BuyStep(const std::string& product, int saleNum);
    void Share();
    bool isShownSaleSelling() const;
    bool isBlocked() const;
    ChainSaleElement* ElementOf(int saleNum) const;

    Ref<Object> m_frame;
    Ref<Animator> m_frameAnimator;
    std::array<Ref<ChainSaleElement>, 4> m_saleElements;
    std::array<Ref<Object>, KEYS> m_progressionKeys;
    Ref<Graphic> m_progressFill;
    Ref<Object> m_progressHighlight;
    Ref<Object> m_particles;
    Ref<Countdown> m_countdown;
    Ref<RewardReceiveFeedback> m_rewardFeedback;
    State m_state = State::IDLE;
    float m_timer = 0;
    float m_completionDuration = 0;
    float m_particlesFullDuration = 0;
    float m_keyReachedDuration = 0;
    float m_startProgressionOffset = OFFSET_PROGRESSION_BEFORE_FLYING_ENDED + OFFSET_FLYING_BEFORE_PARTICLES_ENDED;
    Vec3 m_startParticlesPosition{0};
    bool m_progressionStarted = false;
    /// Seconds of the bar's fill, from its start; below 0 while it waits.
    float m_barTime = -1;
    bool m_isFromMapIcon = false;
    /// The sale whose steps it shows.
    std::string m_shownSale;
};

} // namespace rummage
