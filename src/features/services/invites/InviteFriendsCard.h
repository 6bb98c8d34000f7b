// One friend's tier on the invite-friends screen. Up to two rewards are shown; more are wrapped in a present, which
// lists them when it is tapped.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class TooltipRewards;

class InviteFriendsCard : public Component {
public:
    static constexpr int MAX_UI_PRIZES = 2;

    /// Friends count from 1.
    static Ref<InviteFriendsCard> Create(Object& parent, int friendNumber);

    void Refresh();

private:
    void Init(int friendNumber);
    void Update() override;
    void OnPrizeBoxClicked();

    int m_friendNumber = 0;
    bool m_didTouchStopTooltip = false; ///< So that a tap on the present does not open again what it has just shut.
    Ref<TooltipRewards> m_tooltipRewards;
};

} // namespace rummage
