// One bolt of a lightning: arcs leap from it to its share of the targets, which shudder, char and dissolve.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Item;

class LightningBoltItem : public Component {
public:
    enum class EState { UNDEFINED, STRIKE, DISAPPEARING_PHASE_1, DISAPPEARING_PHASE_2, DESTROY };

    void AddAffectedItem(Ref<Item> item) { m_affectedItems.push_back({item}); }
    int affectedItemsCount() const { return static_cast<int>(m_affectedItems.size()); }
    EState state() const { return m_state; }

    void Strike(bool isPregame, Object& gameplayOverlay);

private:
    struct Target {
        Ref<Item> item;
        /// As it was struck.
        Vec3 scale{1};
    };

    void Update() override;
    void OnDestroy() override { RemoveEffects(); }

    void SetState(EState state, float duration);
    void ShowFeedback();
    void Shudder() const;
    /// On the overlay, over a place in the world.
    Object& AddEffect(std::string_view name, Vec3 place);
    void RemoveEffects();

    EState m_state = EState::UNDEFINED;
    float m_timer = 0;
    float m_duration = 0;
    float m_feedbackLength = 0;
    bool m_isPregame = false;
    Ref<Object> m_gameplayOverlay;
    std::vector<Target> m_affectedItems;
    std::vector<Ref<Object>> m_effects;
};

} // namespace rummage
