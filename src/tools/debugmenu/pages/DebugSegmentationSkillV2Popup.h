// "Segmentation Skill V2": what the dynamic skill groups measure. The counters since the last purchase, the averages,
// and one card for each kept record of a level or an attempt, whose pace and attempts can be changed; a button fills
// the records with random ones.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugSegmentationSkillV2Popup : public DebugPopupBase {
public:
    std::string title() const override { return "Segmentation Skill V2"; }
    std::set<std::string> keywords() const override { return {"segmentation", "skill"}; }

    /// The average attempts a level, as the list of the current mode gives them; "0" without records.
    static std::string AverageAttempts();
    /// The pace a level over the average attempts, with three decimals.
    static std::string Ratio();

protected:
    void CreateControls(Object& parent) override;

private:
    /// Whether the records kept are attempts rather than levels.
    static bool isAttemptsMode();

    void CreateLevelsDataList(Object& parent);
    void CreateAttemptsDataList(Object& parent);
    void ResetLevelsData();

    std::vector<Ref<Object>> m_levels;
    std::vector<Ref<Object>> m_attempts;
    std::vector<Ref<Object>> m_itemsPerSec;
    std::vector<Ref<Object>> m_spacers;
};

} // namespace rummage
