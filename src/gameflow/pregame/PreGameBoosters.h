// The row of boosters that the player picks from before an attempt, with its speech bubble and the way to buy more.
// A popup holds the pieces <PreGameBoosters/> and, last under its root, <SuperBoosterTutorialOverlay/>.
#pragma once

#include "engine/scene/Component.h"
#include "level/boosters/Boost.h"

namespace rummage {

class PreGameBoosterElement;
class PreGameSuperBoosterElement;
class TutorialOverlay;

class PreGameBoosters : public Component {
public:
    void Init(TutorialOverlay& superBoosterOverlay);
    /// Forgets the last choice unless it is to be remembered, and shows what the player has.
    void OnShow();
    void RefreshBoosts();

    void PlaySuperBoosterTutorialOverlay();
    /// While it is, the popup takes neither buttons nor the back key.
    bool isOverlayShowing() const;
    /// A tutorial that points at the super booster keeps its speech bubble away.
    void setSuperBoosterSilent(bool silent) { m_isSuperBoosterSilent = silent; }

private:
    void OnBoostEmpty(const std::string& booster);
    void OnUnlimitedBoostClicked(const PreGameBoosterElement& element);
    void OnSuperBoosterClicked();
    void ShowToast(const Object& over, std::string text);

    std::vector<Ref<PreGameBoosterElement>> m_boosts;
    Ref<PreGameSuperBoosterElement> m_superBooster;
    Ref<TutorialOverlay> m_superBoosterOverlay;
    bool m_isSuperBoosterSilent = false;
};

} // namespace rummage
