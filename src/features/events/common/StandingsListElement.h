// A row of a board: place, picture, name, score, and the prize of that place, which a tap spells out. It is the piece
// <StandingsListElement/>, whose slot "prizes" takes a feature's prize pictures, and it may be filled again and again.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "features/events/common/Standings.h"

namespace rummage {

class RectTransform;
class TooltipRewards;

class StandingsListElement : public Component {
public:
    /// The user's own row was tapped.
    Event<> OnUserClicked;
    /// Another's row was tapped, on a board that takes such taps.
    Event<const StandingsRow&> OnOtherClicked;

    /// Whether the rows of others take taps; by default they do not.
    void setOthersClickable(bool clickable);

    /// The prize's tooltip closes once its icon has left `visibleArea`.
    void Show(const StandingsRow& player, RectTransform& visibleArea);

private:
    void OnCreate() override;
    void Update() override;
    void ShowPicture();
    void ShowRewards();

    StandingsRow m_player;
    Ref<RectTransform> m_visibleArea;
    Ref<RectTransform> m_rewardContainer;
    Ref<TooltipRewards> m_toast;
};

} // namespace rummage
