/*
 * Keeps the part of the lives bank that the popup and the panel have in common. Bind must come
 * first, since the other methods use the containers it finds. Rebuild then reads the vouchers from
 * the profile and makes the rows, and ShowInvitation may add the invitation on top. A row's place
 * in m_elements equals its voucher's index in the profile until a voucher is consumed, so the
 * owner must call Rebuild after that.
 */
#include "features/teams/bank/LivesBankList.h"

#include "app/strings/StringManager.h"
#include "app/windows/ScreenManager.h"
#include "economy/lives/LivesManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/bank/LivesBankElement.h"
#include "home/MainScreen.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"

namespace rummage {
namespace {

constexpr const char* INVITATION_TEXTS[] = {"FreeText01", "FreeText02", "FreeText03"};

} // namespace

void LivesBankList::Bind(const Component& owner)
{
    m_livesListContainer = owner.Bind("ButtonsContainer");
    m_noLivesContainer = owner.Bind("NoLivesContainer");
    m_joinTeamContainer = owner.Bind("JoinTeamContainer");
    m_livesAmountText = owner.Bind<Text>("LivesCounterText");
    m_joinTeamButton = owner.Bind("JoinButton");
}

void LivesBankList::Rebuild(std::function<void(int)> onSelected)
{
    m_joinTeamContainer->setActive(false);
    // A row may already have gone with its parent, so each reference is tested before its object
    // is destroyed.
    for (const Ref<LivesBankElement>& element : m_elements) {
        if (element)
            element->object().Destroy();
    }
    m_elements.clear();
    const std::vector<LifeVoucher>& vouchers = Profile::instance().lives().vouchers;
    for (size_t i = 0; i < vouchers.size(); ++i)
        m_elements.push_back(LivesBankElement::Create(*m_livesListContainer, vouchers[i], int(i), onSelected));
    m_livesListContainer->setActive(!vouchers.empty());
    m_noLivesContainer->setActive(vouchers.empty());
    m_livesAmountText->setText(
        StringManager::FormatString("livesBankPopupVouchersAmountText", vouchers.size(), LivesManager::MAX_VOUCHERS));
}

// Call it after Rebuild: this method only ever shows the container, and Rebuild is what hides it.
void LivesBankList::ShowInvitation()
{
    const TeamsManager& teams = TeamsManager::instance();
    // The level is tested before the team. With a minimumLevel() of 20, a savedLevel of 19 gives
    // the text for level 21 and no join button; a savedLevel of 20 goes on to the team check.
    const bool belowTeams = Profile::instance().progress().savedLevel < teams.minimumLevel();
    if (!belowTeams && TeamsManager::teamId() != 0)
        return;
    m_joinTeamContainer->setActive(true);
    m_joinTeamButton->setActive(!belowTeams);
    const std::string text = belowTeams ? StringManager::FormatString("liveBankReachLevel", teams.minimumLevel() + 1)
                                        : StringManager::GetString("liveBankGetFreeLives");
    // Each label that exists gets the same text; a layout without one of these names is simply
    // passed over.
    for (const char* name : INVITATION_TEXTS) {
        const Object* found = m_joinTeamContainer->Find(name);
        if (Text* label = found ? found->Get<Text>() : nullptr)
            label->setText(text);
    }
}

bool LivesBankList::IsOnMainScreen()
{
    return ScreenManager::instance().currentScreenName() == MainScreen::NAME;
}

void LivesBankList::ForceTeamsPanel()
{
    if (IsOnMainScreen())
        MainScreen::instance().ForceTeamsPanel();
}

// An index outside the list, -1 included, gives null, so callers must test the result.
LivesBankElement* LivesBankList::row(int idx) const
{
    const bool inList = idx >= 0 && size_t(idx) < m_elements.size();
    return inList ? m_elements[size_t(idx)].get() : nullptr;
}

} // namespace rummage
