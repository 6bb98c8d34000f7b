/*
 * Validates levels step by step during updates and adds a row for each finding as it turns up.
 * OnShow restarts the scan and the count, OnUpdate advances them until Step reports the end, and a
 * tapped row closes the popup with its level.
 */
#include "tools/leveleditor/popups/levels/LevelEditorValidatorPopup.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "level/data/LevelValidator.h"
#include "tools/leveleditor/popups/levels/LevelEditorValidatorIssue.h"

#include <fmt/core.h>

namespace rummage {

void LevelEditorValidatorPopup::OnBind()
{
    m_list = Bind<ScrollView>("IssueList")->content().object();
    m_scanningContainer = Bind("ScanningContainer");
    m_progressBar = Bind<Graphic>("ScanningContainer/ProgressBar/Fill");
    m_summary = Bind<TextGraphic>("Summary");
}

void LevelEditorValidatorPopup::OnShow(const Params&)
{
    m_list->DestroyChildren();
    m_scan.Restart();
    m_scanning = true;
    m_issueCount = 0;
    m_scanningContainer->setActive(true);
    m_summary->setText("Checking the levels…");
}

void LevelEditorValidatorPopup::OnUpdate()
{
    // Comes before the early return, so the back key works both during the scan and after it.
    ClickOnBackKey();
    if (!m_scanning)
        return;
    m_progressBar->setFillAmount(m_scan.progress());
    m_scanning = m_scan.Step([this](int index, LevelDifficulty difficulty, const LevelProperties& level) {
        const LevelValidator::Options options{.index = index, .difficulty = difficulty};
        for (const ValidationIssue& found : LevelValidator::Validate(level, options).issues) {
            // Only these fields are set; mode and id keep their defaults, and OnIssueClicked
            // passes those on.
            LevelEditorValidatorIssue::Create(*m_list,
                {.severity = found.severity,
                    .description = found.description,
                    .index = index,
                    .difficulty = difficulty},
                {this, &LevelEditorValidatorPopup::OnIssueClicked});
            ++m_issueCount;
        }
    });
    // Reached once per scan, in the update whose step was the last, so the count already includes
    // that step's findings.
    if (!m_scanning) {
        m_scanningContainer->setActive(false);
        m_summary->setText(m_issueCount == 0 ? "Every level is fine" : fmt::format("{} issues", m_issueCount));
    }
}

void LevelEditorValidatorPopup::OnIssueClicked(const LevelEditorIssue& issue)
{
    Close(false, {{"mode", issue.mode}, {"id", issue.id}, {"level", issue.index}, {"difficulty", issue.difficulty}});
}

} // namespace rummage
