// The star tournament's home button, ringed by the progress towards the next personal chest.
#pragma once

#include "features/events/tournaments/windows/TournamentButton.h"

namespace rummage {

class StarTournamentButton : public TournamentButton {
public:
    void Init() override;
    void Refresh() override;
    void Open(bool isAutoPopup) override;

private:
    std::string_view collectClip() const override;
    void MoveToScreen() override;
    /// From 0 to 1.
    void setProgress(float progress);
    Coroutine FillRing(float from, float to);
};

} // namespace rummage
