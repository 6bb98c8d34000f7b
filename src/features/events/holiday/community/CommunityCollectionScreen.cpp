/*
 * Runs the collection's screen as a state machine: SetState does a state's work on entry, and
 * StepState moves on once its time or animation is over. A visit goes from FADING_IN through
 * OnArrived to the personal bar and then, if the live sum has passed the saved tier, through key,
 * reward, decorations and end of tier to the checkpoints and IDLE. Saved values are what the
 * player last saw, live ones what holds now; the steps play the difference and then store it.
 * Beside this, random contributions and a running count keep the track lively without changing the
 * saved or the live sum.
 */
#include "features/events/holiday/community/CommunityCollectionScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/ShareManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "app/windows/transitions/Fader.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Random.h"
#include "features/events/common/Bots.h"
#include "features/events/common/Countdown.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "features/events/holiday/community/CommunityCollectionLeaderboardsPanel.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "home/MainScreen.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

using Manager = CommunityCollectionManager;
using Status = Manager::Status;
using State = CommunityCollectionScreen::State;

constexpr int MAX_TIERS = Manager::MAX_TIERS;
/// Where a visit that the holiday challenge's screen began leads back to.
constexpr std::string_view HOLIDAY_CHALLENGE_SCREEN = "holidayChallengeScreen";
// One clip serves both looks of a checkpoint: its start shows an available tier and its end a
// settled one, so a pose is chosen by the position within the clip.
constexpr std::string_view SWITCH_STATE = "CommunityCollectionProgressBarSwitch";
constexpr std::string_view OVERLAY_TEMPLATE = "RewardOverlayCommunityCollection";
/// Seconds that a later tier's info stays after a tap on its checkpoint.
constexpr float SEGMENT_INFO_DURATION = 1.75f;
/// The running count's steps, and the seconds between them.
constexpr int INCREMENT_STEPS = 15;
constexpr float INCREMENT_STEP_DURATION = 0.01f;
/// Names drawn for the contributions.
constexpr int CONTRIBUTOR_NAMES = 40;

Manager& collection()
{
    return Manager::instance();
}

// This is a reference into the profile, so writes take effect at once in memory but need
// Profile::Save to be kept.
ProfileCommunityCollection& saved()
{
    return Profile::instance().communityCollection();
}

// The number of completed tiers doubles as the index, from 0, of the tier in progress. It runs to
// 7, which is no valid index, so array accesses have to cap it at MAX_TIERS - 1.
int SavedTier()
{
    return collection().GetTierByGlobalCurrency(true);
}

int LiveTier()
{
    return collection().GetTierByGlobalCurrency(false);
}

int LastChest()
{
    return collection().GetPersonalChestTierByPersonalCurrency(true);
}

// Both chest numbers are measured against the thresholds of the saved tier, which is what makes
// LastChest and LiveChest comparable while the sum has already moved on.
int LiveChest()
{
    return collection().GetPersonalChestTierByPersonalCurrency(false);
}

/// The chest thresholds of the saved tier.
const std::array<int, Manager::MAX_PERSONAL_TIERS>& Row()
{
    // Once all tiers are complete SavedTier gives 7, and the clamp keeps to the last row.
    return Manager::PERSONAL_TARGETS[size_t(std::clamp(SavedTier(), 0, MAX_TIERS - 1))];
}

// Chest numbers count from 1, and anything outside 1 to 5 is pulled to the nearest end: 0 gives
// "CommunityCollectionChest01".
std::string ChestState(int chest)
{
    return fmt::format("CommunityCollectionChest{:02}", std::clamp(chest, 1, Manager::MAX_PERSONAL_TIERS));
}

/// A count as the screen shows it, with its thousands grouped.
std::string Grouped(int value)
{
    std::string digits = std::to_string(std::max(0, value));
    const std::string separator = StringManager::GetString("communityCollectionThousands");
    // Works from the right so that the places still to come are not shifted by an insertion. For
    // 1234567 the separator goes in at 4 and then at 1, giving groups of 1, 234 and 567; three
    // digits or fewer get none.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), separator);
    return digits;
}

std::string CountText(int value, int target)
{
    return Grouped(value) + "/" + Grouped(target);
}

// Adds up the trees of the first `tiers` tiers: 2 takes indexes 0 and 1, and 0 gives 0. The cap
// keeps a larger number inside the table.
int TreesUpTo(int tiers)
{
    int trees = 0;
    for (int tier = 0; tier < std::min(tiers, MAX_TIERS); ++tier)
        trees += CommunityCollectionScreen::TREES_PER_TIER[size_t(tier)];
    return trees;
}

} // namespace

// Set-up

void CommunityCollectionScreen::OnInit()
{
    EventScreen::OnInit();
    for (int tier = 0; tier < MAX_TIERS; ++tier) {
        // Scene objects are numbered from 1 and the arrays from 0, so tier 0 binds
        // "CommunityCollectionProgressBar1".
        m_segments[size_t(tier)] = Bind(fmt::format("CommunityCollectionProgressBar{}", tier + 1));
        m_decorations[size_t(tier)] = Bind(fmt::format("DecorationContainer0{}", tier + 1));
        m_segments[size_t(tier)]->Get<Animator>()->setKeepsState(true);
        // These buttons are wired straight to their handlers, which therefore check the state and
        // the input themselves.
        m_segments[size_t(tier)]->Find("KeyIcon")->Get<Button>()->OnClick.Subscribe(
            this, [this, tier] { OnKeyIconButtonClicked(tier); });
        m_segments[size_t(tier)]
            ->Find("TooltipContainer")
            ->Get<Button>()
            ->OnClick.Subscribe(this, &CommunityCollectionScreen::OnTooltipButtonClicked);
    }
    m_personalFill = Bind<Graphic>("PersonalProgressContainer/ProgressFill");
    m_personalText = Bind<Text>("PersonalTooltipProgressText");
    m_personalTooltip = Bind("PersonalTooltipProgress");
    m_chestAnimator = Bind<Animator>("ChestsContainer");
    m_chestAnimator->setKeepsState(true);
    // The chest animator stands still as a pose. InitPersonalDetails chooses the pose, and
    // PERSONAL_CHEST_CHANGE_ANIMATION sets it running.
    m_chestAnimator->setSpeed(0);
    m_endTierAnimator = Bind<Animator>("EndTierContainer");
    m_tutorialOverlayA = Bind<TutorialOverlay>("CommunityCollectionTutorialOverlayA");
    m_tutorialOverlayB = Bind<TutorialOverlay>("CommunityCollectionTutorialOverlayB");
    m_tutorialOverlayB->Init();
    m_leaderboards = Bind<CommunityCollectionLeaderboardsPanel>("CommunityCollectionLeaderboards");
    m_leaderboards->Init();
    m_countdown = Bind<Countdown>("TimerText");
    m_countdown->Follow([] { return std::optional(collection().timeRemaining()); });
    InitPresent();
    // The generator is seeded from the event's start, so the pool of names belongs to the event;
    // RefreshVisual shuffles it with the shared generator to vary the order by visit.
    Random random = Bots::SeededFor(saved().startTime);
    m_shuffledNames = Bots::GetBotNames(random, CONTRIBUTOR_NAMES);
}

// Leaves the screen in FADING_IN, for which StepState has no case; the sequence goes on when
// OnArrived picks the next state.
void CommunityCollectionScreen::RefreshVisual()
{
    Application::setRenderInterval(1);
    InitGlobalProgressFill();
    Random::shared().Shuffle(m_shuffledNames);
    m_namesIdx = 0;
    m_leaderboards->GetTopThreePlayersGlobalOnly();
    SetState(State::FADING_IN);
}

// Hands out the saved flag itself, so a write through the reference changes the profile's record,
// which still has to be saved.
bool& CommunityCollectionScreen::showedTutorial()
{
    return saved().didShowTutorialOnScreen;
}

void CommunityCollectionScreen::OnArrived()
{
    // The personal bar has to come before the chest is opened: its end stores the new count as the
    // last shown one, and LastChest, by which the reward is chosen, goes by that count.
    if (saved().lastPersonalCurrency < saved().personalCurrency)
        SetState(State::PERSONAL_BAR_FILLS);
    else
        SetState(SavedTier() < LiveTier() ? State::KEY_OPEN_CHEST_ANIMATION : State::IDLE);
}

void CommunityCollectionScreen::OnLeaving()
{
    // Undoes the change of music made in FADING_IN, under the same condition.
    if (*cameFromHomePanel)
        MusicManager::CrossFade("loop", 0.5f);
}

// The states

void CommunityCollectionScreen::SetState(State state)
{
    // State and timer are set before the entry work, because that work may call SetState again, as
    // EnterIdle does. The inner call's state must stand, so nothing after the switch may touch
    // either of them.
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::FADING_IN:
        if (*cameFromHomePanel)
            MusicManager::CrossFade("CommunityLoop", 0);
        InitPersonalDetails();
        InitCheckPoints();
        // With all tiers complete LiveTier is 7, which has no segment, so the track centres on the
        // last one.
        SnapProgressBarTo(std::min(LiveTier(), MAX_TIERS - 1));
        if (collection().status() == Status::DONE) {
            saved().didEnterInGraceTime = true;
            Profile::Save();
        }
        break;
    case State::PERSONAL_BAR_FILLS:
        m_personalTooltip->setActive(false);
        // The fill starts from what the bar shows at this moment, and
        // CalcEndPositionPersonalBarFill then works out where it ends.
        m_startFillAmount = m_personalFill->fillAmount();
        CalcEndPositionPersonalBarFill();
        break;
    case State::PERSONAL_CHEST_CHANGE_ANIMATION:
        m_chestAnimator->setSpeed(1);
        SoundEffectManager::Play(m_currentSoundToPlay);
        // Cleared once used, or the next fill would play a chest change although the chest stayed
        // the same.
        m_preparedChestState.reset();
        break;
    case State::KEY_OPEN_CHEST_ANIMATION:
        Bind(fmt::format("ChestsContainer/Chest0{}/Key", std::clamp(LastChest(), 1, 5)))->setActive(true);
        SoundEffectManager::Play("communityChestKeyIn");
        break;
    case State::SHOW_REWARD_OVERLAY: ShowChestReward(); break;
    case State::TREE_DECORATION_ANIMATION:
        Bind(fmt::format("ChestsContainer/Chest0{}/Key", std::clamp(LastChest(), 1, 5)))->setActive(false);
        SetMainPartsShown(false);
        GrowDecoration(m_currentTreeDecorationTier);
        break;
    case State::END_TIER_IN:
        m_endTierAnimator->object().setActive(true);
        m_endTierAnimator->Play("In");
        Bind<Text>("InfoText02")
            ->setText(StringManager::FormatString("communityCollectionTierEndText3", Grouped(TreesUpTo(LiveTier()))));
        // The label follows the same test as the button's action in OnEventButtonClicked; the two
        // must change together.
        Bind<Text>("CertificateButton/Text")
            ->setText(StringManager::GetString(
                LiveTier() >= MAX_TIERS ? "communityCollectionTierEndCertificate" : "communityCollectionTierShare"));
        break;
    case State::END_TIER_IDLE:
        // The tutorial would lie under the end of the tier and take its taps; it waits for the screen itself.
        BecomeIdle(false);
        break;
    case State::END_TIER_SHARE_IMAGE_START:
        // The parts that do not belong in the picture go now, and the capture waits for the next
        // state, which leaves time for the changed scene to be drawn.
        Bind("CertificateButton")->setActive(false);
        Bind("ContinueText")->setActive(false);
        Bind("ShareWatermark")->setActive(true);
        break;
    case State::END_TIER_SHARE_IMAGE:
    case State::SHARE_IMAGE: ShareImage(); break;
    case State::END_TIER_OUT: m_endTierAnimator->Play("Out"); break;
    case State::KEY_PROGRESS_BAR_ANIMATION: AnimateCheckPoints(); break;
    case State::SHARE_IMAGE_START:
        // Remembered because the personal part is hidden once all tiers are complete, and
        // SetMainPartsShown(true) would bring it back regardless.
        m_personalProgressLastIsActive = Bind("PersonalProgressContainer")->isActive();
        SetMainPartsShown(false);
        Bind("ShareWatermark")->setActive(true);
        break;
    case State::IDLE: EnterIdle(); break;
    case State::FADING_OUT: FadeOutThen([this] { SetState(State::DONE); }); break;
    case State::DONE:
        ScreenManager::instance().Close();
        // The village that led here may have ended meanwhile; then the way back is home, where its end plays out.
        ScreenManager::instance().SetScreen(
            HolidayChallengeManager::instance().hasEnded() ? MainScreen::NAME : HOLIDAY_CHALLENGE_SCREEN, {}, true);
        break;
    default: break;
    }
}

void CommunityCollectionScreen::EnterIdle()
{
    // A tier that the sum passed while the screen was up is opened with its chest, never stored over.
    if (SavedTier() < LiveTier())
        return SetState(State::KEY_OPEN_CHEST_ANIMATION);
    // With 8,900,000 saved and 9,100,000 live the check above sees tier 0 against tier 1 and opens
    // the chest first. Storing the live sum before that would make both tiers equal, and the chest
    // states would not be entered.
    if (saved().globalCurrency != collection().currentGlobalCurrency()) {
        saved().globalCurrency = collection().currentGlobalCurrency();
        // Reads and clears the flag in one step, so one pass over the checkpoints resets the
        // counts at most once.
        if (std::exchange(m_shouldResetPersonal, false)) {
            saved().personalCurrency = 0;
            saved().lastPersonalCurrency = 0;
        }
        Profile::Save();
        InitPersonalDetails();
    }
    // After a full pass of AnimateCheckPoints this normally finds nothing to do.
    SettleInterruptedCheckPoints();
    if (std::exchange(m_needToShowInfoTooltip, false))
        Bind<Animator>("PersonalProgressContainer/TooltipInfo")->Play("Show");
    BecomeIdle();
}

void CommunityCollectionScreen::Update()
{
    EventScreen::Update();
    FinishCountdownOnceDone();
    m_timer += Time::unscaledDeltaTime();
    UpdateLiveliness();
    // May be called each frame, since the manager itself holds a repeated ask back until it is
    // due.
    if (collection().status() == Status::ACTIVE)
        collection().GameLeaderboardsSum();
    StepState();
}

void CommunityCollectionScreen::FinishCountdownOnceDone()
{
    // DONE already ends the countdown, because the time remaining runs to the start of the grace
    // period and not to the event's end.
    const Status status = collection().status();
    if (m_countdown->timeLeft() && (status == Status::DONE || status == Status::OVER))
        m_countdown->Finish(StringManager::GetString("communityCollectionFinishedText"));
}

void CommunityCollectionScreen::StepState()
{
    switch (m_state) {
    case State::PERSONAL_BAR_FILLS:
        // Moves evenly from start to end: from 0.2 to 0.6, half the duration gives 0.4. The min
        // holds the bar at its end when the timer runs past the duration.
        m_personalFill->setFillAmount(
            m_startFillAmount + (m_endFillAmount - m_startFillAmount) * std::min(1.f, m_timer / BAR_FILLS_DURATION));
        // This wait is separate from BAR_FILLS_DURATION; a fill longer than 0.85 seconds would be
        // left before it reached its end.
        if (m_timer >= 0.85f) {
            m_personalTooltip->setActive(true);
            // Stored and saved before moving on, so that the steps that follow use the new count
            // and a later visit does not play the same fill again.
            saved().lastPersonalCurrency = saved().personalCurrency.value();
            Profile::Save();
            // A prepared state exists only if the fill brought a different chest; otherwise the
            // chest animation is skipped.
            SetState(m_preparedChestState ? State::PERSONAL_CHEST_CHANGE_ANIMATION : AfterPersonalPart());
        }
        break;
    case State::PERSONAL_CHEST_CHANGE_ANIMATION:
        if (m_chestAnimator->isDone())
            SetState(AfterPersonalPart());
        break;
    case State::KEY_OPEN_CHEST_ANIMATION:
        if (m_timer >= KEY_OPEN_ANIMATION_DURATION)
            SetState(State::SHOW_REWARD_OVERLAY);
        break;
    case State::TREE_DECORATION_ANIMATION:
        if (m_decorations[size_t(m_currentTreeDecorationTier)]->Get<Animator>()->IsIn("Idle")) {
            // Grows the decorations one after another. If the saved tier was 1 and the live one is
            // 3, index 1 grows, then index 2, and then the end of the tier opens. The live tier is
            // read anew each time, so a tier completed meanwhile grows as well.
            if (m_currentTreeDecorationTier < std::min(LiveTier(), MAX_TIERS) - 1)
                GrowDecoration(++m_currentTreeDecorationTier);
            else
                SetState(State::END_TIER_IN);
        }
        break;
    case State::END_TIER_IN:
        if (m_endTierAnimator->IsIn("Idle"))
            SetState(State::END_TIER_IDLE);
        break;
    case State::END_TIER_SHARE_IMAGE_START:
    case State::SHARE_IMAGE_START:
        if (m_timer >= SHARE_IMAGE_START_DURATION)
            SetState(m_state == State::SHARE_IMAGE_START ? State::SHARE_IMAGE : State::END_TIER_SHARE_IMAGE);
        break;
    case State::END_TIER_SHARE_IMAGE:
    case State::SHARE_IMAGE:
        // The picture was already taken when the state was entered, so the overlay put up here is
        // not in it. The check for a showing overlay keeps it from being put up again each frame.
        if (m_timer >= SHARE_IMAGE_BEFORE_OVELAY_DURATION && m_timer < SHARE_IMAGE_DURATION
            && !BusyOverlay::instance().showing())
            BusyOverlay::instance().Show(*this);
        if (m_timer >= SHARE_IMAGE_DURATION) {
            BusyOverlay::instance().Hide();
            Bind("ShareWatermark")->setActive(false);
            if (m_state == State::END_TIER_SHARE_IMAGE) {
                Bind("CertificateButton")->setActive(true);
                Bind("ContinueText")->setActive(true);
                SetState(State::END_TIER_IDLE);
            } else {
                SetMainPartsShown(true);
                Bind("PersonalProgressContainer")->setActive(m_personalProgressLastIsActive);
                InitCheckPoints();
                SetState(State::IDLE);
            }
        }
        break;
    case State::END_TIER_OUT:
        if (m_endTierAnimator->IsIn("Out") && m_endTierAnimator->isDone()) {
            SetMainPartsShown(true);
            // Has to follow SetMainPartsShown, which shows the personal part even when no tier is
            // left to collect for.
            Bind("PersonalProgressContainer")->setActive(LiveTier() < MAX_TIERS);
            m_endTierAnimator->object().setActive(false);
            // The tier has moved on, so the chest tooltips are filled anew with the live tier's
            // rewards.
            InitPresent();
            SetState(State::KEY_PROGRESS_BAR_ANIMATION);
        }
        break;
    case State::KEY_PROGRESS_BAR_ANIMATION:
        if (m_timer >= CHECKPOINT_ANIMATION_DURATION)
            SetState(State::IDLE);
        break;
    default: break;
    }
}

// A live tier ahead of the saved one means there is a chest to open; otherwise the screen can come
// to rest.
State CommunityCollectionScreen::AfterPersonalPart() const
{
    return SavedTier() >= LiveTier() ? State::IDLE : State::KEY_OPEN_CHEST_ANIMATION;
}

// Input

bool CommunityCollectionScreen::CanTakeInput() const
{
    // The qualified call takes the base screen's answer and passes over the overrides, so this
    // leaves out the state test that IsInputEnabled adds.
    return Screen::IsInputEnabled() && !m_tutorialOverlayA->isActive() && !m_tutorialOverlayB->isActive()
        && !BusyOverlay::instance().showing() && !Fader::instance().animating();
}

bool CommunityCollectionScreen::IsInputEnabled() const
{
    return (m_state == State::IDLE || m_state == State::END_TIER_IDLE) && EventScreen::IsInputEnabled()
        && CanTakeInput();
}

bool CommunityCollectionScreen::ownsButton(std::string_view name) const
{
    return name == "ExitButton";
}

bool CommunityCollectionScreen::IsLeaving(const std::string& name)
{
    // A visit from the home panel is left by returning true. Otherwise the screen starts its own
    // fade and returns false, because the DONE state then closes it and sets the next screen.
    if (m_state != State::IDLE || name != "CloseButton")
        return false;
    if (*cameFromHomePanel)
        return true;
    SetState(State::FADING_OUT);
    return false;
}

void CommunityCollectionScreen::OnEventButtonClicked(const std::string& name)
{
    if (name == "CertificateButton") {
        if (LiveTier() >= MAX_TIERS)
            Application::OpenUrl(std::string(CERTIFICATE_LINK));
        else
            OnShareButtonClicked("CommunityEndTierShare", State::END_TIER_SHARE_IMAGE_START);
    } else if (name == "ChestInfoButton") {
        m_tutorialOverlayB->Animate();
    } else if (name == "ChestsContainer") {
        if (LastChest() > 0)
            Bind<TooltipRewards>("ChestsContainer/RewardsTooltip")->Animate();
    } else if (name == "SnapshotButton" && m_state == State::IDLE) {
        OnShareButtonClicked("CommunityShare", State::SHARE_IMAGE_START);
    } else if (name == "EndTierContainer" && m_state == State::END_TIER_IDLE) {
        // A tap on the end of the tier goes on only from its idle state, so a second tap during
        // the way out does not start it again.
        SetState(State::END_TIER_OUT);
    } else if (name.size() == 7 && name.starts_with("Chest0")) {
        // The last character is the chest's number: "Chest03" gives 3. The length test keeps
        // longer names such as "ChestsContainer" out.
        ShowChestTooltip(name.back() - '0');
    }
}

void CommunityCollectionScreen::OnShareButtonClicked(std::string_view uiName, State start)
{
    // A repeated tap would otherwise restart the timer and report the interaction twice.
    if (m_state == start)
        return;
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiName", uiName}, {"uiLocation", object().name()}}));
    SetState(start);
}

void CommunityCollectionScreen::OnTooltipButtonClicked()
{
    if ((m_state == State::IDLE || m_state == State::END_TIER_IDLE) && CanTakeInput())
        Application::OpenUrl(std::string(LINK_FOR_CURRENT_TIER));
}

// `tier` indexes the segments unchecked, so callers must pass 0 to 6.
void CommunityCollectionScreen::SnapProgressBarTo(int tier, float seconds)
{
    Bind<ScrollView>("ScrollView")->CenterOn(*m_segments[size_t(tier)]->Get<RectTransform>(), seconds);
}

/// A later tier's checkpoint shows what that tier stands for, for a moment.
void CommunityCollectionScreen::OnKeyIconButtonClicked(int tier)
{
    // With two tiers complete, only the checkpoints at indexes 3 to 6 answer. The live tier's info
    // is already open from InitGlobalProgressFill, and the timed hiding below would close it.
    if (m_state != State::IDLE || !CanTakeInput() || tier <= LiveTier())
        return;
    Object& info = *m_segments[size_t(tier)]->Find("TooltipInfo");
    info.setActive(true);
    info.Get<Animator>()->Play("In");
    After(SEGMENT_INFO_DURATION, [this, tier] { m_segments[size_t(tier)]->Find("TooltipInfo")->setActive(false); });
}

// Stops the other tooltips so that they do not overlap the one asked for; a number outside 1 to 5
// just stops them all.
void CommunityCollectionScreen::ShowChestTooltip(int chest)
{
    for (int other = 1; other <= Manager::MAX_PERSONAL_TIERS; ++other) {
        auto& tooltip = *Bind<TooltipRewards>(fmt::format("ProgressBar/Chest0{}/RewardsTooltip", other));
        if (other == chest)
            tooltip.Animate();
        else
            tooltip.Stop();
    }
}

// The track

void CommunityCollectionScreen::InitGlobalProgressFill()
{
    // Takes the completed tiers off the sum until what is left belongs to the live one. A sum of
    // 20,000,000 completes two tiers of 9,000,000, so the third gets 2,000,000 of 11,000,000, a
    // fill of about 0.18. With all seven complete no segment is live and each one is full.
    int rest = collection().currentGlobalCurrency();
    const int live = LiveTier();
    for (int tier = 0; tier < MAX_TIERS; ++tier) {
        Object& segment = *m_segments[size_t(tier)];
        const int target = Manager::GLOBALS_TARGETS[size_t(tier)];
        Object& info = *segment.Find("TooltipInfo");
        segment.Find("TooltipInfo/TooltipInfoText")
            ->Get<Text>()
            ->setText(StringManager::FormatString(
                "communityCollectionTooltipInfoText", Grouped(TREES_PER_TIER[size_t(tier)])));
        segment.Find("Highlight")->setActive(tier == live);
        segment.Find("TooltipProgress")->setActive(tier == live);
        info.setActive(tier == live);
        float fill = 0;
        if (tier < live) {
            fill = 1;
            rest -= target;
        } else if (tier == live) {
            fill = float(rest) / float(target);
            m_progressText = segment.Find("TooltipProgress/TooltipProgressText")->Get<Text>();
            // The running count works within the live tier, so it starts from the rest and not
            // from the whole sum.
            m_startingTotalCollected = rest;
            m_currentTargetToCollect = target;
            ShowRunningCount(rest);
        }
        segment.Find("ProgressFill")->Get<Graphic>()->setFillAmount(fill);
    }
}

void CommunityCollectionScreen::InitCheckPoints()
{
    const int savedTier = SavedTier();
    for (int tier = 0; tier < MAX_TIERS; ++tier) {
        Object& decoration = *m_decorations[size_t(tier)];
        // Goes by the saved tier, so decorations of newly completed tiers stay hidden until
        // TREE_DECORATION_ANIMATION grows them.
        decoration.setActive(tier < savedTier);
        if (tier < savedTier)
            decoration.Get<Animator>()->Play("Idle");
        Animator& checkpoint = *m_segments[size_t(tier)]->Get<Animator>();
        // Places each checkpoint at the start or the end of its clip, and the zero speed below
        // holds it there.
        checkpoint.Play(SWITCH_STATE, saved().tiersStatus[size_t(tier)] == Manager::AVAILABLE ? 0.f : 1.f);
        checkpoint.setSpeed(0);
    }
}

// Settles the completed tiers that are still AVAILABLE. Their checkpoints jump to the end of the
// clip, and the last completed one is played visibly from the start. Tiers settled earlier are
// passed over, so running it again changes nothing for them.
void CommunityCollectionScreen::AnimateCheckPoints()
{
    const int savedTier = SavedTier();
    const int live = std::min(LiveTier(), MAX_TIERS);
    for (int tier = 0; tier < live; ++tier) {
        // A reference into the saved record: the assignments below write to the profile, and one
        // save after the loop keeps them all.
        int& status = saved().tiersStatus[size_t(tier)];
        if (status != Manager::AVAILABLE)
            continue;
        Animator& checkpoint = *m_segments[size_t(tier)]->Get<Animator>();
        checkpoint.Play(SWITCH_STATE, 1);
        if (tier == savedTier && LastChest() > 0) {
            status = Manager::REACHED;
        } else {
            status = Manager::MISSED;
            // The flag marks a tier already closed through its chest. It holds back one report and
            // is cleared at once, so further tiers settled in the same pass are still reported.
            if (!collection().didFinishedGlobalTier)
                collection().ReportActionEvent(fmt::format("tier{}", tier + 1), tier, tier == savedTier);
            collection().didFinishedGlobalTier = false;
        }
        if (tier == live - 1) {
            SoundEffectManager::Play("communityCheckpointToReached");
            checkpoint.Play(SWITCH_STATE, 0);
            checkpoint.setSpeed(1);
        }
        m_shouldResetPersonal = true;
    }
    Profile::Save();
}

// Catches up on tiers that the saved sum has passed but whose checkpoints were not settled, as
// when the app was closed between the chest's save and AnimateCheckPoints. Nothing is reported
// here.
void CommunityCollectionScreen::SettleInterruptedCheckPoints()
{
    // A tier whose chest was paid has its counts closed already, so this pass leaves them as they stand.
    int last = -1;
    for (int tier = 0; tier < std::min(SavedTier(), MAX_TIERS); ++tier) {
        int& status = saved().tiersStatus[size_t(tier)];
        if (status != Manager::AVAILABLE)
            continue;
        status = Manager::MISSED;
        m_segments[size_t(tier)]->Get<Animator>()->Play(SWITCH_STATE, 1);
        last = tier;
    }
    // Nothing was open, so there is no sound to play and no save to make.
    if (last < 0)
        return;
    Animator& checkpoint = *m_segments[size_t(last)]->Get<Animator>();
    SoundEffectManager::Play("communityCheckpointToReached");
    checkpoint.Play(SWITCH_STATE, 0);
    checkpoint.setSpeed(1);
    Profile::Save();
}

// Starts one decoration's growth and returns; StepState watches for the animator to reach "Idle"
// before it starts the next.
void CommunityCollectionScreen::GrowDecoration(int tier)
{
    Object& decoration = *m_decorations[size_t(tier)];
    SnapProgressBarTo(tier, 0.3f);
    decoration.setActive(true);
    decoration.Get<Animator>()->Play("In");
    SoundEffectManager::Play("communityCheckpointTier");
}

void CommunityCollectionScreen::SetMainPartsShown(bool shown)
{
    // The groves stand on the track, which therefore stays: they are what a shared picture shows.
    for (const std::string_view name : {"CommunityCollectionLeaderboards", "TopBarPanel", "PersonalProgressContainer",
             "CommunityContributionContainer", "SnapshotButton"})
        Bind(name)->setActive(shown);
}

// The personal bar and the chests

float CommunityCollectionScreen::FillFor(int count, int chest) const
{
    const auto& fills = PERSONAL_BAR_FILL_CHEST_ARRAY;
    if (chest <= 0)
        return fills[0][1];
    if (chest >= Manager::MAX_PERSONAL_TIERS)
        return 1;
    const auto& row = Row();
    const int next = row[size_t(chest)];
    const int prev = row[size_t(chest - 1)];
    const float from = fills[size_t(chest - 1)][1];
    const float to = fills[size_t(chest)][0];
    // Equal thresholds would divide by zero, so they count as a finished stretch.
    const float part = next > prev ? float(count - prev) / float(next - prev) : 1.f;
    // std::clamp needs `from` to be no greater than `to`, so the pairs in the fill table have to
    // rise from chest to chest.
    return std::clamp(from + (to - from) * part, from, to);
}

void CommunityCollectionScreen::InitPersonalDetails()
{
    Object& personal = *Bind("PersonalProgressContainer");
    personal.setActive(SavedTier() < MAX_TIERS);
    if (SavedTier() >= MAX_TIERS)
        return;
    const int chest = LastChest();
    // Chests count from 1 and the row from 0, so the chest's own number indexes the next chest's
    // threshold: in the first tier chest 2 gives 25. Chest 5 stays on the last entry, and a count
    // of 130 then reads "100/100".
    const int next = Row()[size_t(std::min(chest, 4))];
    m_personalText->setText(fmt::format("{}/{}", std::min(saved().lastPersonalCurrency, next), next));
    for (int other = 1; other <= Manager::MAX_PERSONAL_TIERS; ++other)
        Bind(fmt::format("ProgressBar/Chest0{}/Stroke", other))->setActive(other == chest);
    if (chest >= Manager::MAX_PERSONAL_TIERS) {
        m_chestAnimator->Play(ChestState(5), 1);
        m_needToShowInfoTooltip = true;
    } else {
        // The clip of a chest starts from the chest before it, so its first frame shows the one
        // held now: chest 2 is shown by the start of clip 3. Chest 5 has no successor and uses the
        // end of its own clip.
        m_chestAnimator->Play(ChestState(chest + 1), 0);
    }
    m_chestAnimator->setSpeed(0);
    m_personalFill->setFillAmount(FillFor(saved().lastPersonalCurrency, chest));
    // Places the tooltip by the live chest, so that it is already where the bar will end when it
    // reappears after the fill. There are four spots; chests 4 and 5 share the last.
    const int place = std::clamp(LiveChest() - 1, 0, 3);
    const Vec3 spot = Bind(fmt::format("TooltipPos{:02}", place + 1))->position();
    const Vec3 at = m_personalTooltip->position();
    m_personalTooltip->setPosition({spot.x, at.y, at.z});
}

// Must run before the new count is stored as the last shown one, since it compares the two. In the
// first tier, going from 3 to 30 items moves from chest 1 to chest 3: the text reads "30/75", the
// stroke changes over and clip 3 is prepared.
void CommunityCollectionScreen::CalcEndPositionPersonalBarFill()
{
    const int last = LastChest();
    const int live = LiveChest();
    const int next = Row()[size_t(std::min(live, 4))];
    m_personalText->setText(fmt::format("{}/{}", std::min(saved().personalCurrency.value(), next), next));
    // Off comes before on, so that the stroke survives when both numbers name the same chest.
    Bind(fmt::format("ProgressBar/Chest0{}/Stroke", std::clamp(last, 1, 5)))->setActive(false);
    Bind(fmt::format("ProgressBar/Chest0{}/Stroke", std::clamp(live, 1, 5)))->setActive(true);
    if (live != last && live >= 1) {
        m_preparedChestState = ChestState(live);
        m_chestAnimator->Play(*m_preparedChestState, 0);
        // The clip is set to its start and held there until the bar has filled.
        m_chestAnimator->setSpeed(0);
        m_currentSoundToPlay = live == 1 ? "communityFirstChestIn" : "communitySwitchChests";
    }
    if (live >= Manager::MAX_PERSONAL_TIERS)
        m_needToShowInfoTooltip = true;
    m_endFillAmount = FillFor(saved().personalCurrency.value(), live);
}

void CommunityCollectionScreen::ShowChestReward()
{
    const int tier = SavedTier();
    const int chest = LastChest();
    // Tier, chest and parameters are read before the reward plays, because FinishGlobalTier moves
    // the saved tier on and zeroes the counts.
    m_currentTreeDecorationTier = std::clamp(tier, 0, MAX_TIERS - 1);
    const Json parameters = Json::Object({{"communityTier", tier + 1}, {"communityRank", Manager::RankName(chest)}});
    // The tier is finished in the save that grants its chest, so that a kill between the two pays it once.
    PlayReward(
        OVERLAY_TEMPLATE, fmt::format("Chest{:02}", chest), collection().GetRewards(true),
        [parameters](const std::vector<Reward>& rewards) {
            collection().FinishGlobalTier(false);
            RewardManager::instance().Claim(rewards, "CommunityCollection", parameters);
        },
        [this] {
            InitPersonalDetails();
            SetState(State::TREE_DECORATION_ANIMATION);
        });
}

void CommunityCollectionScreen::InitPresent()
{
    // The large chest's tooltip shows the reward of the chest held now, while those along the bar
    // show what each of the five chests of the live tier pays.
    if (LiveChest() > 0)
        Bind<TooltipRewards>("ChestsContainer/RewardsTooltip")->Init(collection().GetRewards(false));
    for (int chest = 1; chest <= Manager::MAX_PERSONAL_TIERS; ++chest) {
        Bind<TooltipRewards>(fmt::format("ProgressBar/Chest0{}/RewardsTooltip", chest))
            ->Init(collection().GetRewardsByPeronalChest(chest));
    }
}

// Liveliness

void CommunityCollectionScreen::UpdateLiveliness()
{
    if (collection().status() != Status::ACTIVE)
        return;
    const float dt = Time::unscaledDeltaTime();
    m_timerPlayer1 += dt;
    m_timerPlayer2 += dt;
    m_timerIncrement += dt;
    if (m_timerPlayer1 >= PLAYER_TOOLTIP_COOLDOWN_MIN) {
        m_timerPlayer1 = 0;
        ShowContribution(*Bind("Player01"));
    }
    if (m_timerPlayer2 >= m_player2CurrentDuration) {
        m_timerPlayer2 = 0;
        // A new random wait after each showing keeps the second tooltip from falling into step
        // with the first, whose wait is fixed.
        m_player2CurrentDuration = Random::shared().Range(PLAYER_TOOLTIP_COOLDOWN_MIN, PLAYER_TOOLTIP_COOLDOWN_MAX);
        ShowContribution(*Bind("Player02"));
    }
    // A new count waits for the running one to end, as the timed steps of both would write to the
    // same text.
    if (m_timerIncrement >= PLAYER_TOOLTIP_COOLDOWN_MIN && m_progressText && !m_isIncrementing) {
        m_timerIncrement = 0;
        const int step = Random::shared().Range(2 * PLAYERS_ADVANCE_PER_SEC_MIN, 2 * PLAYERS_ADVANCE_PER_SEC_MAX + 1);
        // The cap keeps the shown count from passing the tier's target; only the live sum can
        // complete a tier.
        StartIncrement(std::min(m_startingTotalCollected + step, m_currentTargetToCollect));
    }
}

// Amount and name are drawn locally, not read from a ranking. The index wraps around the list, so
// the names start over after the last one.
void CommunityCollectionScreen::ShowContribution(Object& tooltip)
{
    if (m_shuffledNames.empty())
        return;
    tooltip.Find("AmountText")
        ->Get<Text>()
        ->setText(fmt::format("+{}", Random::shared().Range(PLAYER_TOOLTIP_VALUE_MIN, PLAYER_TOOLTIP_VALUE_MAX + 1)));
    tooltip.Find("CommunityMemberName")->Get<Text>()->setText(m_shuffledNames[m_namesIdx % m_shuffledNames.size()]);
    ++m_namesIdx;
    tooltip.Get<Animator>()->Play("Show");
}

// Counts up in 15 timed steps, each showing a further fifteenth of the way: from 1,000 to 1,150,
// step 3 shows about 1,030. The last step stops one short of the target, which the closing
// callback stores as the start of the next count.
void CommunityCollectionScreen::StartIncrement(int target)
{
    m_isIncrementing = true;
    const int from = m_startingTotalCollected;
    for (int step = 0; step < INCREMENT_STEPS; ++step) {
        AfterUnscaled(INCREMENT_STEP_DURATION * float(step), [this, from, target, step] {
            const float part = INCREMENT_STEP_DURATION * float(step) / (INCREMENT_STEP_DURATION * INCREMENT_STEPS);
            ShowRunningCount(from + int(float(target - from) * part));
        });
    }
    AfterUnscaled(INCREMENT_STEP_DURATION * INCREMENT_STEPS, [this, target] {
        m_isIncrementing = false;
        m_startingTotalCollected = target;
        // When a new sum has come from the server, the random count is brought back to it:
        // completed tiers are taken off until the rest fits into one. If all seven are complete no
        // rest fits, and the count keeps its target.
        if (!collection().needRefreshForIncrementNum())
            return;
        collection().setNeedRefreshForIncrementNum(false);
        int rest = collection().currentGlobalCurrency();
        for (int tier = 0; tier < MAX_TIERS; ++tier) {
            if (rest < Manager::GLOBALS_TARGETS[size_t(tier)]) {
                // The target stays that of the tier shown on arrival.
                m_startingTotalCollected = std::min(rest, m_currentTargetToCollect);
                break;
            }
            rest -= Manager::GLOBALS_TARGETS[size_t(tier)];
        }
    });
}

void CommunityCollectionScreen::ShowRunningCount(int value)
{
    // The text is set only for a live tier, so there may be none to write to when all are
    // complete.
    if (m_progressText)
        m_progressText->setText(CountText(value, m_currentTargetToCollect));
}

// Sharing

void CommunityCollectionScreen::ShareImage()
{
    const std::optional<Bitmap> capture = Renderer::CaptureScreen();
    // Without a picture nothing is shared, but the state still runs its time and restores the
    // screen.
    if (!capture)
        return;
    std::string message = StringManager::FormatString(
        "communityCollectionShareImage", Config::instance().GetValue("communityCollection.shareLink", std::string()));
    // The tags mark up text for the screen and would appear literally in a shared message. Each is
    // searched for again after a removal until none is left.
    for (const std::string_view tag : {"<NOBR>", "</NOBR>"}) {
        for (size_t at = message.find(tag); at != std::string::npos; at = message.find(tag))
            message.erase(at, tag.size());
    }
    ShareManager::ShareImage(message, *capture, this, {});
}

} // namespace rummage
