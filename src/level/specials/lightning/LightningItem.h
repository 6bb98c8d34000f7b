// One lightning: it rises, takes aim and has its bolts strike. A tapped one is its own bolt; the pre-game one has
// three, which strike when its clip says.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Item;
class LightningBoltItem;

class LightningItem : public Component {
public:
    enum class EState { UNDEFINED, ACTIVATE, STRIKE, DESTROY };

    /// On entering ACTIVATE, and again STRIKE.
    static inline Event<LightningItem&, EState> OnActivated;
    /// Its targets are gone.
    static inline Event<LightningItem&> OnDeactivated;

    void Activate(const std::vector<Ref<Item>>& targets, Object& gameplayOverlay, bool isPregame);
    bool isPregame() const { return m_isPregame; }

private:
    void Update() override;

    void SetState(EState state);
    void HandOut(const std::vector<Ref<Item>>& targets);
    void Rise();
    void OnAnimatorEvent(const std::string& text);

    EState m_state = EState::UNDEFINED;
    float m_timer = 0;
    float m_activateDuration = 0;
    bool m_isPregame = false;
    Ref<Object> m_gameplayOverlay;
    Vec3 m_flyFromLocation{0};
    Quat m_phase1StartRotation = NO_ROTATION;
    Vec3 m_farestItemLocation{0};
    std::vector<Ref<LightningBoltItem>> m_bolts;
};

} // namespace rummage
