// A warm-up event's popup, under the window id that the event names: six chests over a bar of the six tiers, what the
// next chest still needs, and the time left. Its tutorial explains the event in the event's own words and pictures.
#pragma once

#include "app/windows/Popup.h"
#include "level/tutorials/TutorialOverlay.h"

#include <array>

namespace rummage {

class Graphic;

class WarmUpChallengeTutorialOverlay : public TutorialOverlay {
private:
    void OnAnimate() override;
};

class WarmUpChallengePopup : public Popup {
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string&) override { RefreshTexts(); }

    void RefreshChestsAndProgress();
    void RefreshTexts();
    void OnChestClicked(int chest);

    std::array<Ref<Object>, 6> m_chests;
    Ref<Graphic> m_progressFill;
    Ref<WarmUpChallengeTutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
