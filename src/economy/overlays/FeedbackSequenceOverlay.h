// Flies the feedback manager's rewards from the middle of the screen to their places: coins, boosters, then lives.
// The main screen holds one, over its top bar: <FeedbackSequenceOverlay name="RewardSequenceOverlayPanel"/>.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <array>
#include <string>

namespace rummage {

class Animator;

class FeedbackSequenceOverlay : public Component {
public:
    /// Further boosters are not shown.
    static constexpr int MAX_REWARDS = 8;

    void Init();
    /// The targets are points of the canvas.
    void Animate(Callback<> endCallback, Vec3 coinsEndPos, Vec3 livesEndPos, Vec3 boostersEndPos);
    bool isAnimating() const { return m_isAnimating; }
    /// Ends it without the end callback.
    void ForceHide();
    /// Drops the flights that are left; the end callback follows when it is next updated.
    void StopAllFeedbackAnimations();

private:
    enum PartIndex { COINS, BOOSTERS, LIVES, PART_COUNT };

    /// One flight.
    struct Part {
        Ref<Object> container;
        Ref<Animator> animator;
        std::string animName; ///< Empty unless it has still to play, or is playing.
        bool didSpark = false;
    };

    void Update() override;
    void FillCoins();
    void FillBoosters();
    void FillLives();
    void StartNextPart();
    void OnCoinArrived();
    void OnBoosterArrived();
    void OnHeartArrived();
    void Hide();
    void End();

    std::array<Part, PART_COUNT> m_parts;
    Part* m_playing = nullptr;
    bool m_isAnimating = false;
    Reward m_currCoinsReward;
    bool m_hasUnlimitedBooster = false;
    bool m_hasUnlimitedLives = false;
    Callback<> m_endCallback;
};

} // namespace rummage
