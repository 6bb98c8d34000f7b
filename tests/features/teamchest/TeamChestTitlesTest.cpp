// Every mission that the chest can draw is titled at the card's full size in every language: a title that had to
// shrink would stand out beside its neighbours on the chest's screen.
#include "app/strings/StringManager.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "features/teamchest/MissionsManager.h"
#include "features/teamchest/TeamChestFeature.h"
#include "features/teamchest/TeamChestMissionKinds.h"
#include "features/teams/TeamChatKinds.h"
#include "tests/features/FeatureFixture.h"

#include <algorithm>

namespace rummage {
namespace {

class TeamChestTitlesTest : public FeatureFixture {
protected:
    void InstallFeatures() override
    {
        TeamChatKinds::AddAll();
        InstallTeamChest(scene());
    }
};

TEST_F(TeamChestTitlesTest, EveryMissionOfThePoolIsTitledAtTheCardsFullSizeInEveryLanguage)
{
    AddAsset("Templates/OneMissionCard.xml", "<TeamChestMissionCard/>");
    Text& title = *Templates::Instantiate("OneMissionCard", root())->Find("TitleText")->Get<Text>();
    Step();

    // Each mission of the shipped pool, and each kind with an amount of one, which has a title of its own.
    const auto kinds = TeamChestMissionKinds::All();
    std::vector<Mission> missions = MissionsManager::instance().pool();
    for (const MissionsDetailsBase& kind : kinds)
        missions.push_back({.type = std::string(kind.type), .amount = 1, .conditionAmount = 1});
    ASSERT_GT(missions.size(), kinds.size());
    for (const char* language : {"en", "es"}) {
        ASSERT_TRUE(StringManager::instance().LoadLanguage(language));
        for (const Mission& mission : missions) {
            const auto kind = std::ranges::find(kinds, mission.type, &MissionsDetailsBase::type);
            ASSERT_NE(kind, kinds.end()) << mission.type;
            title.setText(kind->GetTitleText(mission));
            EXPECT_EQ(title.fittedFontSize(), title.fontSize()) << language << ": " << title.text();
        }
    }
}

} // namespace
} // namespace rummage
