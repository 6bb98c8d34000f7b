/*
 * Rebuilds the issue list on each showing from the issues passed in, one row apiece, with no click
 * callback, so the list is for reading only.
 */
#include "tools/leveleditor/popups/levels/LevelEditorErrorsPopup.h"

#include "engine/ui/controls/ScrollView.h"
#include "tools/leveleditor/popups/levels/LevelEditorValidatorIssue.h"

namespace rummage {

void LevelEditorErrorsPopup::OnShow(const Params& params)
{
    Object& list = Bind<ScrollView>("IssueList")->content().object();
    list.DestroyChildren();
    for (const LevelEditorIssue& issue : params.Get<std::vector<LevelEditorIssue>>("errors"))
        LevelEditorValidatorIssue::Create(list, issue);
}

} // namespace rummage
