// A feature's button beside the home screen. This base gives it its place, its locked and offline looks, its countdown
// and its daily notification dot; a subclass says when it is there and what a tap does.
//
//     <HomePanelButton name="StoreRVButton" with="StoreRVButton" icon="emoji:📺" color="orange"/>
//     HomeHooks::buttons.Fill("storeRV", {"StoreRVButton", PLACEMENT::RIGHT, "STORE_RV"});
//
//     class StoreRVButton : public HomePanelButtonBase {
//     public:
//         bool isFeatureActive() const override { return StoreRVManager::isMainButtonUnlocked(); }
//         int unlockLevel() const override { return StoreRVManager::unlockLevel(); }
//         std::optional<TimeSpan> timeLeft() const override { … }
//         void OnClicked() override { … }
//     };
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/values/TimeSpan.h"
#include "home/buttons/ButtonsPriority.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

class Animator;
class Greyscale;
class HomePanel;
class Text;
struct HomeButton;

class HomePanelButtonBase : public Component {
public:
    /// Makes the panel sort and refresh.
    static inline Event<HomePanelButtonBase&> OnChanged;

    // What a subclass says

    /// Whether the feature is running, so that the button belongs on the panel.
    virtual bool isFeatureActive() const = 0;
    /// A tap that has passed the panel's offline, locked and input gates.
    virtual void OnClicked() = 0;
    /// The level from which it is unlocked, counted from 1 as its feature's `FeatureManagerBase::unlockLevel`.
    virtual int unlockLevel() const { return 1; }
    /// Counts down on its label. With none, the label keeps what SetLabel or the template gave it.
    virtual std::optional<TimeSpan> timeLeft() const { return {}; }
    /// Whether its feature is about to open something by itself, which keeps the play button from being hurried.
    virtual bool isGoingToShowPopupOrScreen() const { return false; }
    /// Whether today's dot counts as seen.
    virtual bool forceHideNotification() const { return false; }
    virtual bool interactWhileOffline() const { return false; }
    virtual int priority() const { return GetButtonPriority(m_priority); }

    /// Once: an override calls this first, then binds its own children.
    virtual void Init();
    /// An override ends with RefreshGameObject.
    virtual void Refresh() { RefreshGameObject(); }
    /// As the panel is shown, ahead of its first refresh.
    virtual void RefreshOnShow() { Refresh(); }
    /// Its turn in the intro: counts up whatever the level just played has earned it.
    virtual void Animate() { }
    /// The intro waits for this.
    virtual bool animating() const;
    /// Plays the idle state.
    virtual void StartIdleAnimation();
    virtual bool isVisibleForAnimation() const { return isActive(); }
    /// Before the panel is left: takes off what its clips have done.
    virtual void ResetButton();

    // What the base does

    /// Takes the placement and priority that its feature gave it. Before Init.
    void Describe(const HomeButton& description);
    PLACEMENT placement() const { return m_placement; }
    bool isLocked() const;
    /// Running, and unlocked or near enough to be shown locked. A side too full to hold it may still hide it.
    bool isVisible() const;
    bool GetIsForceHide() const { return m_isForceHide; }
    void ForceHide(bool hide);
    /// Shows or hides it, and applies the locked look.
    void RefreshGameObject();
    /// True when it changed a click flag, which the caller saves.
    bool UpdateVisualNotificationIcon();
    /// Hides the dot until tomorrow.
    void MarkClicked();
    /// For a change that may show, hide or move it. A hidden button has no Update: subscribe to the feature's events.
    void RaiseOnChanged() { OnChanged.Raise(*this); }

protected:
    HomePanel& panel() const;
    /// The states of "AnimationContainer" that fly a token in and that wobble the icon, and the child that holds the
    /// tag with its "Label"; a button whose clips or template name them otherwise says so.
    virtual std::string_view collectClip() const { return "Collect"; }
    virtual std::string_view idleClip() const { return "Idle"; }
    virtual std::string_view tagName() const { return "Tag"; }
    /// On "AnimationContainer"; null without one.
    Animator* mainAnimator() const { return m_mainAnimator.get(); }
    /// The words on the tag under the icon; empty hides the tag.
    void SetLabel(const std::string& text);
    /// Covers the tag with the green "AvailablePanel", which also stands in for the dot.
    void SetAvailable(bool available);
    /// Flies "+amount" and the piece's `token` into the button: the collect state, whose event marks the landing.
    /// Nothing happens for 0 or while it is hidden.
    void PlayCollect(int amount);
    /// An override calls this too.
    void Update() override;

private:
    void RefreshLabel();

    /// A literal of the feature's.
    std::string_view m_priority;
    PLACEMENT m_placement = PLACEMENT::LEFT;
    bool m_isForceHide = false;
    bool m_lastIsOnline = false;
    bool m_lastNotificationIconState = false;
    Ref<Animator> m_mainAnimator;
    Ref<Greyscale> m_greyscale;
    Ref<Object> m_notificationIcon;
    Ref<Object> m_availablePanel;
    Ref<Object> m_lockedPanel;
    Ref<Text> m_lockedAtLevelText;
    Ref<Object> m_offlineContainer;
    Ref<Object> m_tag;
    Ref<Text> m_label;
};

} // namespace rummage
