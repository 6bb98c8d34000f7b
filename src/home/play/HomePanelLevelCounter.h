// The sign over the play button that shows the next level's number and the newest item pack.
// A look is a template of one line round the piece LevelCounter.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Animator;
class Text;
struct PackProperties;

class HomePanelLevelCounter : public Component {
public:
    /// The suitcase has just turned into the newest pack.
    static inline Event<> OnItemPacksSuitcaseChanged;

    /// `isSeasonal` makes it sparkle.
    void UpdateContainers(bool isSeasonal);
    void RefreshItemsPackSuitcase();
    /// The idle jiggle, or else its answer to a level won.
    void Animate(bool isIdle);
    bool animating() const;

private:
    void OnCreate() override;
    void OnEnable() override { Update(); }
    void Update() override;
    void RefreshLevelBadges();
    void ShowPack(const PackProperties* pack);
    void OnClipEvent(const std::string& event);

    Ref<Animator> m_itemPacksAnimator;
    Ref<Text> m_text;
};

} // namespace rummage
