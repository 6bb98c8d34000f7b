/*
 * Runs the custom endless sale on top of the dated sale base: it maps steps to products or
 * rewards, decides when the popup may open by itself, and filters editions by country and warm-up
 * challenge. A victory arms the popup, IsGoingToShowPopup tests whether it is due, and
 * HandleForceEventPopup records the opening in the profile. Step numbers start at 1, odd ones
 * being paid and even ones free.
 */
#include "features/sales/offers/endless/CustomEndlessSaleManager.h"

#include "analytics/AnalyticsManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "level/Level.h"
#include "profile/events/ProfileChallenges.h"

#include <algorithm>
#include <cctype>

namespace rummage {
namespace {

std::string Lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The products and rewards of the steps before any template has been read.
SaleTemplate BuiltInTemplate()
{
    return {.id = "0",
        .iaps = {"customEndlessSale1", "customEndlessSale2", "customEndlessSale3"},
        .rewards = {"customEndlessSale2", "customEndlessSale4", "customEndlessSale6"}};
}

} // namespace

CustomEndlessSaleManager::CustomEndlessSaleManager()
    : DatedSaleManager("customEndlessSale", PATH, BuiltInTemplate()) { }

void CustomEndlessSaleManager::Init()
{
    StartDatedSale();
    Level::OnVictory.Subscribe(this, [this](Level&) { m_shouldShowPopup = true; });
    m_initialized = true;
}

ProfileCustomEndlessSale& CustomEndlessSaleManager::saved() const
{
    return Profile::instance().customEndlessSale();
}

std::string CustomEndlessSaleManager::validButtonPath() const
{
    const DateTime now = Clock::utcNow();
    const auto isValid = [this](const CatalogueSale& sale) { return accepts(sale) && isValidNow(sale); };
    // A current edition settles the answer alone: if it has ended, is fully collected or fails a
    // filter, the result is empty and no other edition is searched for.
    if (const CatalogueSale* current = currentSale())
        return current->isRunning(now) && itemsCollected() < MAX_SALES && isValid(*current) ? current->buttonPath : "";
    const CatalogueSale* running = m_catalogue.Search(now, isValid, false);
    return running ? running->buttonPath : "";
}

std::optional<std::string> CustomEndlessSaleManager::ProductOfStep(int step) const
{
    // No product means a free step or one out of range. Integer division maps 1, 3 and 5 to
    // indexes 0, 1 and 2.
    if (step < 1 || step > MAX_SALES || step % 2 == 0)
        return std::nullopt;
    return currentTemplate().iaps[step / 2];
}

std::vector<Reward> CustomEndlessSaleManager::GetRewards(int step) const
{
    // Steps 2, 4 and 6 give indexes 0, 1 and 2. Steps 0 and 1 wrap to a huge index, but the step
    // tests below reject them first.
    const size_t index = step / 2 - 1;
    if (step < 1 || step > MAX_SALES || step % 2 != 0 || index >= currentTemplate().rewards.size()) {
        Log::Warning("[CustomEndlessSaleManager] Invalid Sale Number , default prize return");
        return RewardManager::instance().GetRewards("customEndlessSale2");
    }
    return RewardManager::instance().GetRewards(currentTemplate().rewards[index]);
}

bool CustomEndlessSaleManager::IsGoingToShowPopup(bool fromNotification) const
{
    if (!isUnlocked() || status() != Status::ACTIVE)
        return false;
    // Until armed, only a notification can open the popup; once armed, it also opens by itself on
    // a new day.
    if (!m_shouldShowPopup)
        return fromNotification;
    return fromNotification || IsAnotherDay(saved().lastForcePopupShowingTime, Clock::utcNow());
}

bool CustomEndlessSaleManager::HandleForceEventPopup(bool fromNotification)
{
    if (!IsGoingToShowPopup(fromNotification))
        return false;
    // Only the date is kept, as the limit is one opening a day. OnNewSale resets it, so a new
    // edition may open on the same day.
    saved().lastForcePopupShowingTime = Clock::utcNow().date();
    Profile::Save();
    return true;
}

bool CustomEndlessSaleManager::keepsSaved(const CatalogueSale& sale) const
{
    // While the country is unknown, the saved edition cannot be told to fail its filter: it is kept.
    return AnalyticsManager::countryCode().empty() || accepts(sale);
}

bool CustomEndlessSaleManager::CheckEventCountryFilter(const std::vector<std::string>& countryFilter) const
{
    // The tester switch comes first, then an empty filter, which admits every country even while
    // the player's own is unknown.
    if (forceAllowAllCountries || countryFilter.empty())
        return true;
    const std::string country = Lower(AnalyticsManager::countryCode());
    if (country.empty())
        return false;
    return std::ranges::any_of(countryFilter, [&](const std::string& entry) { return Lower(entry) == country; });
}

bool CustomEndlessSaleManager::IsValidByWarmUpChallenge(const std::string& warmUpID) const
{
    return ignoreWarmUpValidation || warmUpID.empty()
        || Profile::instance().warmUpChallenge().completedChallenges.contains(warmUpID);
}

} // namespace rummage
