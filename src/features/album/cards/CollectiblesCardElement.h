// One card's face: picture, name on a band of its set's colour, rarity stars, a badge while it is new, and its own
// small animation of coming in, turning over and flying out.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/album/AlbumCatalogue.h"

#include <functional>

namespace rummage {

class Animator;
class Button;
class Image;
class Text;

class CollectiblesCardElement : public Component {
public:
    enum class State { NONE, ANIMATING_IN, ANIMATING_FLIP, ANIMATING_IDLE, ANIMATING_OUT };

    /// A card that can be looked at closely was tapped.
    static inline Event<const Card&, CollectiblesCardElement&> OnShowCardInfo;

    void Init(const Card& card);
    const Card& card() const { return m_card; }
    bool isInitialized() const { return m_isInitialized; }

    /// Shows the badge while the card is new, and says whether it is: not held, or not yet seen unless that is
    /// ignored.
    bool SetNewStatus();
    /// Set by the reward overlays: there, new means not held.
    void IgnoreViewedState(bool ignore) { m_ignoreViewedState = ignore; }
    void SetInteractionEnabled(bool enabled);

    /// From NONE only.
    void AnimateIn();
    /// From NONE only. `onNext` runs at the point where the next card may start to turn, `onEnded` at the end.
    void AnimateFlip(Callback<CollectiblesCardElement&> onNext, Callback<CollectiblesCardElement&> onEnded);
    /// From any state; `callback` runs when it is out.
    void AnimateOut(Callback<> callback);
    /// Stands still on its back.
    void ShowBack();
    /// Ends the turn at once, face up.
    void ForceFlip();
    void TurnOnRaysEffect(bool on);
    /// Seconds.
    float GetInAnimationDuration() const;
    float GetOutAnimationDuration() const;
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void OnClipEvent(const std::string& event);

    State m_state = State::NONE;
    float m_timer = 0;
    Card m_card;
    bool m_ignoreViewedState = false;
    bool m_isInitialized = false;
    bool m_interactable = true;
    Ref<Animator> m_animator;
    Ref<Object> m_newCardIcon;
    Ref<Object> m_rays;
    Callback<> m_onOutAnimationCallback;
    Callback<CollectiblesCardElement&> m_onNextFlipAnimationCallback;
    Callback<CollectiblesCardElement&> m_onFlipAnimationEndedCallback;
};

/// Up to five stars; four leave the middle one out.
class CollectiblesCardRarityElement : public Component {
public:
    void Init(const Card& card);
};

/// The place of a card not yet held: its name and stars.
class CollectiblesInactiveCardElement : public Component {
public:
    void Init(const Card& card);
    const Card& card() const { return m_card; }

private:
    Card m_card;
};

} // namespace rummage
