/*
 * Gathers what the player would lose by giving up and shows it as a sequence of pages. Refresh
 * collects the answers of LostItemsHooks, queues the pages that have something to show, fills
 * their contents and poses the first one. Each later TryPlayNext takes one page from the queue and
 * turns to it, until it answers false. Streak illustrations are built with their animators held
 * still and are set going when their page comes up. The page contents and the queue both derive
 * from the gathered lists, so the order of the steps in Refresh matters.
 */
#include "gameflow/lostitems/LostItemsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/values/Format.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "level/Level.h"

#include <algorithm>

namespace rummage {
namespace {

/// The life is listed only among fewer entries than this.
constexpr size_t ROOM_FOR_LIVES = 3;
// More entries than this bring in the bottom container.
constexpr size_t ITEMS_PER_ROW = 2;
/// Seconds until the streaks drain: after a turn of the page, and when theirs is the first.
constexpr float DRAIN_DELAY_AFTER_TURN = 0.59f;
constexpr float DRAIN_DELAY = 0.2f;

/// Where a streak stands on the streaks' page: the name its illustration goes by there, and whether it lies in the
/// frame that the win streak and the star rise share.
struct StreakPlace {
    // Matches the name of a slot in LostItemsHooks::streaks, which is how an answer finds its
    // place here.
    std::string_view feature;
    std::string_view name;
    bool isFramed;
};
constexpr StreakPlace STREAK_PLACES[] = {
    {"crownRush", "CrownLostItems", false},
    {"winStreak", "LoseWinStreak", true},
    {"pinataParty", "LosePinataParty", false},
    {"starRise", "LoseStarRise", true},
};
// Template of the shared frame, made at most once for each filling of the page.
constexpr std::string_view STREAK_FRAME = "LoseStarRiseWinStreak";

// Null for a feature that the table does not list; its illustration then keeps its own name and
// stands outside the frame. The pointer leads into the constant table, so it stays valid.
const StreakPlace* PlaceOf(std::string_view feature)
{
    const auto place = std::ranges::find(STREAK_PLACES, feature, &StreakPlace::feature);
    return place != std::end(STREAK_PLACES) ? place : nullptr;
}

/// The super booster's bar, or its charged look.
void DrawSuperBooster(Object& container, const LostItem& item)
{
    // A missing target is the sign for charged, and the amount is then not read.
    const bool isCharged = !item.target.has_value();
    container.Find("ActiveContainer")->setActive(isCharged);
    container.Find("InactiveContainer")->setActive(!isCharged);
    if (isCharged)
        return;
    const int wins = item.amount.value_or(0);
    // Two wins of five fill 0.4 of the bar. A target of zero or less counts as full, which avoids
    // dividing by zero, and a share above one is capped below while the text keeps the real
    // numbers.
    const float share = *item.target > 0 ? static_cast<float>(wins) / static_cast<float>(*item.target) : 1;
    container.Find("ProgressFill")->Get<Graphic>()->setFillAmount(std::min(share, 1.0f));
    container.Find("SuperBoosterAmountText")->Get<Text>()->setText(Format("{0}/{1}", wins, *item.target));
}

// Sets every part of the slot anew, because slots are reused from one filling to the next: icons
// of other kinds are switched off and the label is hidden when there is no amount.
void Draw(const Component& slot, const LostItem& item)
{
    const std::string_view iconName = LostItemsPanel::IconOf(item.type);
    Object* shown = nullptr;
    for (Object* icon : slot.Bind("Icons")->children()) {
        icon->setActive(icon->name() == iconName);
        if (icon->name() == iconName)
            shown = icon;
    }
    const auto label = slot.Bind<Text>("AmountText");
    const bool isSuperBooster = item.type == LostItemsType::SUPER_BOOSTER;
    // Tests whether an amount is present, not its value, so an amount of 0 is shown as "0". The
    // super booster writes its numbers inside its own container instead.
    label->setActive(item.amount && !isSuperBooster);
    label->setText(Format("{0}", item.amount.value_or(0)));
    if (!shown)
        Log::Error("[LostItemsPanel] no icon \"{}\" for an entry", iconName);
    else if (isSuperBooster)
        DrawSuperBooster(*shown, item);
    else if (!item.picture.empty())
        shown->GetInChildren<Image>()->setPicture(item.picture);
}

/// Answers the illustration's animator, held still, if it has one. A name given is the one it goes by on the page.
Ref<Animator> Illustrate(const LostProgress& progress, Object& page, std::string_view name = {})
{
    const Ref<Object> illustration
        = progress.illustration.empty() ? nullptr : Templates::Instantiate(progress.illustration, page);
    // Reached for an empty template name as well as for one that could not be instantiated; the
    // page then simply lacks that picture.
    if (!illustration)
        return {};
    if (!name.empty())
        illustration->setName(std::string(name));
    // The pose comes before the animator is stopped, since it plays the state that the animator is
    // then held in.
    if (progress.pose)
        progress.pose(*illustration);
    Animator* animator = illustration->Get<Animator>();
    if (animator) {
        animator->setKeepsState(true);
        animator->setSpeed(0);
    }
    return animator;
}

/// Scales the stack down, whole, until it fits the page that holds it; one that fits keeps its size.
void FitOnItsPage(Object& stack)
{
    // The illustrations have only just been added, so the layout must run before the sizes are
    // read.
    Layout::Update();
    const Vec2 room = stack.parent()->Get<RectTransform>()->size();
    const Vec2 size = stack.Get<RectTransform>()->size();
    // A stack of 800 by 600 in a room of 700 by 300 gives 0.875 and 0.5, and the smaller one wins.
    // The 1 in the list prevents enlarging, and an empty stack skips the division.
    const float scale = size.x > 0 && size.y > 0 ? std::min({1.f, room.x / size.x, room.y / size.y}) : 1.f;
    stack.setLocalScale(scale);
}

} // namespace

// The names must equal those of the children under a slot's "Icons", because Draw compares them to
// choose the one to show. A value outside the enumeration gives an empty name.
std::string_view LostItemsPanel::IconOf(LostItemsType type)
{
    switch (type) {
    case LostItemsType::LIVES: return "LivesIcon";
    case LostItemsType::STARS: return "StarIcon";
    case LostItemsType::PEARLS: return "PearlIcon";
    case LostItemsType::COINS: return "CoinIcon";
    case LostItemsType::WEEKLY_CHALLENGE: return "WeeklyChallenge";
    case LostItemsType::TEAM_CHEST_KEYS: return "TeamsChestIcon";
    case LostItemsType::PICTURE_EVENT_ITEMS: return "PictureEventIcon";
    case LostItemsType::DECORATION_EVENT_ITEM: return "DecorationEventIcon";
    case LostItemsType::WARMUP_EVENT_ITEM: return "WarmUpChallengeIcon";
    case LostItemsType::COMMUNITY_COLLECTION_ITEM: return "CommunityCollectionIcon";
    case LostItemsType::HOLIDAY_CHALLENGE_ITEMS: return "HolidayChallengeIcon";
    case LostItemsType::SUPER_BOOSTER: return "SuperBoosterContainer";
    case LostItemsType::JUICE_BAR_ITEM: return "JuiceBarIcon";
    case LostItemsType::SEASON_PASS_ITEM: return "SeasonPassIcon";
    case LostItemsType::COLORING_PAGE_ITEMS: return "ColoringPageIcon";
    }
    return {};
}

void LostItemsPanel::OnCreate()
{
    m_animator = object().Get<Animator>();
    m_animator->setKeepsState(true);
}

void LostItemsPanel::OnShow(int pearlsCollected, int coinsCollected)
{
    m_pearlsCollected = pearlsCollected;
    m_coinsCollected = coinsCollected;
    Refresh();
}

// Gathering comes first, as the phases and both fillings read its lists. TryPlayNext comes last,
// because it takes the first page off the queue and starts the streak animators that
// FillIllustrations has collected.
void LostItemsPanel::Refresh()
{
    StopAllCoroutines();
    InitLostItems();
    CreateOrderedPhases();
    FillLostItems();
    FillIllustrations();
    TryPlayNext(true);
}

// Three listed entries and one counted streak make 4. A streak counts by its own flag, whether or
// not it opens a page.
int LostItemsPanel::itemsCount() const
{
    return static_cast<int>(std::ssize(m_lostItems) + std::ranges::count(m_streaks, true, &LostProgress::isCounted));
}

void LostItemsPanel::InitLostItems()
{
    const Level* level = Level::current();
    // If no feature answers for a challenge level, the value stays empty and the ordinary
    // gathering below takes place.
    m_challengeLevel = level && level->isChallengeLevel() ? LostItemsHooks::challengeLevels.First() : std::nullopt;
    if (m_challengeLevel) {
        // Nothing but the level's own prize is at stake: it cost no life and moves no other feature.
        m_challenge.reset();
        m_streaks.clear();
        m_streakFeatures.clear();
        // This single entry keeps the list from being empty, on which CreateOrderedPhases depends
        // to queue the rewards page and the last page.
        m_lostItems = {{LostItemsType::STARS}};
        return;
    }
    m_challenge = LostItemsHooks::challenges.First();

    bool isStarRiseAtStake = false;
    m_streaks.clear();
    // Runs parallel to m_streaks: the same index must mean the same streak in both, so they are
    // cleared and extended together.
    m_streakFeatures.clear();
    for (const auto& ask : LostItemsHooks::streaks) {
        if (auto streak = ask.value()) {
            m_streaks.push_back(std::move(*streak));
            m_streakFeatures.emplace_back(ask.name);
            isStarRiseAtStake |= ask.name == "starRise";
        }
    }

    m_lostItems.clear();
    for (const auto& ask : LostItemsHooks::items) {
        if (auto item = ask.value())
            m_lostItems.push_back(std::move(*item));
    }
    // Pearls take precedence: coins are listed only when no pearls were collected.
    if (m_pearlsCollected > 0)
        m_lostItems.push_back({LostItemsType::PEARLS, {}, m_pearlsCollected});
    else if (m_coinsCollected > 0)
        m_lostItems.push_back({LostItemsType::COINS, {}, m_coinsCollected});
    // One feature plus pearls leaves room for the life as the third entry; two features plus
    // pearls do not.
    if (PreGamePopup::hasTakenLife() && m_lostItems.size() < ROOM_FOR_LIVES)
        m_lostItems.push_back({LostItemsType::LIVES, {}, 1});
    // Stars come last and give way when the star rise is at stake, or when the slots are used up.
    if (!isStarRiseAtStake && m_lostItems.size() < MAX_LOST_ITEMS)
        m_lostItems.push_back({LostItemsType::STARS});
}

// The order of the pushes is the order of the pages. A challenge, some items and a streak that
// opens its page give CHALLENGES, REGULAR, CROWN_RUSH. A challenge with no items beside it gets no
// page.
void LostItemsPanel::CreateOrderedPhases()
{
    m_phases.clear();
    m_currentPhase = Phase::NONE;
    if (!m_lostItems.empty()) {
        if (m_challenge)
            m_phases.push_back(Phase::CHALLENGES);
        m_phases.push_back(Phase::REGULAR);
    }
    if (std::ranges::any_of(m_streaks, &LostProgress::opensPage))
        m_phases.push_back(Phase::CROWN_RUSH);
    if (m_challengeLevel && !m_lostItems.empty())
        m_phases.push_back(Phase::HOLIDAY_CHALLENE);
}

void LostItemsPanel::FillLostItems()
{
    Bind("LostItemsBottomContainer")->setActive(m_lostItems.size() > ITEMS_PER_ROW);
    // Slots are named from 1, so index 0 fills "LoseItemElement1". Entries beyond MAX_LOST_ITEMS
    // are not drawn, and unused slots are switched off.
    for (size_t i = 0; i < MAX_LOST_ITEMS; ++i) {
        const auto slot = Bind<RectTransform>("LoseItemElement" + std::to_string(i + 1));
        slot->setActive(i < m_lostItems.size());
        if (i < m_lostItems.size())
            Draw(*slot, m_lostItems[i]);
    }
}

// Can run more than once for the same data, so each holder is emptied before it is filled.
void LostItemsPanel::FillIllustrations()
{
    Object& challengePage = *Bind("LoseChallenge");
    challengePage.DestroyChildren();
    if (m_challenge)
        Illustrate(*m_challenge, challengePage);

    Object& rewards = *Bind("LoseHolidayChallengeRewards");
    Object& holidayPage = *Bind("LoseHolidayChallenge");
    rewards.DestroyChildren();
    holidayPage.DestroyChildren();
    if (m_challengeLevel) {
        Illustrate(m_challengeLevel->rewards, rewards);
        Illustrate(m_challengeLevel->page, holidayPage);
    }

    Object& streaks = *Bind("LoseStreaks/Streaks");
    streaks.DestroyChildren();
    // These animators belonged to the illustrations just destroyed.
    m_streakAnimators.clear();
    // The win streak's bar tells of the crowns, and the star rise takes their place: the crowns show only without them.
    const bool isFramed = std::ranges::any_of(m_streakFeatures, [](const std::string& feature) {
        const StreakPlace* place = PlaceOf(feature);
        return place && place->isFramed;
    });
    Ref<Object> frame;
    for (size_t i = 0; i < m_streaks.size(); ++i) {
        const StreakPlace* place = PlaceOf(m_streakFeatures[i]);
        // Skipping inside the loop, rather than removing the entry, keeps the indices of both
        // lists aligned and leaves the crowns' say in opening the page untouched.
        if (isFramed && m_streakFeatures[i] == "crownRush")
            continue;
        // The frame is made when the first framed illustration needs it, and a second one joins
        // it. An entry without an illustration does not bring up an empty frame.
        const bool isInFrame = place && place->isFramed && !m_streaks[i].illustration.empty();
        if (isInFrame && !frame)
            frame = Templates::Instantiate(STREAK_FRAME, streaks);
        Object& holder = isInFrame && frame ? *frame : streaks;
        if (const Ref<Animator> animator = Illustrate(m_streaks[i], holder, place ? place->name : ""))
            m_streakAnimators.emplace_back(m_streakFeatures[i], animator);
    }
    // Must follow the loop, since the scale depends on the size of the whole stack.
    FitOnItsPage(streaks);
}

// Answers false when no page is left, and then changes nothing. The first step poses its page
// without motion; later ones play the turn that leads to it.
bool LostItemsPanel::TryPlayNext(bool firstStep)
{
    if (m_phases.empty())
        return false;
    m_currentPhase = m_phases.front();
    m_phases.pop_front();

    if (firstStep)
        SetToPhaseAndPause();
    else
        Turn(m_currentPhase == Phase::REGULAR ? "LostItemsSwitchChallenges" : "LostItemsSwitch");
    // Called after the phase has been advanced, because the texts differ on the last page of a
    // challenge level.
    ShowChallengeLevelParts(m_currentPhase == Phase::HOLIDAY_CHALLENE);

    if (m_currentPhase == Phase::CROWN_RUSH) {
        // The page turns in after the items; as the first page it is already there.
        const float delay = firstStep ? DRAIN_DELAY : DRAIN_DELAY_AFTER_TURN;
        ShowWinStreakAnimDelayed(delay);
        ShowBatStreakAnimDelayed();
        ShowStarRiseAnimDelayed(delay);
    }
    return true;
}

void LostItemsPanel::ShowWinStreakAnimDelayed(float delay)
{
    RunStreakDelayed("winStreak", delay);
}

void LostItemsPanel::ShowBatStreakAnimDelayed()
{
    // Waits the longer delay even when the streaks are the first page, unlike the other two.
    RunStreakDelayed("pinataParty", DRAIN_DELAY_AFTER_TURN);
}

void LostItemsPanel::ShowStarRiseAnimDelayed(float delay)
{
    // Its state steps the label down, a fifth of it a step, from the pose the feature gave it.
    RunStreakDelayed("starRise", delay);
}

// A streak that is not at stake, or whose illustration has no animator, finds no match and nothing
// is scheduled.
void LostItemsPanel::RunStreakDelayed(std::string_view feature, float delay)
{
    for (const auto& [name, animator] : m_streakAnimators) {
        if (name == feature)
            AfterUnscaled(delay, [animator] {
                // The wait outlasts this call, and refilling the page destroys its illustrations,
                // so the animator is tested when the time comes.
                if (animator)
                    animator->setSpeed(1);
            });
    }
}

// Each clip runs between two pages, and its ends serve as still poses. "LostItemsSwitchChallenges"
// starts on the challenge; "LostItemsSwitch" starts on the items at 0 and ends at 1 on the streaks
// or on a challenge level's last page.
void LostItemsPanel::SetToPhaseAndPause()
{
    switch (m_currentPhase) {
    case Phase::NONE: break;
    case Phase::CHALLENGES: PoseAt("LostItemsSwitchChallenges", 0); break;
    case Phase::REGULAR: PoseAt("LostItemsSwitch", 0); break;
    case Phase::HOLIDAY_CHALLENE: PoseAt("LostItemsSwitch", 1); break;
    case Phase::CROWN_RUSH:
        PoseAt("LostItemsSwitch", 1);
        // Replaces the streak animators as well, so it has to happen before TryPlayNext schedules
        // their start.
        FillIllustrations();
        break;
    }
}

void LostItemsPanel::ShowChallengeLevelParts(bool isLastPage)
{
    const bool isChallengeLevel = m_challengeLevel.has_value();
    Bind("LostItemsTopContainer")->setActive(!isChallengeLevel);
    // Repeats the row rule of FillLostItems with the challenge level added, and runs after it, so
    // this setting is the one that holds.
    Bind("LostItemsBottomContainer")->setActive(!isChallengeLevel && m_lostItems.size() > ITEMS_PER_ROW);
    Bind("LoseHolidayChallengeRewards")->setActive(isChallengeLevel);
    Bind("LoseHolidayChallenge")->setActive(isChallengeLevel);
    Bind("LoseStreaks")->setActive(!isChallengeLevel);
    Bind("YouWillLoseText")->setActive(!isLastPage);
    Bind("HolidayChallengeLoseText")->setActive(isLastPage);
}

// Leaves the animator at speed 0, which is why Turn sets the speed back to 1 before it plays.
void LostItemsPanel::PoseAt(std::string_view state, float normalizedTime)
{
    m_animator->setSpeed(0);
    m_animator->Play(state, normalizedTime);
}

void LostItemsPanel::Turn(std::string_view state)
{
    m_animator->setSpeed(1);
    m_animator->Play(state);
}

} // namespace rummage
