// The picture's steps: their numbering in main steps, their prices and their purchase.
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/rewards/RewardManager.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfilePictureEvent.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace rummage {
namespace {

/// The speed multipliers of main steps 4, 5 and 6 on, by the minutes that main steps 2 and 3 took.
struct SpeedRange {
    int fewest;
    int most;
    std::array<float, 3> multipliers;
};

// The quicker main steps 2 and 3 were done, the higher the later prices: 1.3 times below 4000
// minutes, down to half from 15000 on for main step 5 and later.
constexpr SpeedRange MIN_MAX_VALUES_VERY_HARD{0, 3999, {1.3f, 1.3f, 1.3f}};
constexpr SpeedRange MIN_MAX_VALUES_HARD{4000, 7999, {1.15f, 1.15f, 1.15f}};
constexpr SpeedRange MIN_MAX_VALUES_NORMAL{8000, 14999, {1, 1, 1}};
constexpr SpeedRange MIN_MAX_VALUES_LOW{15000, INT_MAX, {1, 0.5f, 0.5f}};

// Steps take the currencies in turn, so step 5 is paid from currency2. Needs a step of 1 or more:
// step 0 would give index -1.
Balance& CurrencyOf(ProfilePictureEvent& event, int stepNum)
{
    Balance* currencies[] = {&event.currency1, &event.currency2, &event.currency3};
    return *currencies[(stepNum - 1) % 3];
}

/// 1 to 3.
int CurrencyNumberOf(int stepNum)
{
    return (stepNum - 1) % 3 + 1;
}

} // namespace

// Main step 1 is step 0 alone, and each later one has three steps: 2 gives 1, 2, 3 and 4 gives 7,
// 8, 9. Outside the range the list is empty.
std::vector<int> PictureEventManager::MainStepToStepNums(int mainStep)
{
    if (mainStep == 1)
        return {0};
    if (mainStep < 2 || mainStep > MAX_MAIN_STEPS)
        return {};
    return {3 * mainStep - 5, 3 * mainStep - 4, 3 * mainStep - 3};
}

// Reverses MainStepToStepNums: step 9 gives 8 / 3 + 2 = 4. Step 0 and numbers out of range give 1.
int PictureEventManager::StepNumToMainStep(int stepNum)
{
    if (stepNum < 1 || stepNum >= MAX_STEPS)
        return 1;
    return (stepNum - 1) / 3 + 2;
}

bool PictureEventManager::IsInTutorailMainStep() const
{
    return entry().currentMainStep == 1;
}

int PictureEventManager::GetCurrencyForStep(int stepNum) const
{
    if (stepNum < 1 || stepNum >= MAX_STEPS)
        return 0;
    return CurrencyOf(entry(), stepNum);
}

float PictureEventManager::GetTargetMultiplierTier3To5(int mainStep) const
{
    if (mainStep < 4 || !Config::instance().GetValue("pictureEvent.targetItemsManipulationEnabled", false))
        return 1;
    const int minutes = entry().minutesToDoneTier2;
    const SpeedRange* range = &MIN_MAX_VALUES_NORMAL;
    for (const SpeedRange* candidate : {&MIN_MAX_VALUES_VERY_HARD, &MIN_MAX_VALUES_HARD, &MIN_MAX_VALUES_LOW}) {
        if (candidate->fewest <= minutes && minutes <= candidate->most) {
            range = candidate;
            break;
        }
    }
    // 5000 minutes fall in the hard range, where main step 5 reads index 1, that is 1.15. Main
    // steps past 6 share the last multiplier.
    return range->multipliers[std::min(mainStep - 4, 2)];
}

int PictureEventManager::GetCurrencyPriceForStep(int stepNum) const
{
    if (!m_properties || stepNum < 0 || stepNum >= MAX_STEPS)
        return 0;
    const int mainStep = StepNumToMainStep(stepNum);
    float configured = 1;
    if (mainStep >= 2 && mainStep <= 6) {
        configured
            = Config::instance().GetValue(fmt::format("pictureEvent.targetItemsCountMultiplier{}", mainStep - 1), 0.0f);
    }
    const float price = (configured * GetTargetMultiplierTier3To5(mainStep))
        * static_cast<float>(m_properties->currencyPricePerStep[stepNum]);
    // Rounds to a whole ten, halves to the even one: 117 becomes 120, 25 becomes 20 and 35 becomes
    // 40.
    return RoundToInt(RoundHalfEven(static_cast<double>(price) / 10) * 10);
}

bool PictureEventManager::IsCurrencyAlreadyFullForStep(int stepNum) const
{
    return GetCurrencyForStep(stepNum) >= GetCurrencyPriceForStep(stepNum);
}

bool PictureEventManager::IsAnyStepAvailable() const
{
    return std::ranges::find(entry().stepsDone, false) != entry().stepsDone.end();
}

// Returns the lowest step of the main step that can be bought, or -1. Compare with -1, since 0
// names a step too.
int PictureEventManager::IsAnyStepReadyToBuy() const
{
    for (const int step : MainStepToStepNums(entry().currentMainStep)) {
        if (!entry().stepsDone[step] && IsCurrencyAlreadyFullForStep(step))
            return step;
    }
    return -1;
}

// Balances are set against the total of all unbought steps, whatever their currency: 90 to pay
// with 30 in hand leaves 60.
int PictureEventManager::HowMuchMoreCurrencyNeeded() const
{
    const ProfilePictureEvent& event = entry();
    int64_t needed = 0;
    for (int step = 0; step < MAX_STEPS; ++step)
        needed += event.stepsDone[step] ? 0 : GetCurrencyPriceForStep(step);
    needed -= int64_t{event.currency1} + event.currency2 + event.currency3;
    return ClampToInt(std::max<int64_t>(needed, 0));
}

// Expects a step not bought yet, as IsAnyStepReadyToBuy offers. Buying takes nothing from the
// balances; they are reset once the whole main step is done.
bool PictureEventManager::TryToBuyStep(int stepNum)
{
    ProfilePictureEvent& event = entry();
    if (stepNum < 0 || stepNum >= MAX_STEPS)
        return false;
    if (stepNum == 0) {
        event.stepsDone[0] = true;
        ++event.currentMainStep;
        Profile::Save();
        return true;
    }
    if (!IsCurrencyAlreadyFullForStep(stepNum))
        return false;
    const int currency = CurrencyNumberOf(stepNum);
    event.stepsDone[stepNum] = true;
    const std::vector<int> steps = MainStepToStepNums(event.currentMainStep);
    const auto bought = std::ranges::count_if(steps, [&](int step) { return event.stepsDone[step]; });
    // Steps bought in the whole picture, step 0 aside: in main step 3, with 4 and 5 done, 3 + 2 =
    // 5. The step must be marked done before the count.
    const int progress = (steps.empty() ? 0 : steps.front() - 1) + static_cast<int>(bought);
    ReportActionEvent("item", currency, progress);
    if (bought < static_cast<int>(steps.size())) {
        Profile::Save();
        return true;
    }
    ReportActionEvent(fmt::format("tier{}", event.currentMainStep - 1), currency, -1);
    ++event.currentMainStep;
    event.ResetCurrencies();
    // Main steps 2 and 3 are now done, so their time is fixed for GetTargetMultiplierTier3To5.
    // With no clock, 8000 minutes stand in, which keep the multiplier at 1.
    if (event.currentMainStep == 4) {
        event.minutesToDoneTier2 = Clock::isReady()
            ? TruncateToInt((Clock::utcNow() - event.userExactStartTime).totalMinutes())
            : MIN_MAX_VALUES_NORMAL.fewest;
    }
    if (!IsAnyStepAvailable())
        ReportActionEvent("completed", -1, -1);
    Profile::Save();
    return true;
}

std::vector<Reward> PictureEventManager::GetRewards(std::string_view presentNum) const
{
    return RewardManager::instance().GetRewards(fmt::format("{}{}", REWARD_PREFIX, presentNum), true);
}

} // namespace rummage
