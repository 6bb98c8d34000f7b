/*
 * Shows a player's request for lives as a chat row, with its progress and a button to help. Init
 * copies the entry into fields and draws them. Later SetHelpFromUserVisual or
 * DeleteHelpFromUserVisual changes the numbers and sets a state, which Update plays out on one
 * shared timer: FILL_AMOUNT grows the bar and goes back to IDLE, while DESTROY_ANIM shrinks the
 * row and destroys it. The row sends nothing itself; a tap on help goes to the callback given to
 * Create.
 */
#include "features/teams/chat/TeamChatAskForElement.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/InfoMessage.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/rows/TeamRow.h"
#include "social/SeasonPassGoldenText.h"

#include <algorithm>

namespace rummage {

Ref<TeamChatAskForElement> TeamChatAskForElement::Create(
    Object& parent, const TeamChatReadEntryResponse& entry, std::function<void(int, Object&)> onHelp)
{
    const Ref<TeamChatAskForElement> row = CreateRow<TeamChatAskForElement>(parent);
    row->m_clickCallback = std::move(onHelp);
    row->Init(entry);
    return row;
}

void TeamChatAskForElement::Init(const TeamChatReadEntryResponse& entry)
{
    // Kept so that the closing shrink starts from the row's own size; x stands for all axes.
    m_initialScale = object().localScale().x;
    m_reqId = entry.msg_content.req_id;
    m_received = entry.msg_content.received;
    m_desired = entry.msg_content.desired;
    m_nick = entry.nick;
    for (Button* button : object().GetAllInChildren<Button>()) {
        if (button->object().isActive())
            button->OnClick.Subscribe(this, &TeamChatAskForElement::OnButtonClicked);
    }
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_infoMessage = Bind<InfoMessage>("InfoMessage");
    m_infoMessage->Init();
    m_infoMessage->ChooseText(InfoMessage::ETextTypes::ALREADY_HELPED);
    // Markup typed into a nick is shown as plain characters.
    Bind<Text>("TitleText")->setRichText(false);
    WriteTitle();
    WriteAmount();
    m_progressFill->setFillAmount(Ratio(m_received));
    m_itsMe = entry.owner_light_id == TeamsManager::userLightId();
    SeasonPassGoldenText::Dress(
        *Bind<Text>("TitleText"), m_itsMe ? SeasonPassGoldenText::IsLocalPlayerGolden() : entry.season_pass);
    // Help needs all three: with 3 of 5 received on a mate's request, can_response decides; at 5
    // of 5 it is never offered.
    m_isHelpOffered = !m_itsMe && m_received < m_desired && entry.msg_content.can_response;
    ShowButtons();
    SetState(State::IDLE);
    StringManager::OnLanguageChanged.Subscribe(this, [this] { WriteTitle(); });
}

// The bar's share, kept within 0 and 1: 2 of 5 gives 0.4 and 7 of 5 gives 1. A desired amount of 0
// counts as full, which avoids dividing by zero.
float TeamChatAskForElement::Ratio(int received) const
{
    return m_desired <= 0 ? 1.f : std::clamp(float(received) / float(m_desired), 0.f, 1.f);
}

void TeamChatAskForElement::WriteTitle()
{
    Bind<Text>("TitleText")->setText(StringManager::FormatString("teamChatAskForTitle", m_nick));
}

void TeamChatAskForElement::WriteAmount()
{
    Bind<Text>("AmountText")->setText(fmt::format("{}/{}", m_received, m_desired));
}

// A mate's request shows exactly one of the two buttons; the player's own shows neither.
void TeamChatAskForElement::ShowButtons()
{
    Bind("HelpButton")->setActive(!m_itsMe && m_isHelpOffered);
    Bind("HelpDisabledButton")->setActive(!m_itsMe && !m_isHelpOffered);
}

void TeamChatAskForElement::OnButtonClicked()
{
    if (m_isHelpOffered && m_clickCallback)
        return m_clickCallback(m_reqId, object());
    // A tap that cannot help still gets an answer, so the disabled button is not silent.
    m_infoMessage->Show(InfoMessage::ETextTypes::ALREADY_HELPED);
}

// The amount is the new total, not an addition. Going from 1 to 3 of 5 with a duration of 1 moves
// the bar from 0.2 to 0.6 in half a second.
void TeamChatAskForElement::SetHelpFromUserVisual(int amount, bool itsMyAction, float duration)
{
    // Must be read before m_received is overwritten, or the bar would start at its end.
    m_receivedFrom = Ratio(m_received);
    m_received = std::min(amount, m_desired);
    m_receivedTo = Ratio(m_received);
    if (Animator* hearts = Bind("LivesIcon")->Get<Animator>())
        hearts->Play("CoinsAddedHeartAnimation");
    m_fillDuration = duration * 0.5f;
    SoundEffectManager::Play("teamsChatRequestFeedback");
    // The offer can only be withdrawn here, never given back; the player's own help ends it even
    // if more lives are wanted.
    m_isHelpOffered = m_isHelpOffered && !m_itsMe && m_received < m_desired && !itsMyAction;
    ShowButtons();
    SetState(amount >= m_desired ? State::DESTROY_ANIM : State::FILL_AMOUNT);
}

// Skips the filling: the bar and the amount jump to full, and the row starts to shrink.
void TeamChatAskForElement::DeleteHelpFromUserVisual()
{
    m_received = m_desired;
    WriteAmount();
    m_progressFill->setFillAmount(1);
    m_isHelpOffered = false;
    SetState(State::DESTROY_ANIM);
}

RectTransform& TeamChatAskForElement::helpButtonRectTransform() const
{
    return *Bind<RectTransform>("HelpButton");
}

void TeamChatAskForElement::SetState(State state)
{
    m_state = state;
    // The states share this timer, so each must begin from 0.
    m_timer = 0;
}

void TeamChatAskForElement::Update()
{
    m_timer += Time::deltaTime();
    if (m_state == State::FILL_AMOUNT) {
        // The amount text waits until the bar has arrived. A duration of 0 fails this test at once
        // and goes straight to the end value.
        if (m_timer < m_fillDuration)
            return m_progressFill->setFillAmount(
                Easing::Apply(m_receivedFrom, m_receivedTo, m_timer, m_fillDuration, Easing::IN_OUT_CUBIC));
        // The last frame usually overshoots the duration, so the exact end value is set here.
        m_progressFill->setFillAmount(m_receivedTo);
        WriteAmount();
        SetState(State::IDLE);
    } else if (m_state == State::DESTROY_ANIM) {
        if (m_timer > DESTROY_ANIM_TIME)
            return object().Destroy();
        object().setLocalScale(m_initialScale * Easing::Apply(1.f, 0.f, m_timer, DESTROY_ANIM_TIME, Easing::IN_CUBIC));
    }
}

// Puts the glow out, so that it is not still lit when the row is enabled again.
void TeamChatAskForElement::OnDisable()
{
    for (Object* child : Bind("LivesIcon")->children()) {
        if (child->name() == "Glow")
            child->setActive(false);
    }
}

} // namespace rummage
