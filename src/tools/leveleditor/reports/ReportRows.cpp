/*
 * Gives the reports a common order of levels, common names and a common way to write their files,
 * so that their rows and file names agree.
 */
#include "tools/leveleditor/reports/ReportRows.h"

#include "engine/values/DateTime.h"
#include "engine/values/Strings.h"
#include "level/data/LevelManager.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"

namespace rummage::ReportRows {

void ForEachLevel(const std::function<void(int, LevelDifficulty, const LevelProperties&)>& row)
{
    const LevelManager& levels = LevelManager::instance();
    for (int index = 0; index < levels.count(); ++index) {
        for (const LevelDifficulty difficulty : DIFFICULTIES) {
            // A variant that yields no document is skipped, but numbers come from the index, so
            // the later levels keep theirs.
            if (const auto level = levels.GetProperties(index, difficulty, true))
                row(index + 1, difficulty, *level);
        }
    }
}

std::string NameOf(LevelDifficulty difficulty)
{
    return ToLower(EnumName(difficulty));
}

std::string Stamp()
{
    return DateTime::Now().ToString("yyyyMMddHHmmss");
}

bool Write(const std::string& name, const std::string& text)
{
    return LevelEditorFolder::Write(name, text);
}

} // namespace rummage::ReportRows
