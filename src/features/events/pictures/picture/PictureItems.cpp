// The picture's items on the boards of ordinary levels, what a won level adds, and the player's difficulty, which sets
// how many items a level deals while the event is segmented.
#include "base/Clock.h"
#include "base/Utils.h"
#include "config/Config.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfilePictureEvent.h"

#include <algorithm>

namespace rummage {

using Status = RevealEventStatus;

namespace {

/// An index drawn from weights by number of items; 0 for none.
int DrawCount(const std::vector<float>& weights)
{
    return weights.empty() ? 0 : static_cast<int>(Utils::GetRandomIndexByWeight(weights));
}

int DrawCount(const std::map<int, float>& weights)
{
    return weights.empty() ? 0 : Utils::GetRandomKeyByWeight(weights);
}

int RandomMainStep()
{
    // Main step 1 is left out because it holds just step 0, for which ItemsForNextBoard deals no
    // item.
    return Random::shared().Range(2, PictureEventManager::MAX_MAIN_STEPS + 1);
}

} // namespace

bool PictureEventManager::CanCollectItems() const
{
    return (status() == Status::ACTIVE || status() == Status::DONE) && entry().showedStartPopup
        && CanContinueProgresRewards();
}

// Gives one step number for each item to deal, not a count. How many comes from the weights for
// the player's difficulty or from the common ones; the steps come from a single main step.
std::vector<int> PictureEventManager::GeneratesItemsCountForLevel()
{
    const ProfilePictureEvent& event = entry();
    if (!m_properties || event.currentMainStep < 2)
        return {};
    const bool done = status() == Status::DONE;
    int count = 0;
    int mainStep = event.currentMainStep;
    if (event.isUsingSegmentation) {
        const auto weights = m_properties->segmentedItemsInLevelWeights.find(event.currentDifficultyLevel);
        count = weights == m_properties->segmentedItemsInLevelWeights.end() ? 0 : DrawCount(weights->second);
        if (done) {
            const float multiplier = Config::instance().GetValue("pictureEvent.completionMultiplier", 0.0f);
            // At least one item is dealt here: 4 drawn at a multiplier of 0.5 give 2, while a
            // product of 0 is raised to 1.
            count = std::max(1, RoundToInt(multiplier * static_cast<float>(count)));
            // currentMainStep can lie past the last main step by now, where MainStepToStepNums
            // gives no steps, so one is drawn instead.
            mainStep = RandomMainStep();
        }
    } else if (done) {
        count = DrawCount(m_properties->itemsInLevelWeightsAfterDone);
        mainStep = RandomMainStep();
    } else {
        count = DrawCount(m_properties->itemsInLevelWeights);
    }
    m_choosedMainStep = mainStep;

    // A step that the details give no weight is never drawn.
    std::vector<std::pair<int, float>> candidates;
    for (const int step : MainStepToStepNums(mainStep)) {
        if (const auto weight = m_properties->stepsWeights.find(step); weight != m_properties->stepsWeights.end())
            candidates.emplace_back(step, weight->second);
    }
    std::vector<int> steps;
    for (int i = 0; i < count && !candidates.empty(); ++i)
        steps.push_back(Utils::GetRandomKeyByWeight(candidates));
    return steps;
}

std::vector<std::string> PictureEventManager::ItemsForNextBoard()
{
    // Comes before the early return, so a board without items does not keep the tally of the one
    // before.
    ResetAnalyticsTotalItemLevel();
    if (!CanCollectItems() || !isCurrentEventLoad() || IsInTutorailMainStep())
        return {};
    std::vector<std::string> ids;
    for (const int step : GeneratesItemsCountForLevel()) {
        if (step < 1 || step >= static_cast<int>(m_properties->itemsIdList.size()))
            continue;
        // A skipped step is not drawn again, so a board can get fewer items than were drawn. Once
        // the status is DONE, steps already paid for are dealt as well.
        if (status() == Status::ACTIVE && IsCurrencyAlreadyFullForStep(step))
            continue;
        ids.push_back(m_properties->itemsIdList[step]);
        ++m_properties->analyticsTotalItemLevel[(step - 1) % 3];
    }
    return ids;
}

void PictureEventManager::ResetAnalyticsTotalItemLevel()
{
    if (m_properties)
        m_properties->analyticsTotalItemLevel = {};
}

void PictureEventManager::OnItemCollect(std::string_view itemId)
{
    if (!m_properties || IsInTutorailMainStep())
        return;
    const auto& ids = m_properties->itemsIdList;
    for (int step = 1; step < std::min<int>(MAX_STEPS, static_cast<int>(ids.size())); ++step) {
        if (ids[step] == itemId) {
            // The three currencies take turns over the steps: step 1 counts in slot 0, step 5 in
            // slot 1, step 6 in slot 2. OnLevelVictory adds these counts to the balances.
            ++m_collectCounts[(step - 1) % 3];
            return;
        }
    }
}

void PictureEventManager::OnLevelVictory(Level& /*level*/)
{
    ProfilePictureEvent& event = entry();
    event.currency1 += m_collectCounts[0];
    event.currency2 += m_collectCounts[1];
    event.currency3 += m_collectCounts[2];
    const int collected = collectedInLevel();
    event.progressTierCurrencyCollected += collected;
    event.totalItemsCollected = ClampToInt(int64_t{event.totalItemsCollected} + collected);
    Profile::Save();
    if (collected > 0)
        OnPictureItemsCollected.Raise(collected);
}

int PictureEventManager::GetRelevantMilestone() const
{
    const int tier = entry().currentProgressTier;
    if (!m_properties || tier == 0 || !m_properties->difficultySteps.contains(tier))
        return 0;
    return tier;
}

// Leaves the level as it was when the tier has no milestone or no range holds the hours.
// ProceedToNextProgressTier calls this after raising the tier, which picks the milestone.
void PictureEventManager::CalculateDifficulty()
{
    const double hours = std::max(0.0, (Clock::utcNow() - entry().startTime).totalHours());
    const int milestone = GetRelevantMilestone();
    if (milestone == 0)
        return;
    // A milestone other than 0 means that the properties exist and hold this key, so the lookup
    // adds nothing.
    auto& steps = m_properties->difficultySteps[milestone];
    // Both ends of a range count, so ranges can share an hour; the sort lets the lowest level win.
    // With 0 to 10 for level 1 and 10 to 20 for level 2, exactly 10 hours give level 1.
    std::ranges::stable_sort(steps, {}, &PictureEventProperties::DifficultyStep::difficultyLevel);
    for (const auto& step : steps) {
        if (step.minHours <= hours && hours <= step.maxHours) {
            entry().currentDifficultyLevel = step.difficultyLevel;
            Profile::Save();
            return;
        }
    }
}

void PictureEventManager::LoadRemote(std::string_view text)
{
    if (m_properties)
        m_properties->LoadSegmentedItemsWeightsFromConfig(text);
}

} // namespace rummage
