// Finds the string, sound, music and effect ids that are written out in the code and the templates, so that one on a
// path that no test takes is still known to exist.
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

    fs::path project = fs::canonical(Assets::Locate("Sounds/Voices.sound").front());
    while (!fs::exists(project / "CMakePresets.json") && project.has_relative_path())
        project = project.parent_path();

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

} // namespace
} // namespace rummage
