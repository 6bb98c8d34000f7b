/*
 * Runs the lives bank inside a screen, claiming one voucher at a time. A tap reaches
 * OnVoucherSelected, which swaps the row's heart for a feedback icon; FlyToLivesCounter waits for
 * its animation and sends it off; OnIconFlyEnded consumes the voucher and rebuilds the list. Until
 * that landing the voucher stays in the profile, and m_isClaimInProgress turns other claims away
 * so that its index stays right.
 */
#include "features/teams/bank/LivesBankPanel.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/ScreenManager.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/counters/LivesCounter.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/bank/LivesBankElement.h"
#include "features/teams/bank/LivesBankFlyingIcon.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"

namespace rummage {

void LivesBankPanel::Init()
{
    Panel::Init();
    // The list must be bound before its join button is used in the loop below.
    m_list.Bind(*this);
    m_getMoreLivesButton = Bind("AskLivesButton");
    m_livesCounterReference = Bind<LivesCounter>("LivesCounter");
    for (Object* button : {m_getMoreLivesButton.get(), &m_list.joinTeamButton()})
        button->Get<Button>()->OnClick.Subscribe(this, &LivesBankList::ForceTeamsPanel);
}

void LivesBankPanel::OnEnable()
{
    // OnEnded is shared by all flying hearts, so the panel listens only while enabled and sorts
    // out its own heart in OnIconFlyEnded.
    LivesBankFlyingIcon::OnEnded.Subscribe(this, &LivesBankPanel::OnIconFlyEnded);
}

void LivesBankPanel::OnDisable()
{
    LivesBankFlyingIcon::OnEnded.Unsubscribe(this);
}

void LivesBankPanel::UserScrolledToPanel(bool isCurrentPanel)
{
    if (!isCurrentPanel)
        return;
    Refresh();
    LivesCoinsCounterBridge::ShowStoreCounter(true);
}

void LivesBankPanel::Refresh()
{
    m_list.Rebuild([this](int idx) { OnVoucherSelected(idx); });
    m_list.ShowInvitation();
    // Only the label depends on the team; the button leads to the teams tab in both cases.
    const std::string label
        = StringManager::GetString(TeamsManager::teamId() != 0 ? "livesBankAskLivesText" : "liveBankJoinTeamBtn");
    for (Text* text : m_getMoreLivesButton->GetAllInChildren<Text>())
        text->setText(label);
}

void LivesBankPanel::OnVoucherSelected(int idx)
{
    LivesBankElement* row = m_list.row(idx);
    // The cap is tested here again because Activate can reach this method without the row's own
    // gate.
    if (!row || m_isClaimInProgress
        || Profile::instance().lives().count >= LivesManager::instance().maxLivesRechargeCap())
        return;
    RectTransform& heart = row->heartIcon();
    const Vec3 from = heart.object().position();
    heart.object().setActive(false);
    row->ResetCallback();

    // Placed beside the panel, not in the row, so it does not depend on a row that a rebuild
    // destroys.
    const Ref<Object> icon = Templates::Instantiate(ICON_PREFAB, *object().parent());
    // Pivot and position are set before the flight, which takes both as its starting values.
    icon->Get<RectTransform>()->setPivot({0.25f, heart.pivot().y});
    icon->setPosition(from);
    icon->setActive(true);
    float delay = 0;
    const Object* container = icon->Find("AnimationContainer");
    if (Animator* animator = container ? container->Get<Animator>() : nullptr) {
        // The flight waits for the whole length of this animation; without an animator the delay
        // stays 0.
        delay = animator->LengthOf("LivesBankLifeFeedbackIn");
        animator->Play("In");
    }
    SoundEffectManager::Play("teamsChatRequestFeedback");
    FlyToLivesCounter(*icon, idx, delay);
}

void LivesBankPanel::FlyToLivesCounter(Object& icon, int index, float delay)
{
    m_isClaimInProgress = true;
    After(delay, [this, icon = Ref<Object>(&icon), index] {
        if (!icon)
            return;
        m_flyingIcon = &icon->Add<LivesBankFlyingIcon>();
        m_flyingIcon->FlyTo(*m_livesCounterReference, index);
    });
}

void LivesBankPanel::OnIconFlyEnded(LivesBankFlyingIcon& icon)
{
    // The popup's hearts have taken their vouchers as they left; only this panel's own are taken on landing.
    if (&icon != m_flyingIcon.get())
        return;
    m_flyingIcon = {};
    m_isClaimInProgress = false;
    // Consumed before the refresh, so that the new rows leave this voucher out and carry the
    // shifted indices.
    LivesManager::instance().ConsumeVoucher(icon.index());
    Refresh();
}

} // namespace rummage
