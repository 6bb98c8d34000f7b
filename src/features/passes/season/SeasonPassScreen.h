// The season pass screen: the season's art, its 31 tiers and then the card of the secret chests, which the bar also
// counts once the last tier is done. On a first visit it sweeps up the whole track, explains itself and offers the
// premium pass.
#pragma once

#include "features/passes/common/PassScreen.h"

namespace rummage {

class SeasonPassSecretBonusCard;

class SeasonPassScreen : public PassScreen {
public:
    static constexpr float SCROLL_TO_TOP_DURATION = 3;

    SeasonPassScreen();

private:
    std::string_view cardTemplate(int tier) const override;
    void BuildExtras(Object& column) override;
    void RefreshExtras() override;
    bool ShowBarOfExtraTier(int tier, float fill) override;
    int goalOfExtraTier() const override;
    bool& showedTutorial() override;
    void OnArrived() override;
    void Update() override;

    void RefreshSkin();
    void ShowSecretBonusBar();
    Coroutine SweepTrack();

    /// The first visit's explanation is under way; the premium offer follows it.
    bool m_explaining = false;
    bool m_sawExplanation = false;
    Ref<SeasonPassSecretBonusCard> m_secretBonusCard;
    Ref<Object> m_illustration;
};

} // namespace rummage
