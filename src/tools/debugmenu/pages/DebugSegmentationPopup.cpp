/*
 * Shows the player's segments as groups of options and lets them be changed. The groups read the
 * stored fields of the profile directly but write through SegmentationManager, so a change passes
 * through the manager's own setters. They are collected in m_segmentToggleGroups, which Update
 * goes through to keep the selections in step with the profile. The values received from the
 * server come last and can only be read.
 */
#include "tools/debugmenu/pages/DebugSegmentationPopup.h"

#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileSegmentation.h"
#include "segmentation/SegmentationManager.h"
#include "tools/debugmenu/controls/DebugButtonControl.h"
#include "tools/debugmenu/controls/DebugHeaderControl.h"
#include "tools/debugmenu/controls/DebugLabelControl.h"
#include "tools/debugmenu/controls/DebugSpacerControl.h"
#include "tools/debugmenu/controls/DebugToggleGroupControl.h"
#include "tools/debugmenu/controls/DebugToggleSwitchControl.h"
#include "tools/debugmenu/controls/DebugValueControl.h"

namespace rummage {
namespace {

ProfileSegmentation& Saved()
{
    return Profile::instance().segmentation();
}

/// A header and the options of one segment: its stored value, set through `set`.
template <NamedEnum Segment, class Set>
DebugToggleGroupControl& SegmentRow(Object& parent, const std::string& header, Segment& stored, Set set,
    std::string (*label)(std::string_view) = DebugChoiceControl::TitleCaseWords)
{
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, header);
    // The lambda holds a reference to the stored field, so the field must outlive the row, while
    // the setter is copied. The casts are needed because the group works on plain ints.
    return DebugToggleGroupControl::Create(
        parent, DebugChoiceControl::EnumChoices<Segment>(label), [&stored] { return static_cast<int>(stored); },
        [set](int value) { set(static_cast<Segment>(value)); }, true, true);
}

} // namespace

std::set<std::string> DebugSegmentationPopup::keywords() const
{
    return {"skill segment", "source segment", "habit segment", "prediction", "engagement", "random group identifier",
        "cpi", "cpe", "cpb", "pay", "org", "roi", "net", "tor"};
}

void DebugSegmentationPopup::Update()
{
    // A stored segment can change without a tap on its group, as through the Reset button, so the
    // groups are refreshed here to follow it.
    for (const Ref<DebugToggleGroupControl>& group : m_segmentToggleGroups) {
        if (group)
            group->Refresh();
    }
}

void DebugSegmentationPopup::CreateControls(Object& parent)
{
    using Manager = SegmentationManager;
    ProfileSegmentation& saved = Saved();
    DebugButtonControl::Create(parent, "Reset", Manager::Reset, true, true);
    // Assigning the list drops the groups of an earlier build. A braced list is evaluated from
    // left to right, so the source row is created above the skill row.
    m_segmentToggleGroups = {SegmentRow(parent, "Source Segment", saved.sourceSegment, Manager::SetSourceSegment,
                                 DebugChoiceControl::CapitalsOrTitleCase),
        SegmentRow(parent, "Skill Segment", saved.skillSegment,
            [](SkillSegment segment) { Manager::SetSkillSegment(segment, true); })};
    DebugSpacerControl::Create(parent);
    // This switch writes the profile field directly, and it is not among the groups that Update
    // refreshes.
    DebugToggleSwitchControl::Create(
        parent, "Override Skill Segment", [] { return Saved().overrideSkillSegment; },
        [](bool isOn) { Saved().overrideSkillSegment = isOn; }, true, true);
    m_segmentToggleGroups.emplace_back(
        SegmentRow(parent, "Habit Segment", saved.habitSegment, Manager::SetHabitSegment));
    m_segmentToggleGroups.emplace_back(
        SegmentRow(parent, "Engagement Segment", saved.engagementSegment, Manager::SetEngagementSegment));
    m_segmentToggleGroups.emplace_back(
        SegmentRow(parent, "User Prediction Payer", saved.predictionPayer, Manager::SetPredictionPayer));
    DebugSpacerControl::Create(parent);
    // Entered values stay within 1 and MAX_RANDOM_GROUP_ID. The reset stores 0, which lies below
    // that range, and must do so before asking for a new id, since the other order would wipe the
    // id just made.
    DebugValueControl::Create(parent, "Random Group Identifier", [] { return Saved().randomGroupIdentifier; },
        Manager::SetRandomGroupIdentifier,
        {.resetValue =
                [] {
                    Saved().randomGroupIdentifier = 0;
                    Manager::TryGenerateRandomGroupID();
                },
            .minValue = 1,
            .maxValue = Manager::MAX_RANDOM_GROUP_ID,
            .isTop = true,
            .isBottom = true});
    CreateServerRows(parent);
}

void DebugSegmentationPopup::CreateServerRows(Object& parent)
{
    const ProfileServer& server = Profile::instance().server();
    // The pairs hold references to the profile's strings, so nothing is copied into the table,
    // which is needed only while the rows are made.
    const std::pair<const char*, const std::string&> values[]
        = {{"User Local Habit Segment", server.userLocalHabitSegment},
            {"User Local Max Habit Segment", server.userLocalMaxHabitSegment},
            {"User Local Spend Segment", server.userLocalSpendSegment},
            {"User Local Vip Segment", server.userLocalVipSegment},
            {"User Local Engagement Segment", server.userLocalEngagementSegment},
            {"User Local Prediction Payer", server.userLocalPredictionPayer}};
    DebugSpacerControl::Create(parent);
    DebugHeaderControl::Create(parent, "Habit Values From Server");
    for (size_t i = 0; i < std::size(values); ++i) {
        // Gaps are put between the cards only: the first follows the header directly and nothing
        // trails the last.
        if (i > 0)
            DebugSpacerControl::Create(parent);
        DebugLabelControl::Create(parent, values[i].first, {.style = DebugLabelControl::Style::CAPTION, .isTop = true});
        // The text is handed over as it stands while the page is built, and Update does not touch
        // these labels, so a later answer from the server needs the page built again to appear.
        DebugLabelControl::Create(parent, values[i].second, {.isBottom = true});
    }
}

} // namespace rummage
