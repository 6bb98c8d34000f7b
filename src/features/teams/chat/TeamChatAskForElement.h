// A team mate's, or the player's own, ask for lives: who asks, how many have come, and a help button while the player
// may still give. A new count fills the bar; a full ask shrinks away.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "features/teams/TeamRecords.h"

#include <functional>

namespace rummage {

class Graphic;
class InfoMessage;
class RectTransform;

class TeamChatAskForElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH = "TeamChatAskForElement";
    /// Seconds that a full ask takes to shrink away.
    static constexpr float DESTROY_ANIM_TIME = 0.7f;

    enum class State { IDLE, FILL_AMOUNT, DESTROY_ANIM };

    /// `onHelp` hears a tap on the help button, with the ask's request id and this row.
    static Ref<TeamChatAskForElement> Create(
        Object& parent, const TeamChatReadEntryResponse& entry, std::function<void(int reqId, Object& row)> onHelp);

    /// The player has just given one; the bar fills over `duration` seconds.
    void AddOneHelpFromUserVisual(float duration) { SetHelpFromUserVisual(m_received + 1, true, duration); }
    /// A read brought another count.
    void SetHelpFromUserVisual(int amount, bool itsMyAction, float duration);
    /// The ask has left the chat: shown full, then gone.
    void DeleteHelpFromUserVisual();
    /// Where the coin of a help starts.
    RectTransform& helpButtonRectTransform() const;
    bool isHelpOffered() const { return m_isHelpOffered; }
    State state() const { return m_state; }

private:
    void Init(const TeamChatReadEntryResponse& entry);
    void Update() override;
    void OnDisable() override;
    void OnButtonClicked();
    void WriteTitle();
    void WriteAmount();
    void ShowButtons();
    void SetState(State state);
    float Ratio(int received) const;

    std::function<void(int, Object&)> m_clickCallback;
    std::string m_nick;
    int m_reqId = 0;
    int m_received = 0;
    int m_desired = 0;
    bool m_itsMe = false;
    bool m_isHelpOffered = false;
    float m_initialScale = 1;
    float m_receivedFrom = 0;
    float m_receivedTo = 0;
    float m_fillDuration = 0;
    State m_state = State::IDLE;
    float m_timer = 0;
    Ref<Graphic> m_progressFill;
    Ref<InfoMessage> m_infoMessage;
};

} // namespace rummage
