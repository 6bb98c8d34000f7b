// A built-in calendar of dated sales and the templates that fill their steps. The sale that the player works on is
// the one that runs now, or the one that the save names while the country that would filter it is unknown.
#pragma once

#include "engine/values/DateTime.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Json;

/// One dated sale of a calendar.
struct CatalogueSale {
    std::string id;
    /// Its window, UTC.
    DateTime startTime;
    DateTime endTime;
    /// The window id of its popup.
    std::string popupName;
    /// The template of its home button's icon; empty for the default one.
    std::string buttonPath;
    /// Empty, or the warm-up challenge that the player must have completed first.
    std::string relatedToWarmUpChallengeID;
    /// The countries, in any case, that it runs in; empty for all of them.
    std::vector<std::string> countryFilter;
    /// The string of its share message, with the link in place of {0}.
    std::string shareStringKey;
    /// The picture that its share carries.
    std::string shareImagePath;

    /// `now` lies in its window, which does not hold its end.
    bool isRunning(DateTime now) const { return startTime <= now && now < endTime; }
    /// `now` lies in its window, both ends included: the instant of its end still sells.
    bool isOpen(DateTime now) const { return startTime <= now && now <= endTime; }
};

/// What fills the steps of a sale: three store products and the reward tables of its free steps.
struct SaleTemplate {
    std::string id;
    std::array<std::string, 3> iaps;
    std::vector<std::string> rewards;
};

/// Spaces the searches of a calendar while no sale is known, on the device's clock.
class SearchThrottle {
public:
    static constexpr TimeSpan INTERVAL = TimeSpan::FromSeconds(60);

    /// A minute has passed since the last search, or the clock has been set back; and if so, the search starts now.
    bool TakeTurn();

private:
    DateTime m_lastCalculate = DateTime::MIN;
};

class SaleCatalogue {
public:
    /// Whether a sale may be chosen for this player.
    using Filter = std::function<bool(const CatalogueSale&)>;

    /// Reads "sales" and "templates". A template's reward tables are its "rewards", or its "firstReward" and
    /// "finalReward". A fault ends the reading of that list, keeping what came before it: a repeated id or
    /// more than three products.
    void Load(std::string_view path);

    const std::vector<CatalogueSale>& sales() const { return m_sales; }
    const CatalogueSale* Find(std::string_view id) const;
    const SaleTemplate* FindTemplate(std::string_view id) const;

    /// The first sale, in calendar order, that runs at `now` and passes `accepts`; failing that, with
    /// `includingFuture`, the one of them that starts soonest after. None when there is neither.
    const CatalogueSale* Search(DateTime now, const Filter& accepts, bool includingFuture) const;

    /// The sale to work on at `now`: `current` while it runs; else the one that the save names, when `keepsSaved`
    /// and it runs; else what Search finds.
    const CatalogueSale* ChooseCurrent(const CatalogueSale* current, std::string_view savedID, DateTime now,
        const Filter& keepsSaved, const Filter& accepts, bool includingFuture) const;

    /// The template of a sale: the one that it saved, else the configured one, else the habit segment's (1 to 5),
    /// else "0". Only ids of this calendar are chosen, but for the last.
    std::string ChooseTemplate(const std::string& saved, int configured) const;

    /// "ddMMyyyy" of a sale's start: its id in the analytics of its purchases and rewards.
    static std::string AnalyticsDate(DateTime start) { return start.ToString("ddMMyyyy"); }

private:
    void ReadSales(const Json& sales);
    void ReadTemplates(const Json& templates);

    std::vector<CatalogueSale> m_sales;
    std::vector<SaleTemplate> m_templates;
};

} // namespace rummage
