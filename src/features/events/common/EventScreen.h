// The full screen of an event: it fades in, hands out what is due, explains itself on the first visit, and leads back
// home. Its template has a TutorialOverlay and a "RewardOverlayContainer", and may have an "InfoButton", a
// "PlayButton", a "ContinueButton" and a "CloseButton" or "ExitButton". List it with "destroy": "onHide".
#pragma once

#include "economy/overlays/RewardOverlay.h"
#include "home/FadingScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class TutorialOverlay;

class EventScreen : public FadingScreen {
public:
    /// Only while it is idle, with nothing over it.
    bool IsInputEnabled() const override;

protected:
    /// Fills the screen as it begins to fade in.
    void RefreshVisual() override = 0;
    /// A tap on any other button than those above, while it takes input.
    virtual void OnEventButtonClicked(const std::string& /*name*/) { }
    /// Whether OnEventButtonClicked answers this button, though it is one of those above.
    virtual bool ownsButton(std::string_view /*name*/) const { return false; }
    /// The event's saved flag.
    virtual bool& showedTutorial() = 0;
    /// A tap on a button that leads home, or the back key as "CloseButton": false keeps the screen, which may then
    /// lead home itself with LeaveHome.
    virtual bool IsLeaving(const std::string& /*name*/) { return true; }
    /// Its event has ended under it, as the server's clock tells; once idle, the screen then leads home by itself,
    /// where the end plays out.
    virtual bool hasEnded() const { return false; }

    /// Takes the player's taps; on the first visit the tutorial follows, unless `explains` is false because a panel
    /// stands over the screen, and then it waits for a later call.
    void BecomeIdle(bool explains = true);
    void OnArrived() override { BecomeIdle(); }
    /// Leads back home as the close button does, for a screen whose event has ended under it; with
    /// `didPressOnPlay`, as the play button does.
    void LeaveHome(bool didPressOnPlay = false);
    /// Shows the rewards and grants nothing. `claim` runs when the player takes them: it marks them as paid and then
    /// grants them, so that one save holds both. `onEnd` follows when the overlay has gone. With nothing to show, both
    /// run at once.
    void PlayReward(std::string_view templateName, std::string_view partsName, std::vector<Reward> rewards,
        std::function<void(const std::vector<Reward>&)> claim, std::function<void()> onEnd);

    // An override calls these too.
    void OnInit() override;
    void Update() override;

private:
    void OnShow(const Params& params) final;
    void OnButtonClicked(const std::string& name) final;
    void ShowTutorialOverlay();

    Ref<TutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
