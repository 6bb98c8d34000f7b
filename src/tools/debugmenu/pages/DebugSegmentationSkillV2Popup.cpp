/*
 * Builds a page around one choice: `isAttemptsMode()` reads the config and decides whether the
 * kept records are levels or attempts, and the averages, the button text and the cards all follow
 * it. The records live in the profile's segmentation data, and `SkillModel` does the averaging
 * over them for the ratio. Cards reach their record through the list and an index, and the page
 * keeps the cards in member vectors. The generate button must therefore replace the records,
 * destroy the old cards, build new ones and refresh, in that order.
 */
#include "tools/debugmenu/pages/DebugSegmentationSkillV2Popup.h"

#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSegmentation.h"
#include "segmentation/SkillModel.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugDateTimeControl.h"
#include "tools/debugmenu/controls/DebugFloatSliderControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugIntSliderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr DebugIntSliderControl::Range ATTEMPTS_RANGE{1, 200, 1};
constexpr DebugFloatSliderControl::Range ITEMS_PER_SECOND_RANGE{0, 10};

ProfileSegmentation& Saved()
{
    return Profile::instance().segmentation();
}

// Reads one number under `segmentation.skill.phase2.`; a missing key gives 0, which for
// `trackLevelsOrAttempts` means levels mode.
int Phase2(std::string_view key)
{
    return Config::instance().GetValue<int>(fmt::format("segmentation.skill.phase2.{}", key), 0);
}

// Saved levels count from 0 and testers see them from 1, so level 0 gives "Level: 1".
std::string LevelText(int level)
{
    return fmt::format("Level: {0}", level + 1);
}

/// Writes a changed record back and saves.
template <class Record, class T>
auto WriteBack(std::vector<Record>& records, size_t index, T Record::*field)
{
    // Holds the list and an index instead of a reference to the record, because refilling the
    // vector may move or drop its elements. A change for an index past the end is ignored and
    // saves nothing. The list itself must outlive the slider.
    return [&records, index, field](T value) {
        if (index < records.size()) {
            records[index].*field = value;
            Profile::Save();
        }
    };
}

// The reading side of `WriteBack`, with the same bounds check: a slider whose record is gone shows
// `T{}`, which is 0 for the numbers used here.
template <class Record, class T>
auto ReadBack(const std::vector<Record>& records, size_t index, T Record::*field)
{
    return [&records, index, field] { return index < records.size() ? records[index].*field : T{}; };
}

} // namespace

bool DebugSegmentationSkillV2Popup::isAttemptsMode()
{
    return Phase2("trackLevelsOrAttempts") != 0;
}

std::string DebugSegmentationSkillV2Popup::AverageAttempts()
{
    // Attempt records are first converted to level records, so the same sum works in both modes.
    const std::vector<Phase2LevelData> levels
        = isAttemptsMode() ? SkillModel::attemptsDataConvertedToLevelsData() : Saved().skillPhase2LevelsData;
    // Without this return the division below would be 0 by 0.
    if (levels.empty())
        return "0";
    // Summed as a double to keep the fraction: two levels with 1 and 2 attempts give 3 / 2, shown
    // as "1.5". The result is not rounded.
    double attempts = 0;
    for (const Phase2LevelData& level : levels)
        attempts += level.attempts;
    return fmt::format("{}", attempts / static_cast<double>(levels.size()));
}

std::string DebugSegmentationSkillV2Popup::Ratio()
{
    // Both averages must come from the same mode, so each is chosen by the same test.
    const float attempts = isAttemptsMode() ? SkillModel::skillPhase2AvgAttemptsByAttemps()
                                            : static_cast<float>(SkillModel::skillPhase2AvgAttemptsByLevels());
    const float pace = isAttemptsMode() ? SkillModel::skillPhase2AvgItemsPerSecondByAttempts()
                                        : SkillModel::skillPhase2AvgItemsPerSecondByLevels();
    // A pace of 1.5 with 2 attempts on average gives "0.750"; zero attempts give "0.000" instead
    // of a division by zero.
    return fmt::format("{:.3f}", attempts == 0 ? 0.f : pace / attempts);
}

void DebugSegmentationSkillV2Popup::CreateControls(Object& parent)
{
    DebugLabelControl::Create(
        parent, "Since last purchase:", {.style = DebugLabelControl::Style::CAPTION, .isTop = true});
    DebugValueControl::Create(
        parent, "Unique Days played", [] { return Saved().playedUniqueDaysCountSinceLastPurchase; },
        [](int days) { Saved().playedUniqueDaysCountSinceLastPurchase = days; });
    DebugValueControl::Create(
        parent, "Total levels won", [] { return Saved().totalLevelsAmountSinceLastPurchase; },
        [](int levels) { Saved().totalLevelsAmountSinceLastPurchase = levels; });
    DebugDateTimeControl::Create(
        parent, "Last played Date", [] { return Saved().lastGameplayDateSinceLastPurchase; },
        [](DateTime date) { Saved().lastGameplayDateSinceLastPurchase = date; }, {.isBottom = true});
    DebugSpacerControl::Create(parent);

    // The text is worked out once, when the page is built, so it keeps the count that the config
    // gave at that moment.
    const std::string generate = isAttemptsMode()
        ? fmt::format("Generate {0} attempts data", Phase2("trackLastXAttempts"))
        : fmt::format("Generate {0} levels data", Phase2("trackLastXLevels"));
    DebugButtonControl::Create(
        parent, generate,
        [this] {
            // The records are replaced before the cards are rebuilt, since the number of cards and
            // their level labels are taken from the list during the build. `Refresh` comes last,
            // for the average and ratio labels above, which depend on the new records too.
            SkillModel::GenerateRandomSkillPhase2Data();
            ResetLevelsData();
            Object& content = *m_contentContainer;
            isAttemptsMode() ? CreateAttemptsDataList(content) : CreateLevelsDataList(content);
            Refresh();
        },
        true, true);
    DebugSpacerControl::Create(parent);
    // The functions are handed over uncalled, so the labels can ask for the value again after the
    // records change.
    DebugLabelControl::Create(parent, "Avg. Attempts", AverageAttempts, true);
    DebugLabelControl::Create(parent, "Ratio", Ratio, false, true);
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, isAttemptsMode() ? "Attempts Data" : "Levels Data");
    // The list stays last on the page, so that cards added later by the generate button still
    // belong under this header.
    isAttemptsMode() ? CreateAttemptsDataList(parent) : CreateLevelsDataList(parent);
}

void DebugSegmentationSkillV2Popup::CreateLevelsDataList(Object& parent)
{
    auto& records = Saved().skillPhase2LevelsData;
    for (size_t i = 0; i < records.size(); ++i) {
        // The level is read once for the label, while the sliders below go back to the record by
        // index for each read and write.
        m_levels.emplace_back(DebugLabelControl::Create(parent, LevelText(records[i].level), {.isTop = true}).object());
        m_attempts.emplace_back(
            DebugIntSliderControl::Create(parent, "Attempts", ReadBack(records, i, &Phase2LevelData::attempts),
                WriteBack(records, i, &Phase2LevelData::attempts), ATTEMPTS_RANGE)
                .object());
        m_itemsPerSec.emplace_back(
            DebugFloatSliderControl::Create(parent, "Items/Sec", ReadBack(records, i, &Phase2LevelData::itemsPerSecond),
                WriteBack(records, i, &Phase2LevelData::itemsPerSecond), ITEMS_PER_SECOND_RANGE, false, true)
                .object());
        m_spacers.emplace_back(DebugSpacerControl::Create(parent));
    }
}

// A record here stands for a single attempt, so its card has no attempts slider and `m_attempts`
// stays empty in this mode.
void DebugSegmentationSkillV2Popup::CreateAttemptsDataList(Object& parent)
{
    auto& records = Saved().skillPhase2AttemptsData;
    for (size_t i = 0; i < records.size(); ++i) {
        m_levels.emplace_back(DebugLabelControl::Create(parent, LevelText(records[i].level), {.isTop = true}).object());
        m_itemsPerSec.emplace_back(DebugFloatSliderControl::Create(parent, "Items/Sec",
            ReadBack(records, i, &Phase2AttemptData::itemsPerSecond),
            WriteBack(records, i, &Phase2AttemptData::itemsPerSecond), ITEMS_PER_SECOND_RANGE, false, true)
                                       .object());
        m_spacers.emplace_back(DebugSpacerControl::Create(parent));
    }
}

void DebugSegmentationSkillV2Popup::ResetLevelsData()
{
    // Covers the row lists of both modes; one that was never filled is simply passed over. The
    // lists are cleared after the objects are destroyed, so the next build starts from empty ones.
    for (auto* rows : {&m_levels, &m_attempts, &m_itemsPerSec, &m_spacers}) {
        for (const Ref<Object>& row : *rows) {
            if (row)
                row->Destroy();
        }
        rows->clear();
    }
}

} // namespace rummage
