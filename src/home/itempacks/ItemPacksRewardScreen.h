// A newly unlocked item pack, opened before the player: a suitcase springs open over the home screen and shows up
// to eight of the pack's toys. It claims nothing itself; whoever shows it claims on OnClaimed.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Animator;
struct PackProperties;

class ItemPacksRewardScreen : public Component {
public:
    enum class State { HIDDEN, ANIMATING_IN, ANIMATING_IDLE, ANIMATING_OUT };

    /// The template that it stands on.
    static constexpr std::string_view REWARD_OVERLAY = "ItemPacksUnlockOverlay";
    static constexpr int MAX_ITEMS_SLOTS = 8;
    /// The player has taken the pack, and the suitcase is on its way out.
    static inline Event<> OnClaimed;

    void Init();
    /// The pack lives as long as the catalogue.
    void Show(const PackProperties& pack);
    bool isShowing() const { return m_state != State::HIDDEN; }
    State state() const { return m_state; }

private:
    void Update() override;
    void SetState(State state);
    void ShowItems();
    void DestroyItems();
    void Hide();
    void OnAnimatorEvent(const std::string& event);
    /// A tap on the background.
    void Take();

    State m_state = State::HIDDEN;
    float m_timer = 0;
    float m_inAnimationTime = 0;
    float m_outAnimationTime = 0;
    bool m_readyToSkip = false;
    bool m_isTaken = false;
    const PackProperties* m_pack = nullptr;
    Ref<Animator> m_animator;
    std::vector<Ref<Object>> m_items;
};

} // namespace rummage
