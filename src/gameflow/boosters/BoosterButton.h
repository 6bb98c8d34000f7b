// One of the four buttons under the board: locked until its level, then showing the player's stock, and wiggling when
// its booster is the one that would help. Its presses go to the game screen. In a template, <BoosterSlot
// boost="magnet"/>.
#pragma once

#include "app/strings/StringManager.h"
#include "engine/scene/Component.h"
#include "level/boosters/Boost.h"

#include <array>
#include <optional>

namespace rummage {

class Animator;
class Button;
class Level;
class Text;
struct BoosterInfo;

class BoosterButton : public Component, public IOnLanguageChangeable {
public:
    enum class State { LOCKED, READY, FREE };

    void Init(Level& level);
    /// Locks or unlocks it by the player's level.
    void Refresh();

    BoostType type() const { return m_type; }
    const BoosterInfo& booster() const;
    Button& button() const;
    State state() const { return m_state; }

    /// While a tutorial gives the booster away, the button shows no stock and keeps calling for a press.
    bool free() const { return m_state == State::FREE; }
    void setFree(bool free) { SetState(free ? State::FREE : State::READY); }

    /// Has the level use the booster. False when the player has none to pay with.
    bool Use(bool free) const;

private:
    void ReadProperties(Properties& properties) override;
    void OnLanguageChanged(const std::string&) override { SetState(m_state); }
    void Update() override;

    void SetState(State state);
    void UpdateCounter();
    void WatchForProgress();
    void RestartIdleTimer();
    /// The rules leave one booster at a time to suggest.
    bool IsWorthSuggesting() const;
    /// True, with the timer set to `interval`, when a highlight was due.
    bool TickHighlight(float interval);
    enum Highlight { IDLE_THRESHOLD, INTERVAL, REMAINING_TIME_THRESHOLD, SLOTS_THRESHOLD, HIGHLIGHT_SETTING_COUNT };
    float HighlightSetting(Highlight setting) const;

    BoostType m_type = BoostType::SHUFFLE;
    State m_state = State::LOCKED;
    Ref<Level> m_level;
    Ref<Button> m_button;
    Ref<Animator> m_highlightAnimator;
    Ref<Object> m_boostAmount;
    Ref<Text> m_boostAmountText;
    Ref<Object> m_plusButton;
    /// Scaled seconds until the next highlight.
    float m_highlightTimer = 0;
    /// What the counter says, so that it is written only when the stock changes.
    std::optional<int> m_shownStock;
    /// Read every frame, so made once.
    std::array<std::string, HIGHLIGHT_SETTING_COUNT> m_highlightKeys;
    /// Undo only: the tray is nearly full.
    bool m_collectorThreshold = false;
};

} // namespace rummage
