// Plays the states of its clip sets on its object and the objects under it, one state at a time.
// Hiding the object stops it; showing the object starts the default state, unless one was played in the meantime.
//
//     m_animator->Play("Out", this, [this] { Close(); });
//     co_await m_animator->PlayToEnd("In");
//     m_animator->OnStringEvent.Subscribe(this, &Overlay::OnAnimatorEvent);
#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class AnimatedPose;
class Animator;

/// A moment of the state that an animator is in. It is also over when that state is left or the animator is destroyed.
class AnimatorWait final : public Wait {
public:
    AnimatorWait(Animator& animator, float time);
    bool IsOver() override;

private:
    Ref<Animator> m_animator;
    int m_playCount;
    float m_time;
};

class Animator final : public Component {
public:
    /// The three kinds of event that a clip can hold.
    Event<> OnEvent;
    Event<int> OnIntEvent;
    Event<const std::string&> OnStringEvent;
    /// A state that does not loop has played through.
    Event<const std::string&> OnStateEnded;

    /// Adds the states of Clips/`name`.xml. Of two states of one name, the later wins.
    void AddClips(std::string_view name);
    bool HasState(std::string_view state) const;
    /// Seconds at speed 1, by the name of the state or of its clip.
    float LengthOf(std::string_view state) const;
    /// Seconds into the state of its first string event of that text; 0 when it has none.
    float EventTimeOf(std::string_view state, std::string_view text) const;

    /// Starts the state afresh, shows it at once and enables this component. An unknown state is a logged error.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Calls `onEnd` when the state has played through, unless it is left sooner.
    void Play(std::string_view state, const Owner& owner, std::function<void()> onEnd);
    /// As Play, unless it is in that state already.
    void Continue(std::string_view state);
    /// Takes the trigger's transition as soon as the current state has one for it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Leaves its state, which takes the state's movement, scale, rotation and opacity off.
    void Stop();
    /// Undoes all that its clips have done and starts the default state.
    void Rebind();

    AnimatorWait PlayToEnd(std::string_view state);
    AnimatorWait UntilEnd();
    /// The current state's next event, or its next string event of that text. A logged error if there is none.
    AnimatorWait UntilEvent(std::string_view text = {});

    /// Empty when it is in none.
    std::string_view state() const { return m_clip ? m_clip->state : std::string_view(); }
    bool IsIn(std::string_view state) const { return this->state() == state; }
    /// In that state and short of its end.
    bool IsPlaying(std::string_view state) const { return IsIn(state) && !isDone(); }
    bool isDone() const { return normalizedTime() >= 1; }
    /// 0 at the state's start and 1 at its end; it goes on growing. At least 1 with no state or an empty one.
    float normalizedTime() const;
    /// Of the current state, in seconds.
    float length() const { return m_clip ? m_clip->length : 0; }

    /// 0 freezes it.
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    /// Whether it follows the game's time scale. By default 3D objects do and the UI does not.
    void setUsesScaledTime(bool scaled) { m_usesScaledTime = scaled; }
    /// Makes it keep its state while its object is hidden.
    void setKeepsState(bool keeps) { m_keepsState = keeps; }

private:
    friend class AnimatorWait;

    struct Binding {
        const Track* track;
        Ref<Object> target;
        AnimatedPose* pose; ///< Null for the channels that are set outright.
    };
    struct Original {
        Ref<Object> target;
        Track::Channel channel;
        Vec4 value;
    };

    void ReadProperties(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }
    void LateUpdate() override;

    const Clip* FindClip(std::string_view state) const;
    void BindTrack(const Track& track);
    void Sample();
    bool RaiseDueEvents();
    void End();
    void TakeTransition();

    std::vector<const ClipSet*> m_sets;
    std::string m_defaultState;
    float m_speed = 1;
    std::optional<bool> m_usesScaledTime;
    bool m_keepsState = false;

    const Clip* m_clip = nullptr;
    int m_playCount = 0; ///< Changes whenever a state is left, which any handler of an event may cause.
    float m_time = 0;    ///< Seconds into the current pass.
    int m_passes = 0;
    size_t m_nextEvent = 0;
    bool m_hasEnded = false;
    Owner m_endOwner;
    std::function<void()> m_onEnd;

    std::vector<Binding> m_bindings;
    std::vector<Original> m_originals;
    std::vector<std::string> m_triggers;
    std::vector<const Clip*> m_randomlyStarted;
};

} // namespace rummage
