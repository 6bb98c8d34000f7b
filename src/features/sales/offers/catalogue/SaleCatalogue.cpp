/*
 * Reads the sale calendar and its step templates from JSON and answers which sale and which
 * template apply at a given moment. Load empties both lists and fills them again; the lookups hand
 * out pointers into those lists, so a pointer must not be kept across a Load. ChooseCurrent falls
 * back from the sale in hand to the saved one and then to Search, and SearchThrottle spaces out
 * repeated searches.
 */
#include "features/sales/offers/catalogue/SaleCatalogue.h"

#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

CatalogueSale ReadSale(const Json& node)
{
    // A sale whose endTime is DateTime::MIN never counts as running, as isRunning needs `now` to
    // lie before the end.
    CatalogueSale sale{
        .id = node["id"].asString(),
        .startTime = JSONUtils::DecodeDate(node["startTime"], DateTime::MIN),
        .endTime = JSONUtils::DecodeDate(node["endTime"], DateTime::MIN),
        .popupName = node["popupName"].asString(),
        .buttonPath = node["uiPrefabButton"].asString(),
        .relatedToWarmUpChallengeID = node["relatedToWarmUpChallengeID"].asString(),
        .shareStringKey = node["shareStringKey"].asString(),
        .shareImagePath = node["shareImagePath"].asString(),
    };
    for (const Json& country : node["countryFilter"].items())
        sale.countryFilter.push_back(country.asString());
    return sale;
}

} // namespace

void SaleCatalogue::Load(std::string_view path)
{
    m_sales.clear();
    m_templates.clear();
    JSONUtils::TryLoad(path, [&] {
        const Json document = JSONUtils::LoadResource(path);
        ReadSales(document["sales"]);
        ReadTemplates(document["templates"]);
    });
}

void SaleCatalogue::ReadSales(const Json& sales)
{
    for (const Json& node : sales.items()) {
        CatalogueSale sale = ReadSale(node);
        if (Find(sale.id)) {
            Log::Warning("The sale \"{}\" is listed twice; the calendar ends before it", sale.id);
            return;
        }
        m_sales.push_back(std::move(sale));
    }
}

void SaleCatalogue::ReadTemplates(const Json& templates)
{
    for (const Json::Member& member : templates.members()) {
        const Json& iaps = member.value["iaps"];
        // The size is tested before the copy because `iaps` holds exactly three strings; with
        // fewer products the remaining ones stay empty.
        if (FindTemplate(member.key) || iaps.size() > 3) {
            Log::Warning("The sale template \"{}\" is repeated or has more than three products", member.key);
            return;
        }
        SaleTemplate added{.id = member.key};
        for (size_t i = 0; i < iaps.size(); ++i)
            added.iaps[i] = iaps[i].asString();
        for (const Json& reward : member.value["rewards"].items())
            added.rewards.push_back(reward.asString());
        // The order matters: without "rewards", the first reward lands at index 0 and the final
        // one at index 1, where ChainSaleManager::GetRewards looks for them.
        for (const std::string_view key : {"firstReward", "finalReward"}) {
            if (member.value.Has(key))
                added.rewards.push_back(member.value[key].asString());
        }
        m_templates.push_back(std::move(added));
    }
}

const CatalogueSale* SaleCatalogue::Find(std::string_view id) const
{
    const auto found = std::ranges::find(m_sales, id, &CatalogueSale::id);
    return found == m_sales.end() ? nullptr : &*found;
}

const SaleTemplate* SaleCatalogue::FindTemplate(std::string_view id) const
{
    const auto found = std::ranges::find(m_templates, id, &SaleTemplate::id);
    return found == m_templates.end() ? nullptr : &*found;
}

const CatalogueSale* SaleCatalogue::Search(DateTime now, const Filter& accepts, bool includingFuture) const
{
    const CatalogueSale* soonest = nullptr;
    for (const CatalogueSale& sale : m_sales) {
        if (!accepts(sale))
            continue;
        // A running sale wins at once, even over a future one already remembered; of two future
        // sales with the same start, the earlier in the list stays.
        if (sale.isRunning(now))
            return &sale;
        if (includingFuture && sale.startTime >= now && (!soonest || sale.startTime < soonest->startTime))
            soonest = &sale;
    }
    return soonest;
}

const CatalogueSale* SaleCatalogue::ChooseCurrent(const CatalogueSale* current, std::string_view savedID, DateTime now,
    const Filter& keepsSaved, const Filter& accepts, bool includingFuture) const
{
    // The save is asked only when there is no current sale. The saved sale has to pass
    // `keepsSaved` but not `accepts`; if it is not running, Search decides.
    if (!current) {
        const CatalogueSale* saved = Find(savedID);
        if (saved && keepsSaved(*saved))
            current = saved;
    }
    if (current && current->isRunning(now))
        return current;
    return Search(now, accepts, includingFuture);
}

std::string SaleCatalogue::ChooseTemplate(const std::string& saved, int configured) const
{
    if (!saved.empty() && FindTemplate(saved))
        return saved;
    std::string chosen = fmt::format("{}", configured);
    if (FindTemplate(chosen))
        return chosen;
    // With nothing saved, 7 configured and habit segment 3, "7" is tried first, then "3". The
    // closing "0" is returned without a lookup, so FindTemplate may still give null for it.
    const int habit = static_cast<int>(Profile::instance().segmentation().habitSegment);
    chosen = fmt::format("{}", habit);
    return habit != 0 && FindTemplate(chosen) ? chosen : "0";
}

} // namespace rummage

namespace rummage {

bool SearchThrottle::TakeTurn()
{
    // A clock set back makes `since` negative, which lets the search through; otherwise it would
    // wait until the clock had caught up. Exactly 60 seconds is still too soon.
    const TimeSpan since = DateTime::UtcNow() - m_lastCalculate;
    if (since <= INTERVAL && since >= TimeSpan::ZERO)
        return false;
    m_lastCalculate = DateTime::UtcNow();
    return true;
}

} // namespace rummage
