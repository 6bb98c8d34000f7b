// The lives bank as a tab of a screen: the same list as the popup's, whose claims wait for a feedback heart to play
// and then fly to the panel's own lives counter, one claim at a time.
#pragma once

#include "app/windows/Panel.h"
#include "features/teams/bank/LivesBankList.h"

#include <string_view>

namespace rummage {

class LivesBankFlyingIcon;
class LivesCounter;
class Text;

class LivesBankPanel : public Panel {
public:
    static constexpr std::string_view ICON_PREFAB = "LivesBankLifeFeedback";

    void Init() override;
    void Show(const Params& params) override { Panel::Show(params); }
    void Refresh() override;
    /// The screen has moved to this panel, or away from it.
    void UserScrolledToPanel(bool isCurrentPanel);
    bool isClaimInProgress() const { return m_isClaimInProgress; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnVoucherSelected(int idx);
    void FlyToLivesCounter(Object& icon, int index, float delay);
    void OnIconFlyEnded(LivesBankFlyingIcon& icon);

    LivesBankList m_list;
    Ref<Object> m_getMoreLivesButton;
    Ref<LivesCounter> m_livesCounterReference;
    /// The heart of the claim under way; the landings of other hearts are not this panel's.
    Ref<LivesBankFlyingIcon> m_flyingIcon;
    bool m_isClaimInProgress = false;
};

} // namespace rummage
