// Introduces the super booster. It closes as not canceled when the player wants to play.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class SuperBoosterTutorialOverlay;

class SuperBoosterStartPopup : public Popup {
protected:
    void OnInit() override;
    void OnShow(const Params&) override { RefreshObjective(); }
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string&) override { RefreshObjective(); }
    Object& animatingElement() const override { return *m_frame; }

private:
    void RefreshObjective();

    Ref<Object> m_frame;
    Ref<SuperBoosterTutorialOverlay> m_tutorialOverlay;
};

} // namespace rummage
