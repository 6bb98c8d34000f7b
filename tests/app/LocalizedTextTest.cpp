/*
 * Checks that labels show the string of the current language, keep to a width limit, and follow
 * the choice made in the language popup. The fixture puts small string files in place before the
 * app is installed, and each helper loads the strings before it builds labels or opens the popup.
 * Tests then switch the language directly or by a tap, and read the texts back from the scene.
 */
#include "app/AppModule.h"
#include "app/strings/LocalizationMultipleWrapper.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "app/strings/TextWidthLimit.h"
#include "app/windows/PopupManager.h"
#include "base/EventSink.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

class LocalizedTextTest : public EngineTest {
protected:
    LocalizedTextTest()
    {
        AddAsset("JSON/Strings/English.json", R"({"testDog": "Dog", "testFind": "Find [three] [toys]"})");
        AddAsset("JSON/Strings/Spanish.json", R"({"testDog": "Perro", "testFind": "Busca [tres]"})");
        InstallApp(scene());
    }

    Object& Make(const std::string& element)
    {
        strings().Init();
        AddAsset("Templates/Labels.xml", element);
        return *Templates::Instantiate("Labels", root());
    }

    // Shows the popup and lets a second pass, so that its opening is over before a test measures
    // or taps it.
    Popup& OpenLanguagePopup()
    {
        strings().Init();
        auto& popups = PopupManager::instance();
        popups.Init();
        popups.Show("languageSelection");
        RunFor(1);
        return *Ref(popups.GetCurrentPopup());
    }

    StringManager& strings() { return StringManager::instance(); }
    std::string textOf(const char* name) { return Ref(root().Find(name))->Get<Text>()->text(); }
};

TEST_F(LocalizedTextTest, LabelsFollowTheLanguageAndHiddenOnesCatchUp)
{
    // The labels differ in how they get their string: by id, by a text that matches a known
    // string, and by an id whose string has marked words. The second is hidden during the switch.
    Object& labels = Make(R"(<Object with="TextGroup">
        <Text name="ById" string="testDog"/>
        <Text name="ByText" with="TextLocalization" text="testDog" active="false"/>
        <Text name="Marked" string="testFind" highlightColor="#FF0010"/></Object>)");
    EXPECT_EQ(textOf("ById"), "Dog");
    // Each bracketed word gets its own colour tag, with the colour in small letters.
    EXPECT_EQ(textOf("Marked"), "Find <color=#ff0010>three</color> <color=#ff0010>toys</color>");

    strings().LoadLanguage("es");
    EXPECT_EQ(textOf("ById"), "Perro");
    EXPECT_EQ(textOf("Marked"), "Busca <color=#ff0010>tres</color>");
    labels.Find("ByText")->setActive(true);
    EXPECT_EQ(textOf("ByText"), "Perro");

    labels.Get<TextGroup>()->setText("7");
    LocalizationMultipleWrapper both;
    both.Init({"ById", "Absent", "Marked"}, labels);
    both.SetLocalizationStringId("testDog");
    // The group had set all three labels to "7". The wrapper changes just the two it was given by
    // name and passes over "Absent" without an error.
    EXPECT_EQ(textOf("ById") + textOf("ByText") + textOf("Marked"), "Perro7Perro");

    ExpectedErrors errors;
    both.SetLocalizationStringId("absent");
    // An unknown id is logged and leaves the old text standing.
    EXPECT_EQ(textOf("ById"), "Perro");
    EXPECT_TRUE(errors.Contain("absent"));
}

TEST_F(LocalizedTextTest, ATextTooWideIsCutBetweenCharacters)
{
    Object& object = Make(R"(<Text text="ñandú ñandú" maxTextWidth="900"/>)");
    Text& label = *object.Get<Text>();
    Step();
    EXPECT_EQ(label.text(), "ñandú ñandú");

    // There is room for the first word, the ellipsis and one unit more. The space after the word
    // is dropped, and "ñ" and "ú" take several bytes each in UTF-8, so the cut must not fall
    // inside one.
    object.Get<TextWidthLimit>()->setMaxWidth(label.WidthOf("ñandú") + label.WidthOf("…") + 1);
    EXPECT_EQ(label.text(), "ñandú…");
    label.setText("ñandúes corriendo");
    // A new text is cut by the next frame, while a new limit applied at once above.
    Step();
    EXPECT_EQ(label.text(), "ñandú…");
    object.Get<TextWidthLimit>()->setMaxWidth(1);
    // Not even the ellipsis fits, so nothing is shown.
    EXPECT_EQ(label.text(), "");
}

TEST_F(LocalizedTextTest, ATapInTheLanguagePopupSwitchesReportsAndSaves)
{
    std::string reported;
    Popup& popup = OpenLanguagePopup();
    EventSink::OnEvent.Subscribe(
        popup, [&](const std::string& name, const Json& json) { reported += name + json.Dump(); });
    EXPECT_TRUE(popup.Bind("en/SelectedButton")->isActive());

    // Gives a point where a tap really lands on the button; value() throws if there is none.
    const Vec2 point = Input::ReachablePoint(*popup.Bind("es/UnselectedButton")).value();
    Input::FingerDown(point);
    Input::FingerUp(point);
    Step(3);
    EXPECT_EQ(popup.Bind<Text>("Title")->text(), "Idioma");
    EXPECT_TRUE(popup.Bind("es/SelectedButton")->isActive());
    EXPECT_FALSE(popup.Bind("en/SelectedButton")->isActive());
    // Reports are appended to one string, so a second one would fail this too.
    EXPECT_EQ(reported, R"(options{"option":"language","action":"es"})");

    Input::PressKey(Input::Key::BACK);
    Step(2);
    EXPECT_FALSE(PopupManager::instance().showing());
    // The profile is loaded afresh after a restart, so the language must have come from storage.
    Restart();
    Profile::Load();
    EXPECT_EQ(Profile::instance().settings().general.language, "es");
}

TEST_F(LocalizedTextTest, TheLanguagePopupScrollsToTheSavedLanguageOnlyAtFirst)
{
    AddAsset("JSON/Strings/Strings.json", R"({"languages": [{"id": "a"},
        {"id": "b", "files": ["JSON/Strings/English.json"]}, {"id": "c"}, {"id": "d"}]})");
    Profile::instance().settings().general.language = "b";
    Popup& popup = OpenLanguagePopup();
    const auto list = popup.Bind<ScrollView>("Scroll View");
    // The distance from the top of the view down to the top of row "b": a small positive gap means
    // the list has scrolled it to the top.
    const float gap = list->viewport().worldRect().max.y - popup.Bind<RectTransform>("b")->worldRect().max.y;
    EXPECT_TRUE(gap >= 0 && gap < 40) << gap;

    list->setOffset({0, 5});
    popup.Close(true);
    PopupManager::instance().Show("languageSelection");
    RunFor(1);
    // The second opening keeps the offset set by hand, where scrolling to "b" again would have
    // moved it.
    EXPECT_NEAR(list->offset().y, 5, 0.1f);
}

} // namespace
} // namespace rummage
