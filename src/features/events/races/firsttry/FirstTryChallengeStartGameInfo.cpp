/*
 * The card fills one of two containers by the challenge's status: the invitation to start or the
 * cooldown, or the running challenge with the player's card on one island. Init binds the islands
 * and hands both countdowns a function to poll, so no other method writes the timers. OnShow sets
 * the whole card, and Update then follows changes of status by switching containers alone. A start
 * made here fills the islands and header itself, and sets m_started, which holds Update back from
 * the containers until the next OnShow.
 */
#include "features/events/races/firsttry/FirstTryChallengeStartGameInfo.h"

#include "app/TimeUtils.h"
#include "app/windows/PopupManager.h"
#include "engine/graphics/Text.h"
#include "engine/values/Format.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/firsttry/FirstTryChallengePlayerCard.h"
#include "features/events/races/windows/RaceEntry.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

using Status = FirstTryChallengeStatus;

FirstTryChallengeManager& Challenge()
{
    return FirstTryChallengeManager::instance();
}

std::string IslandName(int index)
{
    // Index 0 is the start, and later ones are padded to two digits, so 3 gives
    // "PlayerCardPositionIsland03".
    return index == 0 ? "PlayerCardPositionStart" : Format("PlayerCardPositionIsland{0:D2}", index);
}

} // namespace

void FirstTryChallengeStartGameInfo::Init(Object& /*infoLayer*/)
{
    // An island's place in both lists is the number of wins at which it shows, which UpdateIslands
    // relies on.
    for (int i = 0; i < FirstTryChallengeManager::TIER_TARGET; ++i) {
        const std::string island = "ProgressContainer/" + IslandName(i);
        m_islands.push_back(Bind(island));
        m_islandCards.push_back(Bind<FirstTryChallengePlayerCard>(island + "/PlayerCard"));
        m_islandCards.back()->Init();
    }
    // The wait for the next try, and the run's time; what each shows at its end is the panel's next look.
    const Ref<Countdown> cooldown = Bind<Countdown>("StartRaceContainer/TimerContainer/TimerText");
    cooldown->ShowAs(TimeUtils::FormatTimeSpanShort);
    // An empty value means that there is no time to show, as in every status but the cooldown.
    cooldown->Follow([] {
        return Challenge().status() == Status::COOLDOWN ? std::optional(Challenge().cooldownTimeLeft()) : std::nullopt;
    });
    Bind<Countdown>("CurrentRaceContainer/TimerText")->Follow([] {
        const Status status = Challenge().status();
        return status == Status::COOLDOWN || status == Status::OFFLINE ? std::nullopt
                                                                       : std::optional(Challenge().timeLeftByStatus());
    });
}

void FirstTryChallengeStartGameInfo::OnShow()
{
    // Cleared before anything else, so that a start made at an earlier showing does not keep
    // Update from the containers.
    m_started = false;
    UpdateContainers();
    if (isActive() && Challenge().status() == Status::ACTIVE) {
        UpdateIslands();
        UpdateHeader();
    }
}

void FirstTryChallengeStartGameInfo::UpdateContainers()
{
    setActive(Challenge().hasPreGameCard());
    if (!isActive())
        return;
    const Status status = Challenge().status();
    Bind("CurrentRaceContainer")->setActive(status == Status::ACTIVE);
    Bind("StartRaceContainer")->setActive(status == Status::PENDING || status == Status::COOLDOWN);
    Bind(START_BUTTON_NAME)->setActive(status == Status::PENDING);
    Bind("StartRaceContainer/TimerContainer")->setActive(status == Status::COOLDOWN || status == Status::ACTIVE);
}

// Shows the one island whose index equals the wins: 0 wins gives the start, 2 wins the third
// entry. At TIER_TARGET wins no index matches, and all of them are hidden.
void FirstTryChallengeStartGameInfo::UpdateIslands()
{
    const int wins = FirstTryChallengeManager::entry().consecutiveWins;
    for (int i = 0; i < std::ssize(m_islands); ++i) {
        m_islands[i]->setActive(i == wins);
        if (i == wins)
            m_islandCards[i]->SetPlayer(Challenge().GeneratePlayerData());
    }
}

void FirstTryChallengeStartGameInfo::UpdateHeader()
{
    Bind<Text>("CurrentRaceContainer/HeaderSubText")
        ->setText(StringManager::FormatString("firstTryChallengeLevelOfMaximum",
            FirstTryChallengeManager::entry().consecutiveWins, FirstTryChallengeManager::TIER_TARGET));
}

void FirstTryChallengeStartGameInfo::Update()
{
    const Status status = Challenge().status();
    // Offline, the card keeps its last look, and m_displayedStatus its last value, so a different
    // status after it still counts as a change.
    if (status == Status::OFFLINE)
        return;
    // Containers are switched on a change, not each frame. After a start made here the new status
    // is passed over, as OnStartButtonClicked has dealt with the card or is leaving for the
    // challenge's screen.
    if (status != m_displayedStatus && !m_started)
        UpdateContainers();
    // A cooldown that ends under the popup gives way to the invitation to start.
    Bind<Text>("StartRaceContainer/HeaderSubText")
        ->setText(StringManager::GetString(status == Status::COOLDOWN ? "firstTryChallengePreGamePopupCooldown"
                                                                      : "firstTryChallengePreGameStartInfo"));
    m_displayedStatus = status;
}

void FirstTryChallengeStartGameInfo::OnButtonClicked(const std::string& name)
{
    if (name == START_BUTTON_NAME)
        OnStartButtonClicked();
}

void FirstTryChallengeStartGameInfo::OnStartButtonClicked()
{
    // Reported before the checks, so a tap that starts nothing is counted too.
    RaceEntry::ReportStartButton(this->name());
    const auto openStartPopup = [] { PopupManager::instance().Show("firstTryChallengeStart"); };
    // The nickname comes first, and a tap without one ends here. The status is read again because
    // it can have changed since the button was shown.
    if (!RaceEntry::RequireNickname(*this, openStartPopup) || Challenge().status() != Status::PENDING)
        return;
    if (!RaceEntry::Start(Challenge(), &FirstTryChallengeManager::TryStartNewChallenge))
        return;
    // Set only once the run has started; after a failed start Update goes on following the status.
    m_started = true;
    auto& entry = FirstTryChallengeManager::entry();
    // Until the tutorial has been shown, the run goes on at the challenge's own screen.
    // playersSearchShown is left as it is on this path, and the card is not redrawn.
    if (!entry.isTutorialShown) {
        if (HomePanel::IsAlive())
            HomePanel::instance().MoveToScreen(FirstTryChallengeManager::SCREEN_NAME, {}, true);
        return;
    }
    // The player stays to play the run's first level: the screen need not look for the opponents again.
    entry.playersSearchShown = true;
    Profile::Save();
    UpdateContainers();
    UpdateIslands();
    UpdateHeader();
}

} // namespace rummage
