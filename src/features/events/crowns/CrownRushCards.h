// The crowns in the pre-game popup: the progress strip with its panel of prizes.
#pragma once

#include "gameflow/pregame/PreGameHooks.h"

namespace rummage {

struct CrownRushPrizeConfig;

/// "2/3" crowns on a bar, or the level that unlocks them.
class CrownRushProgressElement : public PreGameCard {
public:
    void Init(Object& infoLayer) override;
    void OnShow() override;
    void OnButtonClicked(const std::string& name) override;
    bool TryCloseInfo() override;

private:
    void ShowProgress(int tier);
    void ShowInfo();

    Ref<Object> m_info;
    bool m_isInfoOpen = false;
};

/// One crown level's row in the panel of prizes.
class CrownRushProgressItemElement : public Component {
public:
    void Init(const CrownRushPrizeConfig& prize);
    void setSelected(bool selected);
};

} // namespace rummage
