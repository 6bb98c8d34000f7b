/*
 * Draws small element trees and reads back pixels to check shapes, layering, pictures, particles
 * and text. Most tests put their elements on a full blue surface, run a frame and probe points
 * that should be red inside a shape and blue outside it. Points are in canvas units from the
 * centre with y upwards. Other tests count how often pictures are made or kept, which covers the
 * atlas, the textures for large pictures and the providers that draw on demand.
 */
#include "engine/graphics/Greyscale.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Video.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Display.h"
#include "engine/ui/pointer/Input.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

const Pixel RED{255, 0, 0, 255};
const Pixel BLUE{0, 0, 255, 255};

class DrawingTest : public EngineTest {
protected:
    /// The elements over a blue screen.
    Object& Show(const std::string& elements)
    {
        // The counter gives each call a template of its own name, so one test can show several
        // trees.
        const std::string name = fmt::format("Shown{}", ++m_count);
        AddAsset("Templates/" + name + ".xml", "<Surface color='#0000FF'>" + elements + "</Surface>");
        Object& shown = *Templates::Instantiate(name, root());
        Step();
        return shown;
    }

    static Pixel At(Vec2 canvasPoint)
    {
        const Size pixel = Display::CanvasToPixel(canvasPoint);
        // Takes a fresh capture of the whole screen for each probe, so a change is seen without an
        // extra step, and a loop over points costs one capture per point.
        return Renderer::CaptureScreen().value().at(pixel.x, pixel.y);
    }

private:
    int m_count = 0;
};

TEST_F(DrawingTest, ShapesMasksAndFillsCoverWhatTheyShould)
{
    // Twice as wide as high, so that fitting and covering a square give different outlines.
    Pictures::Add("red", Bitmap({8, 4}, RED));
    // The probes lie close to each edge. For the rounded surface, (190, 190) is 198 from the
    // corner's centre at (50, 50), beyond the radius of 150. A quarter fill of 400 ends at x =
    // -100, between -110 and -90. The fitted picture is 200 high, so y = 90 is inside and 110
    // outside. In the last case the mirrored scale moves the filled half to the right.
    const struct {
        std::string elements;
        Vec2 inside, outside;
    } cases[]{
        {"<Surface size='400' radius='150' color='#FF0000'/>", {190, 0}, {190, 190}},
        {"<Surface size='400' colors='#00000000' border='40' borderColor='#FF0000'/>", {180, 0}, {140, 0}},
        {"<Mask size='200'><Surface size='400' color='#FF0000'/></Mask>", {90, 90}, {110, 0}},
        {"<Mask size='400' maskRadius='200'><Surface color='#FF0000'/></Mask>", {130, 130}, {160, 160}},
        {"<Surface size='400' color='#FF0000' fillAmount='0.25'/>", {-110, 0}, {-90, 0}},
        {"<Surface size='400' color='#FF0000' fill='top' fillAmount='0.25' rotation='90'/>", {-110, 0}, {-90, 0}},
        {"<Surface size='400' color='#FF0000' fill='clockwise' fillAmount='0.25'/>", {100, 20}, {100, -20}},
        {"<Surface size='400' color='#FF0000' fill='anticlockwise' fillAmount='0.75'/>", {100, -20}, {100, 20}},
        {"<Image size='400' picture='red'/>", {190, 90}, {0, 110}},
        {"<Image size='400' picture='red' scaling='cover'/>", {190, 190}, {210, 0}},
        {"<Image size='400' picture='red' slice='1' fillAmount='0.5' scale='-1 1 1'/>", {10, 190}, {-10, 0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.elements);
        Object& shown = Show(test.elements);
        EXPECT_EQ(At(test.inside), RED);
        EXPECT_EQ(At(test.outside), BLUE);
        shown.Destroy();
    }
}

TEST_F(DrawingTest, OpacityAndGreyscaleReachDownTheTree)
{
    Object& shown = Show("<Object opacity='0.5'><Surface size='100' color='#FF0000'/></Object>"
                         "<Greyscale><Surface size='100' pos='300 0' color='#FF0000'/></Greyscale>");
    // Half red over blue gives about 128 of each.
    EXPECT_NEAR(At({0, 0}).r, 128, 1);
    EXPECT_NEAR(At({0, 0}).b, 128, 1);
    // Red weighs 0.299 in the usual brightness sum, and 0.299 * 255 is about 76.
    EXPECT_EQ(At({300, 0}), Pixel(76, 76, 76, 255));

    shown.GetInChildren<Greyscale>()->setComponentEnabled(false);
    EXPECT_EQ(At({300, 0}), RED);
}

TEST_F(DrawingTest, APressedButtonSinksOntoItsLip)
{
    // The colours are all red and the press does not shrink the button, so the probes see nothing
    // but the outline moving down.
    Show("<Surface with='Button' size='400' pressScale='1' lip='20' colors='#FF0000 #FF0000 #FF0000'/>");
    EXPECT_EQ(At({0, 196}), RED);
    Input::FingerDown({0, 0});
    RunFor(0.2f);
    EXPECT_EQ(At({0, 196}), BLUE);
    // The lower edge stays in place: the face sinks onto the lip and not beyond it.
    EXPECT_EQ(At({0, -196}), RED);
    EXPECT_EQ(At({0, -204}), BLUE);
}

TEST_F(DrawingTest, APortraitMadeInTheMiddleOfAFrameDisturbsNothing)
{
    // The squares stand before and after the portrait in drawing order, so drawing state upset by
    // rendering the model would show in one of them.
    Show("<Surface size='100' pos='-400 0' color='#FF0000'/><Image picture='model:apple' size='300'/>"
         "<Surface size='100' pos='400 0' color='#FF0000'/>");
    const Bitmap first = Renderer::CaptureScreen().value();
    EXPECT_TRUE(first.pixels == Renderer::CaptureScreen().value().pixels);
    EXPECT_NE(At({0, 0}), BLUE);
    EXPECT_EQ(At({-400, 0}), RED);
    EXPECT_EQ(At({400, 0}), RED);
}

TEST_F(DrawingTest, TheWorldLiesBetweenTheLayersOfTheUi)
{
    const struct {
        int sortOrder;
        bool modelIsOverUi, coversModel;
    } cases[]{{-1, false, false}, {0, false, true}, {49, true, false}, {Renderer::POPUP_SORT_ORDER, true, true}};
    for (const auto& test : cases) {
        Object& shown = Show(fmt::format("<Surface color='#FF0000' sortOrder='{}'/><Object model='apple' overUi='{}'/>"
                                         "<Camera position='0 15 0' rotation='90 0 0'/>",
            test.sortOrder, test.modelIsOverUi));
        // The blue backdrop would hide the world, so it is switched off and the red surface stays.
        shown.Get<Surface>()->setComponentEnabled(false);
        EXPECT_EQ(At({0, 0}) == RED, test.coversModel) << test.sortOrder;
        // Far from the model, red must show in each case, which proves that the surface is drawn
        // even where the model covers it.
        EXPECT_EQ(At({500, 900}), RED);
        shown.Destroy();
    }
}

TEST_F(DrawingTest, AnObjectIsCapturedWholeOverNothing)
{
    Object& shown = Show("<Surface name='Card' size='400 200' pos='2000 0' color='#FF0000'/>");
    // The card's 400 by 200 shrink by 5 to 80 by 40, centred in the square picture, so it fills
    // rows 20 to 59. Row 18 is fully transparent, as the blue surface around the card is not
    // captured.
    const Bitmap picture = Renderer::Capture(*shown.Find("Card"), {80, 80}).value();
    EXPECT_EQ(picture.at(1, 21), RED);
    EXPECT_EQ(picture.at(78, 58), RED);
    EXPECT_EQ(picture.at(40, 18).a, 0);
}

TEST_F(DrawingTest, PicturesStillShowWhenTheAtlasOverflows)
{
    Image& image = *Show("<Image size='1000'/>").GetInChildren<Image>();
    for (uint8_t shade = 0; shade < 30; ++shade) {
        // Replaces the picture under the same key each time, so the new shade must show at once,
        // also after the atlas has filled up.
        Pictures::Add("made", Bitmap({512, 512}, {shade, 9, 9, 255}));
        image.setPicture("made");
        ASSERT_EQ(At({0, 0}), Pixel(shade, 9, 9, 255));
    }
}

// Two hundred portraits are far more than the pixels kept for pictures that can be made again, so the first is made
// afresh when it comes back; one drawn frame after frame is made once.
TEST_F(DrawingTest, PicturesThatCanBeMadeAgainAreLetGoAndMadeAgain)
{
    // Static, so that the provider's function can count without capturing anything.
    static int made;
    made = 0;
    Pictures::AddProvider("shade:",
        {[](std::string_view) { return true; },
            [](std::string_view name) {
                ++made;
                // The name arrives without its prefix, or the conversion to a number would fail.
                const auto shade = static_cast<uint8_t>(std::stoi(std::string(name)));
                return Bitmap({256, 256}, {shade, 9, 9, 255});
            }});
    Image& image = *Show("<Image size='1000'/>").GetInChildren<Image>();
    for (int shade = 0; shade < 200; ++shade) {
        image.setPicture(fmt::format("shade:{}", shade));
        Step();
        ASSERT_EQ(At({0, 0}), Pixel(static_cast<uint8_t>(shade), 9, 9, 255));
    }
    ASSERT_EQ(made, 200);
    image.setPicture("shade:0");
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_EQ(At({0, 0}), Pixel(0, 9, 9, 255));
    }
    // One more than 200: the first picture was made again when it came back, and the two frames
    // after that reused it.
    EXPECT_EQ(made, 201);
}

// A picture too large for the atlas has a texture of its own, which goes while the picture is not drawn.
TEST_F(DrawingTest, ALargePictureShowsAgainAfterItsTextureHasGone)
{
    Pictures::Add("large", Bitmap({1024, 1024}, RED));
    Pictures::Add("small", Bitmap({8, 8}, BLUE));
    Image& image = *Show("<Image size='2000'/>").GetInChildren<Image>();
    for (const char* picture : {"large", "small", "large"}) {
        image.setPicture(picture);
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            // Called for the capture it makes; the pixel is not needed. Forty frames of the small
            // picture leave the large one undrawn long enough for its texture to go.
            At({0, 0});
        }
        EXPECT_EQ(At({0, 0}), std::string_view(picture) == "large" ? RED : BLUE) << picture;
    }
}

// Past their budget, the large pictures drawn longest ago give their textures back; the atlas itself stays.
TEST_F(DrawingTest, LargePicturesPastTheirBudgetGoThoseDrawnLongestAgoFirst)
{
    // This test shows no elements and works on the atlas directly, so it opens the video itself
    // first.
    ASSERT_TRUE(Video::OpenOffscreen());
    Atlas& atlas = Atlas::instance();
    const std::vector<std::string> large{"large0", "large1", "large2", "large3"};
    for (const std::string& key : large)
        atlas.Add(key, Bitmap({1500, 1500}, RED));
    atlas.Add("small", Bitmap({8, 8}, BLUE));
    atlas.BeginFrame();
    // Looking a picture up counts as drawing it in this frame, so it is the most recent when the
    // next frame begins and the budget is applied.
    ASSERT_TRUE(atlas.Find("large3"));
    atlas.BeginFrame();

    EXPECT_TRUE(atlas.Find("large3"));
    EXPECT_TRUE(atlas.Find("small"));
    // No further frame begins after these lookups, so counting does not change what is kept.
    const auto kept = std::ranges::count_if(large, [&](const std::string& key) { return atlas.Find(key) != nullptr; });
    EXPECT_EQ(kept, 2);
}

TEST_F(DrawingTest, PicturesAreCheckedWithoutBeingDrawn)
{
    // Has no drawing function, so the check must get by with the name test alone.
    Pictures::AddProvider("toy:", {[](std::string_view name) { return name == "duck"; }, nullptr});
    // The heart, the astronaut and the flag are each one emoji made of several code points, while
    // two apples in a row are two and must be refused.
    for (const char* name :
        {"emoji:🍎", "emoji:❤️", "emoji:👩🏽‍🚀", "emoji:🇪🇸", "Coin", "Icons/Close", "toy:duck"})
        EXPECT_TRUE(Pictures::Exists(name)) << name;
    for (const char* name : {"", "emoji:", "emoji:a", "emoji:🍎🍎", "../Coin", "toy:goose"})
        EXPECT_FALSE(Pictures::Exists(name)) << name;

    ExpectedErrors errors;
    Show("<Image picture='Nothing'/>").GetInChildren<Image>()->setPicture("Nowhere");
    // One message for the name in the template and one for the name set later, not one for each
    // frame drawn.
    EXPECT_EQ(errors.all().size(), 2u);
}

TEST_F(DrawingTest, ParticlesFlowForTheirDurationAndLeaveTheSharedGeneratorAlone)
{
    const uint64_t state = Random::shared().state();
    auto& particles = *Show("<UIParticles burst='5' rate='10' duration='1' life='2'/>").GetInChildren<UIParticles>();
    RunFor(1.5f);
    // A burst of 5 plus 10 a second for one second makes 15, and at 1.5 seconds none has reached
    // its life of 2.
    EXPECT_NEAR(particles.particleCount(), 15, 1);
    // The last particle starts at about 1 second and is gone at 3, just before this point.
    RunFor(1.6f);
    EXPECT_FALSE(particles.isPlaying());
    EXPECT_EQ(Random::shared().state(), state);
}

TEST_F(DrawingTest, AGradientBendsAtItsMiddleAndAGlowReachesPastTheLetters)
{
    // The stem of an I this large spans from y -219 to 219.
    const std::string letter = "<Text text='I' fontSize='600' size='800' color='#FF0000' middleColor='#00FF00' "
                               "bottomColor='#FFFF00' {}/>";
    Object& plain = Show(fmt::format(fmt::runtime(letter), ""));
    const Pixel top = At({0, 200}), middle = At({0, 0}), bottom = At({0, -200});
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.g, 60);
    EXPECT_GT(middle.g, 200);
    EXPECT_LT(middle.r, 60) << "a straight gradient would be half red here";
    EXPECT_GT(bottom.r, 200);
    EXPECT_GT(bottom.g, 200);

    const auto covered = [] {
        int count = 0;
        // Samples every 4 units. The glow of 0.15 * 600 = 90 units on both sides covers 180 more,
        // about 45 samples; asking for 30 leaves room for its faint rim.
        for (float x = -400; x < 400; x += 4)
            count += At({x, 0}) != BLUE;
        return count;
    };
    const int bare = covered();
    plain.Destroy();
    Show(fmt::format(fmt::runtime(letter), "glow='0.15' glowColor='#FFFFFF'"));
    EXPECT_GT(covered(), bare + 30) << "0.15 em on each side is 45 pixels of a row";
}

TEST_F(DrawingTest, TheGalleryHoldsItsWordsAndTakesFewDrawCalls)
{
    const Ref<Object> gallery = Templates::Instantiate("Gallery", root());
    RunFor(1);
    for (const Text* text : gallery->GetAllInChildren<Text>())
        EXPECT_FALSE(text->overflows()) << text->text();

    const Bitmap shot = Renderer::CaptureScreen().value();
    // Read straight after the capture, so the number belongs to the frame just drawn.
    EXPECT_LE(Renderer::frameDrawCalls(), 10);
    // The picture is written to the path in this variable; when it is unset, no file is made.
    if (const char* path = std::getenv("RUMMAGE_GALLERY"))
        shot.SavePng(path);
}

} // namespace
} // namespace rummage
