// Finds the string, sound, music and effect ids that are written out in the code and the templates, and the window and
// string ids that built-in data hands to the code, so that one on a path that no test takes is still known to exist.
// Ids that the code puts together at run time are checked wherever a test passes: a string, sound or effect that is
// not listed logs an error, which fails the test.
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/effects/VisualEffectManager.h"
#include "base/JSONUtils.h"
#include "engine/core/Assets.h"
#include "engine/values/Strings.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

namespace fs = std::filesystem;

using ContentIdsTest = EngineTest;

struct Use {
    std::string_view extension;
    std::string_view before;
    const Json& list;
};

fs::path ProjectFolder()
{
    fs::path project = fs::canonical(Assets::Locate("Sounds/Voices.sound").front());
    while (!fs::exists(project / "CMakePresets.json") && project.has_relative_path())
        project = project.parent_path();
    return project;
}

/// Every member of that name, at any depth.
void CollectMembers(const Json& value, std::string_view name, std::vector<std::string>& found)
{
    for (const auto& [key, member] : value.members()) {
        if (key == name && member.isString())
            found.push_back(member.asString());
        CollectMembers(member, name, found);
    }
    for (const Json& element : value.items())
        CollectMembers(element, name, found);
}

/// The ids between `before` and the next quote, leaving out comments and ids that are put together at run time.
std::vector<std::string> IdsAfter(std::string_view before, const std::string& line)
{
    std::vector<std::string> ids;
    for (size_t at = line.find(before); at < line.find("//"); at = line.find(before, at)) {
        at += before.size();
        const size_t end = line.find('"', at);
        const std::string id = line.substr(at, end - at);
        if (!id.empty() && !Contains(id, "{") && line.compare(end + 1, 2, " +") != 0)
            ids.push_back(id);
    }
    return ids;
}

TEST_F(ContentIdsTest, EveryIdThatIsWrittenOutIsListed)
{
    const Json strings = JSONUtils::LoadResource("JSON/Strings/English.json");
    const Json sounds = JSONUtils::LoadResource(SoundEffectManager::PATH)["effects"];
    const Json tracks = JSONUtils::LoadResource(MusicManager::PATH)["tracks"];
    const Json effects = JSONUtils::LoadResource(VisualEffectManager::PATH)["effects"];
    const Use uses[] = {{".cpp", "StringManager::GetString(\"", strings}, {".cpp", "FormatString(\"", strings},
        {".cpp", "setStringID(\"", strings}, {".cpp", "SoundEffectManager::Play(\"", sounds},
        {".cpp", "MusicManager::CrossFade(\"", tracks}, {".cpp", "VisualEffectManager::Play(\"", effects},
        {".xml", " string=\"", strings}, {".xml", " sound=\"", sounds}, {".xml", "\"sound:", sounds}};

    const fs::path project = ProjectFolder();
    int found = 0;
    for (const char* folder : {"src", "assets"}) {
        for (const fs::path& path : fs::recursive_directory_iterator(project / folder)) {
            const std::string extension = path.extension();
            if (extension != ".cpp" && extension != ".xml")
                continue;
            // In a clip, "string" is the text of an event.
            const bool isClip = Contains(path.string(), "/Clips/");
            for (const std::string& line : Split(Assets::ReadAt(path).value(), '\n')) {
                for (const Use& use : uses) {
                    if (use.extension != extension || (isClip && &use.list == &strings))
                        continue;
                    for (const std::string& id : IdsAfter(use.before, line)) {
                        EXPECT_TRUE(use.list.Has(id)) << id << " in " << path;
                        ++found;
                    }
                }
            }
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(ContentIdsTest, EveryIdThatBuiltInDataNamesIsListed)
{
    const Json strings = JSONUtils::LoadResource("JSON/Strings/English.json");
    const Json popups = JSONUtils::LoadResource("JSON/UI/Popups.json")["popups"];
    const std::pair<std::string_view, const Json&> members[]
        = {{"generalStorePopup", popups}, {"storePopupName", popups}, {"generalStorePopupObjectiveStringId", strings},
            {"storePopupTitleString", strings}};

    int found = 0;
    for (const fs::path& path : fs::recursive_directory_iterator(ProjectFolder() / "assets")) {
        if (path.extension() != ".json")
            continue;
        const Json document = Json::Parse(Assets::ReadAt(path).value());
        for (const auto& [name, list] : members) {
            std::vector<std::string> ids;
            CollectMembers(document, name, ids);
            for (const std::string& id : ids) {
                EXPECT_TRUE(list.Has(id)) << name << " " << id << " in " << path;
                ++found;
            }
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace
} // namespace rummage
