/*
 * Draws the daily bonus tile from two facts, whether a reward waits and how many days have been
 * collected, and lets the player claim from it. Refresh redraws the whole tile and remembers both
 * facts; Update compares them each frame and redraws when they differ, and otherwise only keeps
 * the countdown text current. A tap opens the main screen's gift overlay, and until that closes
 * the comparison is held back, so the tile does not change under it.
 */
#include "features/events/challenges/dailybonus/DailyBonusBundle.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/dailybonus/DailyBonusManager.h"
#include "home/MainScreen.h"
#include "profile/events/ProfileDailyBonus.h"

#include <algorithm>
#include <fmt/core.h>

namespace rummage {
namespace {

constexpr std::string_view CHEST_IDLE_STATE = "DailyBonusBundleChestIdle";
constexpr std::string_view TUTORIAL_STATE = "DailyBonusBundleTutorial";
constexpr int LAST_POSITION = DailyBonusManager::TOTAL_DAYS - 1;

DailyBonusManager& manager()
{
    return DailyBonusManager::instance();
}

/// Moves `object` sideways to stand over `target`.
void MoveOver(Object& object, const Object& target)
{
    // Only x is taken from the target; the object keeps its own height and depth.
    Vec3 position = object.position();
    position.x = target.position().x;
    object.setPosition(position);
}

} // namespace

// Init has to come first, because Refresh uses the children that it binds.
Ref<DailyBonusBundle> DailyBonusBundle::Create(Object& place, bool isTutorialBundle)
{
    const Ref<DailyBonusBundle> tile = Templates::Instantiate<DailyBonusBundle>("DailyBonusBundle", place);
    tile->Init(isTutorialBundle);
    tile->Refresh();
    return tile;
}

void DailyBonusBundle::Init(bool isTutorialBundle)
{
    m_isTutorialBundle = isTutorialBundle;
    m_giftIcon = Bind("GiftIcon");
    m_claimButton = Bind("ClaimButton");
    m_nextBonusBg = Bind("NextBonusBg");
    m_chestOpen = Bind("ChestOpen");
    m_chestClose = Bind("ChestClose");
    m_tutorialHand = Bind("TutorialHand");
    m_nextBonusText = Bind<Text>("NextBonusText");
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_chestCloseAnimator = m_chestClose->Get<Animator>();
    m_tutorialAnimator = object().Get<Animator>();
    // At speed 0 the closed chest stands still; Refresh sets it moving only when the last day's
    // reward waits.
    m_chestCloseAnimator->setSpeed(0);
    for (Button* button : object().GetAllInChildren<Button>()) {
        // Handlers already on the button are dropped first, so one tap cannot run the claim twice
        // after a second Init.
        button->OnClick.Clear();
        button->OnClick.Subscribe(this, &DailyBonusBundle::OnButtonClicked);
    }
    setActive(manager().isUnlocked());
    // Hidden, it takes no frames: the bonus switched on or off shows it as it is at once.
    Config::OnEntryChanged.Subscribe(this, [this](const std::string& key) {
        if (key.starts_with("dailyBonus."))
            Refresh();
    });
}

void DailyBonusBundle::Refresh()
{
    const DailyBonusManager& bonus = manager();
    setActive(bonus.isUnlocked());
    // A hidden tile is not drawn, and m_shown keeps its old value; the next Refresh after an
    // unlock draws everything.
    if (!isActive())
        return;
    const bool claimable = bonus.hasRewardsPending();
    const int days = DailyBonusManager::profile().daysCollected();
    // Remembered before drawing, so that Update sees no difference until one of the two really
    // changes.
    m_shown = {claimable, days};
    // The bar stands at today while its reward waits, else at the last day taken. With 9 days
    // collected and 7 to a week, 9 % 7 is 2: position 2 and a fill of 0.339 when claimable,
    // position 1 and 0.176 when not. The clamp keeps -1, from a remainder of 0 with nothing to
    // claim, from indexing outside the table.
    const int position = std::clamp(days % DailyBonusManager::TOTAL_DAYS - (claimable ? 0 : 1), 0, LAST_POSITION);
    m_progressFill->setFillAmount(std::clamp(PROGRESS_BAR_DAYS_POS[position], 0.f, 1.f));
    Object* today
        = RefreshOnOffIcons(days / DailyBonusManager::TOTAL_DAYS * DailyBonusManager::TOTAL_DAYS, days, claimable);

    if (claimable) {
        m_chestOpen->setActive(false);
        m_chestClose->setActive(true);
        m_claimButton->setActive(true);
        m_nextBonusBg->setActive(false);
        if (today)
            MoveOver(*m_claimButton, *today);
        // On the last day the chest itself stands for the gift, so it moves and the gift icon is
        // hidden.
        if (position == LAST_POSITION) {
            m_chestCloseAnimator->setSpeed(1);
            m_giftIcon->setActive(false);
        } else {
            // Play leaves the moving state of a last day behind, and speed 0 then holds the chest
            // in the idle one.
            m_chestCloseAnimator->Play(CHEST_IDLE_STATE);
            m_chestCloseAnimator->setSpeed(0);
            m_giftIcon->setActive(true);
            if (today)
                MoveOver(*m_giftIcon, *today);
        }
        return;
    }
    const bool weekDone = days % DailyBonusManager::TOTAL_DAYS == 0;
    m_chestOpen->setActive(weekDone);
    m_chestClose->setActive(!weekDone);
    m_chestCloseAnimator->Play(CHEST_IDLE_STATE);
    m_chestCloseAnimator->setSpeed(0);
    m_giftIcon->setActive(false);
    m_claimButton->setActive(false);
    m_nextBonusBg->setActive(true);
    // Makes the next Update write the countdown text even if the second has not changed since it
    // was last shown.
    m_lastTime = -1;
}

// Days count from 0 over the whole streak, cells from 1 within the week. With firstDay 7 and 9
// days collected, Day1 and Day2 (7 and 8) are lit and Day3 (9) is today if claimable; the later
// cells show their "off" icon.
Object* DailyBonusBundle::RefreshOnOffIcons(int firstDay, int daysCollected, bool isDailyClaimable)
{
    Object* today = nullptr;
    for (int i = 1; i <= DailyBonusManager::TOTAL_DAYS; ++i) {
        const Ref<Object> cell = Bind(fmt::format("Day{0}", i));
        if (!cell)
            continue;
        const Ref<Object> off = cell->Find("OffIcon");
        const Ref<Object> on = cell->Find("OnIcon");
        const int day = firstDay + i - 1;
        if (day < daysCollected) {
            off->setActive(false);
            on->setActive(true);
            continue;
        }
        on->setActive(false);
        // Today's cell shows neither icon while claimable. Its inactive "OnIcon" is still
        // returned, as the place over which Refresh moves the button and the gift.
        const bool isToday = day == daysCollected && isDailyClaimable;
        off->setActive(!isToday);
        if (isToday)
            today = on.get();
    }
    return today;
}

void DailyBonusBundle::OnButtonClicked()
{
    MainScreen* screen = MainScreen::existing();
    // A tap does nothing once the reward is gone, or while there is no main screen to show the
    // overlay.
    if (!manager().hasRewardsPending() || !screen)
        return;
    if (m_isTutorialBundle)
        ResetTutorial();
    // Set before anything is marked, so Update does not redraw the tile when the claim is recorded
    // under the open overlay.
    m_rewardOpened = true;
    DailyBonusManager& bonus = manager();
    std::vector<Reward> rewards = bonus.GetUpdatedCurrentRewards();
    // The day is recorded in the claim's own save: marked only once the overlay had gone, a kill in between would
    // leave it to be claimed, and paid, again. With nothing to grant there is no claim, and it is recorded now.
    const bool isDay7 = DailyBonusManager::profile().daysCollected() % DailyBonusManager::TOTAL_DAYS == LAST_POSITION;
    // Of the day tapped, though the gift is taken after midnight.
    Callback<> mark{this, [&bonus, tappedAt = Clock::now()] { bonus.MarkClaim(tappedAt); }};
    // The callback is emptied as well, so the overlay cannot record the day a second time.
    if (rewards.empty()) {
        bonus.MarkClaim();
        mark = {};
    }
    screen->ShowDailyBonusRewardAnimation(
        std::move(rewards), {this, &DailyBonusBundle::OnDailyBonusRewardAnimationClosed}, isDay7, std::move(mark));
}

void DailyBonusBundle::OnDailyBonusRewardAnimationClosed(const std::string&)
{
    // Update has skipped its comparison until now, so the claimed day is drawn here.
    m_rewardOpened = false;
    Refresh();
}

void DailyBonusBundle::PlayTutorialAnimation()
{
    // The hint does not play over an open reward.
    if (!m_rewardOpened && m_tutorialAnimator)
        m_tutorialAnimator->Play(TUTORIAL_STATE);
}

void DailyBonusBundle::ResetTutorial()
{
    if (m_tutorialAnimator)
        m_tutorialAnimator->Rebind();
    m_tutorialHand->setActive(false);
}

void DailyBonusBundle::Update()
{
    const DailyBonusManager& bonus = manager();
    // A claim made elsewhere, or midnight, changes what the tile has to show.
    if (!m_rewardOpened && Shown{bonus.hasRewardsPending(), DailyBonusManager::profile().daysCollected()} != m_shown)
        return Refresh();
    // The text is needed only while the next bonus panel is up, which Refresh shows when nothing
    // can be claimed.
    if (!m_nextBonusBg->isActive())
        return;
    const TimeSpan left = bonus.timeToNextClaim();
    // When the wait is over the tile is redrawn, and the claim button replaces the countdown if a
    // reward is now pending.
    if (left == TimeSpan::ZERO)
        return Refresh();
    const int64_t seconds = left.ticks() / TimeSpan::TICKS_PER_SECOND;
    // The exchange stores the new second and yields the old one, so the text is formatted once per
    // second shown and not in every frame.
    if (std::exchange(m_lastTime, seconds) != seconds)
        m_nextBonusText->setText(StringManager::FormatString(
            "dailyBonusBundleNextBonusText", TimeUtils::FormatTimeSpanMedium(TimeUtils::ClampTimeSpan(left))));
}

} // namespace rummage
