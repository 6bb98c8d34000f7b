// The level pass screen: nine tiers, every other one with a free side, and a button that claims all that is due.
#pragma once

#include "features/passes/common/PassScreen.h"

namespace rummage {

class LevelPassScreen : public PassScreen {
public:
    LevelPassScreen();

private:
    std::string_view cardTemplate(int tier) const override;
    bool& showedTutorial() override;
    void OnEventButtonClicked(const std::string& name) override;
    void OnArrived() override;
    void OnLeaving() override;
    void ClaimAll();
};

} // namespace rummage
