// Before a challenge level: the player picks one of three difficulties, each with its chest of rewards, and the
// pre-game boosters, then plays without spending a life, or puts the level aside for later.
#pragma once

#include "app/windows/Popup.h"

namespace rummage {

class PreGameBoosters;

class HolidayChallengePreGamePopup : public Popup {
public:
private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void RefreshRewards();
    void OnSelectDifficultyButtonClicked(int option);
    void Start();
    void StartLevel();
    void PutAside();

    int m_difficultyOption = 0;
    Ref<PreGameBoosters> m_boosters;
};

} // namespace rummage
