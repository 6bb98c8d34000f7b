// The teams panel's forms: a new team for a price in coins, and the owner's change of the team's details.
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/server/ServerManager.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/InputField.h"
#include "engine/values/Random.h"
#include "features/teams/TeamActivity.h"
#include "features/teams/TeamsManager.h"
#include "features/teams/Toast.h"
#include "features/teams/panel/TeamsPanel.h"
#include "features/teams/popups/TeamsMessages.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfilePlayer.h"
#include "social/Censorship.h"
#include "social/TeamBadgeElement.h"
#include "store/page/StorePopup.h"

namespace rummage {
namespace {

constexpr int CODE_REFUSED_DESCRIPTION = 230;
constexpr int CODE_REFUSED_NAME = 231;
constexpr size_t MIN_NAME_LENGTH = 4;
constexpr size_t MAX_NAME_LENGTH = 16;
constexpr int MAX_DESCRIPTION_LENGTH = 196;

bool IsSuccess(int code)
{
    // Both codes count as success for creating and for updating a team.
    return code == 200 || code == 202;
}

size_t Characters(const std::string& text)
{
    // Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "Café"
    // has 5 bytes but 4 characters, just enough for a name.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

void TeamsPanel::InitForms()
{
    // The prefixes keep the two sets of buttons apart: the create form answers to the bare names,
    // the edit form to the same names with "Edit" in front.
    m_createForm = std::make_unique<TeamForm>(
        *Bind("CreateTeamPanel"), "", "ButtonRequiredLevelInput", "RequiredLevelToast", "TeamTypeToast");
    m_editForm = std::make_unique<TeamForm>(
        *Bind("EditTeamPanel"), "Edit", "EditButtonRequiredLevelInput", "EditRequiredLevelToast", "EditTeamTypeToast");
    Bind<InputField>("TeamNameInput")->setCharacterLimit(int(MAX_NAME_LENGTH));
    Bind<InputField>("DescriptionInput")->setCharacterLimit(MAX_DESCRIPTION_LENGTH);
    for (const char* name : {"TeamNameInput", "DescriptionInput", "EditDescriptionInput"})
        ShowOnlyDrawableCharacters(*Bind<InputField>(name));
    // The handler holds a plain pointer to a form that the panel owns, so neither form may be
    // replaced while its input can still fire.
    for (TeamForm* form : {m_createForm.get(), m_editForm.get()})
        form->levelInput().OnEndEdit.Subscribe(this, [form](const std::string& text) { form->OnLevelEdited(text); });
    Bind<Text>("CoinsPayAmount")->setText(std::to_string(m_createTeamPrice));
}

void TeamsPanel::ShowOnlyDrawableCharacters(InputField& input)
{
    // What other players read must be what the player saw while typing.
    const Ref<Text> label = input.Bind<Text>("Text");
    // The input is held by reference and must live as long as this subscription.
    input.OnValueChanged.Subscribe(this, [&input, label](const std::string& text) {
        std::string shown = label->ReplaceAllMissingCharacters(text, U'?');
        // Writes back only when something was replaced, and without notifying, so that the handler
        // does not set itself off again.
        if (shown != text)
            input.SetTextWithoutNotify(std::move(shown));
    });
}

void TeamsPanel::OnFormButtonClicked(const std::string& name)
{
    // The forms get the first chance at a name; what neither of them claims is looked up below.
    if (m_createForm->OnButtonClicked(name) || m_editForm->OnButtonClicked(name))
        return;
    if (name == "ButtonCreateTeam")
        CreateTeam();
    else if (name == "EditButtonSave")
        SaveTeam();
    else if (name == "ButtonBrowseBadge")
        PopupManager::instance().Show("teamsChooseBadge", {this, [this](bool canceled, const Params& result) {
                                                               // A result without a BadgeId counts as badge 0. A
                                                               // canceled choice keeps the current badge.
                                                               if (!canceled)
                                                                   m_createForm->badge().ChangeBadge(
                                                                       result.Get<int>("BadgeId", 0));
                                                           }});
}

void TeamsPanel::OpenCreateForm()
{
    Bind("CreateTeamPanel")->setActive(true);
    // Each opening starts with an open team and a random badge. The name, description and level
    // are not reset here.
    m_createForm->SetPrivate(false);
    m_createForm->badge().ChangeBadge(Random::shared().Range(1, TeamBadgeElement::MAX_BADGES + 1));
    ShowHeaderText("createTeamSubHeaderText");
}

void TeamsPanel::CreateTeam()
{
    const std::string name = Bind<InputField>("TeamNameInput")->text();
    const size_t length = Characters(name);
    // The checks run from cheap to costly for the player, and the first to fail ends the attempt:
    // length, name, description, nickname and at last the coins.
    if (length < MIN_NAME_LENGTH || length > MAX_NAME_LENGTH)
        return PlayToast(*Bind("TeamNameToast"));
    if (!Censorship::instance().IsValidText(name, true, false, false))
        return PlayToast(*Bind("TeamNameInappropriateMessage"));
    if (!m_createForm->CheckDescription(Bind<InputField>("DescriptionInput")->text()))
        return;
    // A team's creator needs a nickname. Without one the popup asks for it, and the creation goes
    // on only if the player enters it.
    if (!ServerManager::IsNullEmptyOrNullText(Profile::instance().server().nickname))
        return TryToCreateTeam();
    PopupManager::instance().Show(
        "nickname", {this, [this](bool canceled) {
                         if (canceled)
                             return;
                         // The chat header may have been filled before the nickname existed, so it
                         // is set again here.
                         Bind<Text>("ChatSubHeader/NickNameText")->setText(Profile::instance().server().nickname);
                         TryToCreateTeam();
                     }});
}

void TeamsPanel::TryToCreateTeam()
{
    const int coins = Profile::instance().player().coins;
    // Having 30 coins at a price of 100 opens the store for the missing 70. Nothing is charged at
    // this point; the price is taken in OnCreateAnswer.
    if (coins < m_createTeamPrice)
        return StorePopup::Open({}, {.coinsNeeded = m_createTeamPrice - coins, .uiLocation = "ButtonCreateTeam"});
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().CreateTeam(Bind<InputField>("TeamNameInput")->text(),
        Bind<InputField>("DescriptionInput")->text(), m_createForm->badge().badgeId(), m_createForm->requiredLevel(),
        m_createForm->isPrivate(), {this, &TeamsPanel::OnCreateAnswer});
}

void TeamsPanel::OnCreateAnswer(int code)
{
    // Comes before any of the returns below, so that a refusal does not leave the overlay up.
    BusyOverlay::instance().Hide();
    if (code == CODE_REFUSED_DESCRIPTION)
        return PlayToast(*Bind("CreateTeamPanel/DescriptionInappropriateMessage"));
    if (code == CODE_REFUSED_NAME)
        return PlayToast(*Bind("TeamNameInappropriateMessage"));
    if (!IsSuccess(code))
        return ShowOopsPopup();
    // The coins go only after the server has accepted the team, so a refused one costs nothing,
    // and the new balance is saved at once.
    Profile::instance().player().coins -= m_createTeamPrice;
    Profile::Save();
    ClickTab(Tab::MIDDLE);
    ReportCreateTeamEvent();
}

void TeamsPanel::ReportCreateTeamEvent()
{
    // The event is built from the player's team, so the new team is read first. If that read
    // fails, no event is sent.
    TeamsManager::instance().ReadTeam({this,
                                          [](bool success) {
                                              if (success)
                                                  TeamActivity::OfMyTeam("create").Report();
                                          }},
        0, false);
}

void TeamsPanel::OnTeamInfoClosed(bool canceled)
{
    if (canceled)
        return;
    const TeamsManager& teams = TeamsManager::instance();
    const ReadTeamResponse& team = teams.myTeamDetails();
    Bind<Text>("EditTeamPanel/TeamName")->setText(team.team_name);
    Bind<InputField>("EditDescriptionInput")->setText(team.description);
    // Bypasses SetLevel, so the team's level shows unchanged and without a toast even when it is
    // above the owner's own.
    m_editForm->levelInput().SetTextWithoutNotify(std::to_string(team.required_level));
    m_editForm->badge().ChangeBadge(team.badge);
    m_editForm->badge().ChangeLeague(team.team_league);
    m_editForm->SetPrivate(!teams.isMyTeamPublic());
    // Runs before the header text and the form are set, so that these two have the last word on
    // what is shown.
    InnerRefresh();
    ShowHeaderText("teamsEditSubHeaderText");
    Bind("EditTeamPanel")->setActive(true);
}

void TeamsPanel::SaveTeam()
{
    const std::string description = Bind<InputField>("EditDescriptionInput")->text();
    if (!m_editForm->CheckDescription(description))
        return;
    BusyOverlay::instance().Show(*this);
    TeamsManager::instance().UpdateTeam(description, m_editForm->badge().badgeId(), m_editForm->requiredLevel(),
        m_editForm->isPrivate(), {this, [this](int code) {
                                      // Only a success leaves the form. After a refusal or an
                                      // error it stays open with the player's changes, ready for
                                      // another try.
                                      BusyOverlay::instance().Hide();
                                      if (IsSuccess(code))
                                          ClickTab(Tab::MIDDLE);
                                      else if (code == CODE_REFUSED_DESCRIPTION)
                                          PlayToast(*Bind("EditTeamPanel/DescriptionInappropriateMessage"));
                                      else
                                          ShowOopsPopup();
                                  }});
}

} // namespace rummage
