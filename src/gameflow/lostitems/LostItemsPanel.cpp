#include "gameflow/lostitems/LostItemsPanel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/values/Format.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "level/Level.h"

#include <algorithm>

namespace rummage {
namespace {

/// The life is listed only among fewer entries than this.
constexpr size_t ROOM_FOR_LIVES = 3;
constexpr size_t ITEMS_PER_ROW = 2;
/// Seconds until the streaks drain: after a turn of the page, and when theirs is the first.
constexpr float DRAIN_DELAY_AFTER_TURN = 0.59f;
constexpr float DRAIN_DELAY = 0.2f;

void Draw(const Component& slot, const LostItem& item)
{
    Object* shown = nullptr;
    for (Object* icon : slot.Bind("Icons")->children()) {
        icon->setActive(icon->name() == item.icon);
        if (icon->name() == item.icon)
            shown = icon;
    }
    if (!shown)
        Log::Error("[LostItemsPanel] no icon \"{}\" for an entry", item.icon);
    else if (!item.picture.empty())
        shown->GetInChildren<Image>()->setPicture(item.picture);
    const int amount = item.amount.value_or(0);
    const auto label = slot.Bind<Text>("AmountText");
    label->setActive(item.amount && !item.target);
    label->setText(std::to_string(amount));

    slot.Bind("Progress")->setActive(item.target.has_value());
    if (item.target) {
        const float share = *item.target > 0 ? static_cast<float>(amount) / static_cast<float>(*item.target) : 1;
        slot.Bind<Graphic>("Progress/Fill")->setFillAmount(share);
        slot.Bind<Text>("Progress/Label")->setText(Format("{0}/{1}", amount, *item.target));
    }
}

/// Answers the illustration's animator, held still, if it has one.
Ref<Animator> Illustrate(const LostProgress& progress, Object& page)
{
    const Ref<Object> illustration
        = progress.illustration.empty() ? nullptr : Templates::Instantiate(progress.illustration, page);
    if (!illustration)
        return {};
    if (progress.pose)
        progress.pose(*illustration);
    Animator* animator = illustration->Get<Animator>();
    if (animator) {
        animator->setKeepsState(true);
        animator->setSpeed(0);
    }
    return animator;
}

} // namespace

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

void LostItemsPanel::Refresh()
{
    StopAllCoroutines();
    InitLostItems();
    CreateOrderedPhases();
    FillLostItems();
    FillIllustrations();
    TryPlayNext(true);
}

int LostItemsPanel::itemsCount() const
{
    return static_cast<int>(std::ssize(m_lostItems) + std::ranges::count(m_streaks, true, &LostProgress::isCounted));
}

void LostItemsPanel::InitLostItems()
{
    const Level* level = Level::current();
    m_challengeLevel = level && level->isChallengeLevel() ? LostItemsHooks::challengeLevels.First() : std::nullopt;
    if (m_challengeLevel) {
        // Nothing but the level's own prize is at stake: it cost no life and moves no other feature.
        m_challenge.reset();
        m_streaks.clear();
        m_lostItems = {{"StarIcon"}};
        return;
    }
    m_challenge = LostItemsHooks::challenges.First();

    bool isStarRiseAtStake = false;
    m_streaks.clear();
    for (const auto& ask : LostItemsHooks::streaks) {
        if (auto streak = ask.value()) {
            m_streaks.push_back(std::move(*streak));
            isStarRiseAtStake |= ask.name == "starRise";
        }
    }

    m_lostItems.clear();
    for (const auto& ask : LostItemsHooks::items) {
        if (auto item = ask.value())
            m_lostItems.push_back(std::move(*item));
    }
    if (m_pearlsCollected > 0)
        m_lostItems.push_back({"PearlIcon", {}, m_pearlsCollected});
    else if (m_coinsCollected > 0)
        m_lostItems.push_back({"CoinIcon", {}, m_coinsCollected});
    if (PreGamePopup::hasTakenLife() && m_lostItems.size() < ROOM_FOR_LIVES)
        m_lostItems.push_back({"LivesIcon", {}, 1});
    if (!isStarRiseAtStake && m_lostItems.size() < MAX_LOST_ITEMS)
        m_lostItems.push_back({"StarIcon"});
}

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
    for (size_t i = 0; i < MAX_LOST_ITEMS; ++i) {
        const auto slot = Bind<RectTransform>("LoseItemElement" + std::to_string(i + 1));
        slot->setActive(i < m_lostItems.size());
        if (i < m_lostItems.size())
            Draw(*slot, m_lostItems[i]);
    }
}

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

    Object& streaksPage = *Bind("LoseStreaks");
    streaksPage.DestroyChildren();
    m_streakAnimators.clear();
    for (const LostProgress& streak : m_streaks) {
        if (const Ref<Animator> animator = Illustrate(streak, streaksPage))
            m_streakAnimators.push_back(animator);
    }
}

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
    ShowChallengeLevelParts(m_currentPhase == Phase::HOLIDAY_CHALLENE);

    if (m_currentPhase == Phase::CROWN_RUSH) {
        AfterUnscaled(firstStep ? DRAIN_DELAY : DRAIN_DELAY_AFTER_TURN, [this] {
            for (const auto& animator : m_streakAnimators)
                animator->setSpeed(1);
        });
    }
    return true;
}

void LostItemsPanel::SetToPhaseAndPause()
{
    switch (m_currentPhase) {
    case Phase::NONE: break;
    case Phase::CHALLENGES: PoseAt("LostItemsSwitchChallenges", 0); break;
    case Phase::REGULAR: PoseAt("LostItemsSwitch", 0); break;
    case Phase::HOLIDAY_CHALLENE: PoseAt("LostItemsSwitch", 1); break;
    case Phase::CROWN_RUSH:
        PoseAt("LostItemsSwitch", 1);
        FillIllustrations();
        break;
    }
}

void LostItemsPanel::ShowChallengeLevelParts(bool isLastPage)
{
    const bool isChallengeLevel = m_challengeLevel.has_value();
    Bind("LostItemsTopContainer")->setActive(!isChallengeLevel);
    Bind("LostItemsBottomContainer")->setActive(!isChallengeLevel && m_lostItems.size() > ITEMS_PER_ROW);
    Bind("LoseHolidayChallengeRewards")->setActive(isChallengeLevel);
    Bind("LoseHolidayChallenge")->setActive(isChallengeLevel);
    Bind("LoseStreaks")->setActive(!isChallengeLevel);
    Bind("YouWillLoseText")->setActive(!isLastPage);
    Bind("HolidayChallengeLoseText")->setActive(isLastPage);
}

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
