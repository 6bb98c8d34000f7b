/*
 * Runs the victory panel as a state machine, from the entry animation through an optional
 * interstitial to the callback that tells the owner the player has moved on. Show fills the panel
 * first, asking the feature hooks for counters, bars and a stars row, and only then starts the
 * animation. Events of that animation release what was prepared: one starts the stars row and the
 * chain of counters, the other the bars. Init must come before either way of showing, since it
 * binds the level and the animator they use.
 */
#include "gameflow/complete/LevelCompletePanel.h"

#include "ads/AdvertisingManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextLocalization.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/hud/TimeCounter.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float PROMO_DELAY_DURATION = 0.25f;
constexpr size_t COUNTERS_PER_ROW = 4;
/// Of a row that is not full.
constexpr float SHORT_ROW_SCALE = 1.3f;
/// The event of the entry at which the counters start; at its other one the bars do.
constexpr int COUNTERS_TRIGGER = 1;

const char* StarsSound(int stars)
{
    // Anything but 3 or 2, zero included, gets the one-star sound.
    return stars == 3 ? "levelComplete3Stars" : stars == 2 ? "levelComplete2Stars" : "levelComplete1Stars";
}

/// The name each feature's counter goes by in its row.
std::string_view CounterName(std::string_view feature)
{
    static constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
        {"pearlChallenge", "PearlCounter"},
        {"firstTryChallenge", "FirstTryChallengeCounter"},
        {"weeklyChallenge", "WeeklyItemCounter"},
        {"teamChest", "TeamChestKeysCounter"},
        {"decorationEvent", "DecorationEventCounter"},
        {"communityCollection", "CommunityCollectionCounter"},
        {"holidayChallenge", "HolidayChallengeCounter"},
        {"warmUpChallenge", "WarmUpChallengeCounter"},
        {"pictureEvent", "PictureEventCounter"},
        {"coloringPageEvent", "ColoringPageCounter"},
        {"seasonPass", "SeasonPassCounter"},
        {"juiceBar", "JuiceBarCounter"},
        {"noLossRace", "NoLossRaceItemCounter"},
    };
    const auto* found = std::ranges::find(NAMES, feature, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(NAMES) ? feature : found->second;
}

} // namespace

void LevelCompletePanel::Init(Level& level, Callback<> closeCallback)
{
    m_level = level;
    m_closeCallback = std::move(closeCallback);
    m_animator = Bind<Animator>("AnimationContainer");
    m_animator->OnIntEvent.Subscribe(this, &LevelCompletePanel::OnAnimatorEventInt);
    Bind<Button>("ContinueButton")->OnClick.Subscribe(this, &LevelCompletePanel::OnContinueButtonClicked);
    SetState(State::HIDDEN);
}

void LevelCompletePanel::Show()
{
    SoundEffectManager::Play("levelWinSequence");
    ShowResult();
    PrepareCounters();
    PrepareBars();
    PrepareStarsRow();
    RefundLife();
    // After the refund, so that the returned life is stored too.
    Profile::Save();
    // Last, because the animation's events use the queue, the bars and the stars row built above.
    SetState(State::IN_ANIMATION);
}

void LevelCompletePanel::ShowInLogoOnly()
{
    SoundEffectManager::Play("levelWinSequence");
    // Neither Update nor the continue button reacts in this state, so it never leads on to the
    // promo or the callback.
    SetState(State::LOGO_ONLY);
    m_animator->Play("InLogoOnly");
}

void LevelCompletePanel::ShowResult()
{
    Bind("NormalContainer")->setActive(m_level->badge() == LevelBadge::NONE);
    Bind("HardContainer")->setActive(m_level->badge() == LevelBadge::HARD);
    Bind("ExtraHardContainer")->setActive(m_level->badge() == LevelBadge::EXTREME);
    for (int star = 1; star <= MAX_STARS; ++star)
        Bind(Format("StarOn0{0}", star))->setActive(star <= m_level->stats().starsAwarded);
    Bind<Text>("TimerContainer/Label")->setText(TimeCounter::FormatTime(m_level->timeRemaining()));
}

void LevelCompletePanel::PrepareCounters()
{
    Object& top = *Bind("ObjectivesContainerTop");
    Object& bottom = *Bind("ObjectivesContainerBottom");
    top.DestroyChildren();
    bottom.DestroyChildren();
    m_countersQueue.clear();
    for (const auto& fill : LevelCompleteHooks::counters) {
        // The feature needs a counter to fill before it can answer, so one is made for each and
        // destroyed again if nothing was earned.
        const auto counter = Templates::Instantiate<GenericLevelCompleteCounter>("LevelCompleteCounter", top);
        counter->object().setName(std::string(CounterName(fill.name)));
        if (fill.value(*m_level, *counter))
            m_countersQueue.push_back(counter);
        else
            counter->object().Destroy();
    }

    const size_t count = m_countersQueue.size();
    const bool hasTwoRows = count > COUNTERS_PER_ROW;
    // The upper row gets the odd one: with 5 counters the loop starts at 3 and moves the last two
    // down; with 4 it starts at 4 and moves none.
    for (size_t i = hasTwoRows ? (count + 1) / 2 : count; i < count; ++i)
        m_countersQueue[i]->object().SetParent(bottom);
    bottom.setActive(hasTwoRows);
    // Three or fewer are enlarged; four, or two rows, stay at normal size.
    Bind("ObjectivesContainerResizer")->setLocalScale(count < COUNTERS_PER_ROW ? SHORT_ROW_SCALE : 1);
    Bind("ObjectivesContainer")->setActive(count > 0);
}

void LevelCompletePanel::PrepareBars()
{
    Object& container = *Bind("BarsContainer");
    container.DestroyChildren();
    m_bars.clear();
    for (const auto& ask : LevelCompleteHooks::bars) {
        const auto bar = ask.value(*m_level);
        // A streak that gives no answer, or whose template yields no animator, adds no bar.
        if (const Ref<Animator> animator
            = bar ? Templates::Instantiate<Animator>(bar->templateName, container) : nullptr) {
            animator->setKeepsState(true);
            animator->setSpeed(0);
            animator->Play(bar->state);
            m_bars.push_back(animator);
        }
    }
    container.setActive(!m_bars.empty());
}

void LevelCompletePanel::PrepareStarsRow()
{
    Object& container = *Bind("StarsRowContainer");
    container.DestroyChildren();
    m_starsRow = nullptr;
    const std::optional<StarsRow> row = LevelCompleteHooks::starsRows.First(*m_level);
    if (row)
        m_starsRow = Templates::Instantiate<LevelCompleteStarsRow>(row->templateName, container);
    // From here on the row object decides, not the feature's answer: if the template gave none,
    // the usual stars and title stay.
    container.setActive(static_cast<bool>(m_starsRow));
    Bind("StarsContainer")->setActive(!m_starsRow);
    Bind<TextLocalization>("TitleTextContainer/Label")
        ->setStringID(m_starsRow ? row->title : "levelCompletePopupTitle");
    if (m_starsRow)
        m_starsRow->Show(*m_level, TimeCounter::FormatTime(m_level->timeRemaining()));
}

void LevelCompletePanel::RefundLife()
{
    Balance& count = Profile::instance().lives().count;
    // Capping at one below the limit before adding one keeps the result within it. With a cap of
    // 5, 3 lives become 4, and 5 stay 5.
    if (PreGamePopup::hasTakenLife())
        count = ClampToInt(
            std::min<int64_t>(int64_t{LivesManager::instance().maxLivesRechargeCap()} - 1, count.value()) + 1);
}

void LevelCompletePanel::SetState(State state)
{
    m_state = state;
    setActive(state != State::HIDDEN);
    switch (state) {
    case State::IN_ANIMATION:
        m_didPlayStarsSound = false;
        m_animator->Play("InFullFlow");
        break;
    case State::PROMO: {
        // The state check makes a second call do nothing and keeps a panel that was hidden
        // meanwhile from moving on.
        const Callback<> goOn{this, [this] {
                                  if (m_state == State::PROMO)
                                      SetState(State::PROMO_DELAY);
                              }};
        AdvertisingManager::instance().OnLevelResult(true);
        // When no interstitial starts, the callback is run here instead, so the flow goes on
        // either way.
        if (!AdvertisingManager::instance().TryShowInterstitial("levelComplete", goOn))
            goOn();
        break;
    }
    case State::PROMO_DELAY: AfterUnscaled(PROMO_DELAY_DURATION, [this] { SetState(State::DONE); }); break;
    case State::DONE: m_closeCallback(); break;
    case State::HIDDEN:
    case State::WAITING_FOR_INPUT:
    case State::LOGO_ONLY: break;
    }
}

void LevelCompletePanel::Update()
{
    if (m_state == State::IN_ANIMATION) {
        // The exchange sets the flag on the first frame in this state, so later frames stay
        // silent.
        if (m_animator->IsIn("InPanel") && !std::exchange(m_didPlayStarsSound, true))
            SoundEffectManager::Play(StarsSound(m_level->stats().starsAwarded));
        if (m_animator->IsIn("Idle"))
            SetState(State::WAITING_FOR_INPUT);
    } else if (m_state == State::WAITING_FOR_INPUT && Input::TakeBack()) {
        SetState(State::PROMO);
    }
}

void LevelCompletePanel::OnAnimatorEventInt(int triggerNum)
{
    if (triggerNum == COUNTERS_TRIGGER) {
        if (m_starsRow)
            m_starsRow->StartAnimation();
        return RunNextAnimationPhase();
    }
    for (const auto& bar : m_bars) {
        bar->setSpeed(1);
        SoundEffectManager::Play("levelCompleteWinStreakProgress");
    }
}

void LevelCompletePanel::RunNextAnimationPhase()
{
    if (m_countersQueue.empty())
        return;
    // The counter calls back here when its own animation event fires, so the queue is worked off
    // one at a time until it is empty.
    m_countersQueue.front()->RunInAnimation({this, &LevelCompletePanel::RunNextAnimationPhase});
    m_countersQueue.pop_front();
}

void LevelCompletePanel::OnContinueButtonClicked()
{
    // The button can cut the entry short, unlike the back key, which Update takes only once the
    // panel is idle. Later states ignore it, so a double click starts one promo.
    if (m_state == State::IN_ANIMATION || m_state == State::WAITING_FOR_INPUT)
        SetState(State::PROMO);
}

} // namespace rummage
