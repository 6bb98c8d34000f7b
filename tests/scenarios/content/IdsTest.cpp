// The windows, templates, pictures, clips and reward tables that code and data name all exist, also on paths
// that no other test takes. tests/app/ContentIdsTest.cpp does the same for strings, sounds and effects, and
// tests/level for items.
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/ClipSet.h"
#include "engine/core/Assets.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/values/Strings.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

#include <regex>

namespace rummage {
namespace {

namespace fs = std::filesystem;

/// "Clips/Home/Chest.xml" is the name "Home/Chest" of the folder "Clips/".
std::vector<std::string> NamesIn(std::string_view folder)
{
    std::vector<std::string> names;
    for (const std::string& file : Assets::List(folder))
        names.push_back(fs::path(file.substr(folder.size())).replace_extension());
    return names;
}

class EveryId : public testing::Test {
protected:
    EveryId() { game.Home(); }

    /// Checks what the pattern's group captures in the project's files of that extension. Only lines that hold `hint`
    /// are searched, since regular expressions are slow.
    void ExpectAll(std::string_view extension, std::string_view hint, const char* pattern,
        const std::function<bool(const std::string&)>& exists)
    {
        fs::path project = fs::canonical(Assets::Locate("JSON/Items.json").front());
        while (!fs::exists(project / "CMakePresets.json") && project.has_relative_path())
            project = project.parent_path();

        const std::regex use(pattern);
        std::map<std::string, fs::path> ids;
        for (const fs::path& path :
            fs::recursive_directory_iterator(project / (extension == ".cpp" ? "src" : "assets"))) {
            if (path.extension() != extension)
                continue;
            // A call's first argument may begin the next line.
            for (const std::string& line : Split(Replace(Assets::ReadAt(path).value(), "(\n", "("), '\n')) {
                if (line.find(hint) >= line.find("//"))
                    continue;
                for (std::sregex_iterator match(line.begin(), line.end(), use), end; match != end; ++match)
                    ids.emplace((*match)[1], path);
            }
        }
        EXPECT_FALSE(ids.empty()) << "nothing matches " << pattern;
        for (const auto& [id, path] : ids)
            EXPECT_TRUE(exists(id)) << id << " in " << path;
    }

    Driver game{{.profile = PlayerAtLevel(45)}};
};

auto IsListedIn(const WindowStack& stack)
{
    return [names = stack.listedNames()](const std::string& id) { return std::ranges::count(names, id) > 0; };
}

TEST_F(EveryId, OfAWindowIsListed)
{
    const auto isPopup = IsListedIn(PopupManager::instance().stack());
    const auto isScreen = IsListedIn(ScreenManager::instance().stack());
    ExpectAll(".cpp", ".Show(", R"re((?:PopupManager::instance\(\)|[pP]opups)\.Show\( *"(\w+)")re", isPopup);
    ExpectAll(".cpp", "Popup", R"re(\.\w+Popup = "(\w+)")re", isPopup);
    ExpectAll(".cpp", "Screen", R"re((?:SetScreen\(|\.screen = ) *"(\w+)")re", isScreen);
}

TEST_F(EveryId, OfATemplateExistsAndItsOwnPicturesClipsAndChildrenToo)
{
    ExpectAll(".cpp", "Instantiate", R"re(Instantiate(?:<\w+>)?\( *"([\w/]+)",)re", Templates::Exists);

    // Whatever one of them lacks is a logged error.
    Object& shelf = Scene::instance().root().AddChild("Shelf");
    shelf.setActive(false);
    for (const std::string& name : NamesIn("Templates/")) {
        // These two hold the managers that are running.
        if (name == "Windows" || name == "StoreOverlays")
            continue;
        EXPECT_TRUE(Templates::Instantiate(name, shelf)) << name;
    }
}

TEST_F(EveryId, OfAPictureExists)
{
    std::set<std::string> folders;
    for (const std::string& name : NamesIn("Pictures/")) {
        if (Contains(name, "/"))
            folders.insert(name.substr(0, name.find('/')));
    }
    std::string starts = "emoji:|model:|item:";
    for (const std::string& folder : folders)
        starts += "|" + folder + "/";
    // Stems, and what ends in "/" or holds a placeholder, are completed later. Templates have folders of the same
    // names.
    const std::string picture = "\"((?:" + starts + R"re()[^"{$ ]*[^"{$ /])"(?! \+))re";
    const std::set<std::string> stems = {"TutorialAvatars/TutorialAvatar", "Tournaments/Blue", "Tournaments/Green"};
    const auto exists = [&](const std::string& name) {
        return stems.contains(name) || Pictures::Exists(name) || Templates::Exists(name);
    };
    for (const char* extension : {".cpp", ".json", ".xml"})
        ExpectAll(extension, "\"", picture.c_str(), exists);
}

TEST_F(EveryId, OfAClipIsAStateOfSomeSet)
{
    std::set<std::string> states;
    for (const std::string& name : NamesIn("Clips/")) {
        const ClipSet& set = ClipSet::Load(name);
        for (const Clip& clip : set.clips)
            states.insert({clip.state, clip.name});
    }
    ExpectAll(".cpp", "(\"", R"re((?:->|\.)(?:Play|PlayToEnd|Continue|LengthOf|IsIn|IsPlaying)\("(\w+)"[,)])re",
        [&](const std::string& state) { return states.contains(state); });
}

TEST_F(EveryId, OfARewardTableIsListed)
{
    const auto exists = [](const std::string& id) { return RewardManager::instance().HasTable(id); };
    ExpectAll(".cpp", "GetRewards(", R"re(GetRewards\("(\w+)")re", exists);
    ExpectAll(".cpp", "_TABLE", R"re(_TABLE = "(\w+)")re", exists);
    ExpectAll(".cpp", "Place\"", R"re("(\w+\d\w+Place)")re", exists);
    ExpectAll(".json", "\"reward\"", R"re("reward": "(\w+)")re", exists);
}

} // namespace
} // namespace rummage
