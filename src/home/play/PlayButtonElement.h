// What the play button wears and does besides being tapped: its crowns, the tag of a new item pack, the dress of an
// occasion, and the bounce with which it takes in boosters.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Animator;

class PlayButtonElement : public Component {
public:
    static constexpr int CROWN_LEVELS = 4;

    void Refresh();
    /// Forgets the last claimed item pack, so that the tag of the pack claimed next comes in again.
    void ResetItemPacksCondition() { m_lastClaimedItemPack.clear(); }
    /// While the item pack's tag comes in.
    bool animating() const;
    /// Shows the current crown with a flourish.
    void AnimateCrown();
    void PlayRewardFeedback(bool withSpark);
    /// In seconds.
    float rewardFeedbackLength() const;
    /// Where boosters land, on the canvas: the middle of its top edge.
    Vec3 landingPoint() const;

private:
    void OnCreate() override;
    void RefreshCrowns();
    void RefreshDress();

    Ref<Animator> m_animator;
    std::string m_lastClaimedItemPack;
    std::string m_dressTemplate;
    Ref<Object> m_dress;
};

} // namespace rummage
