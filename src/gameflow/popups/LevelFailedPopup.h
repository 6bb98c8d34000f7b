// The popup "levelFailed": another try for one life, or the way out. It closes not canceled once the life is taken.
#pragma once

#include "app/windows/Popup.h"
#include "level/data/LevelTypes.h"

namespace rummage {

class Animator;
class PreGameBoosters;

class LevelFailedPopup : public Popup {
public:
    /// In the first levels, which cost no life, it answers canceled at once and does not open.
    static void TryShow(const ClosedCallback& callback, LevelBadge badge);

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnUpdate() override;
    void OnButtonClicked(const std::string& name) override;

    void TryAgain();

    Ref<Animator> m_mainAnimator;
    Ref<PreGameBoosters> m_boosters;
    bool m_playedHeartSound = false;
};

} // namespace rummage
