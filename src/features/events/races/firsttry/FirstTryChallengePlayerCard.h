// A participant's card in the first-try challenge's windows: an avatar in its frame that pops in, and on the screen's
// path either hops on to the next island or falls to a loss point below this one. Runs on unscaled time.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/events/races/firsttry/FirstTryChallengePlayer.h"

#include <optional>

namespace rummage {

class Animator;
class PlayerAvatarElement;

class FirstTryChallengePlayerCard : public Component {
public:
    enum class State {
        IDLE,
        HIDE, ///< Held on the first frame of its entry, out of sight.
        APPEAR_ANIMATION,
        LOSING_MOVEMENT_DELAY,
        LOSING_MOVEMENT,
        LOSING_OUT_ANIM,
        WINNING_MOVMENT_DELAY,
        WINNING_MOVMENT
    };

    static constexpr std::string_view PLAYER_PREFAB_PATH = "FirstTryChallengePlayerCard";
    /// Height of the hop at mid-flight, in canvas units.
    static constexpr float JUMP_HEIGHT = 100;

    /// Whether a falling card has made its sound since the screen was last shown.
    static inline bool isOutSoundPlayed = false;
    static inline Event<FirstTryChallengePlayerCard&> OnWinningMovementFinished;
    static inline Event<FirstTryChallengePlayerCard&> OnLosingMovementFinished;

    /// A new card under `parent`, at its centre.
    static Ref<FirstTryChallengePlayerCard> Create(Object& parent, const FirstTryChallengePlayer& player);

    void Init(const std::optional<FirstTryChallengePlayer>& player = {});
    /// None keeps what it shows.
    void SetPlayer(const std::optional<FirstTryChallengePlayer>& player);
    void SetState(State state);
    /// The placement on its island that it belongs to, and where it stands.
    void SetInitialPosition(int positionIndex, Vec3 position);
    void PlayWinningAnim(Object& target, float delay);
    void PlayLosingAnim(Object& target, float delay);
    /// 0 at both ends of a flight of `duration` seconds, 1 at its middle.
    static float GetJumpingMultiplier(float timer, float duration);

    State state() const { return m_state; }
    int positionIndex() const { return m_positionIndex; }
    const std::optional<FirstTryChallengePlayer>& player() const { return m_player; }

private:
    void Update() override;
    void StartMove(Object& target, float delay, State delayState, State moveState);
    void Fly();

    State m_state = State::IDLE;
    float m_timer = 0;
    float m_delay = 0;
    Vec3 m_startPoint{};
    Ref<Object> m_attachedTarget;
    Ref<Animator> m_animator;
    Ref<PlayerAvatarElement> m_avatar;
    bool m_attched = false;
    float m_flyingDuration = 0;
    float m_appearDuration = 0;
    int m_positionIndex = 0;
    std::optional<FirstTryChallengePlayer> m_player;
};

} // namespace rummage
