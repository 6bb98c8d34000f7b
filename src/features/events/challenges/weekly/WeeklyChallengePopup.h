// "weeklyChallenge": what the weekly challenge is, with its grand prize; while the feature is still locked it says
// from which level it opens.
#pragma once

#include "app/windows/Popup.h"
#include "features/events/challenges/weekly/WeeklyTitleDress.h"

namespace rummage {

class WeeklyChallengePopup : public Popup {
private:
    void OnShow(const Params& params) override;
    void OnUpdate() override { ClickOnBackKey(); }
    void OnButtonClicked(const std::string& name) override { Close(name == "CloseButton"); }
    void OnLanguageChanged(const std::string&) override { OnShow({}); }

    WeeklyTitleDress m_titleDress;
};

} // namespace rummage
