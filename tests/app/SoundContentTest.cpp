// Renders every sound of every module, and checks what an ear would.
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "base/JSONUtils.h"
#include "engine/audio/Synthesizer.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace rummage {
namespace {

using SoundContentTest = EngineTest;

// Compares the measured level and peak with what the recipe promises, then looks at the ends. It
// reads the first and last frames, so the waveform must not be empty.
void ExpectCleanSound(const SoundRecipe& recipe, const Waveform& waveform)
{
    EXPECT_NEAR(waveform.MeasureLevel(), recipe.level, 0.5f) << "silent, or too spiky for its level";
    EXPECT_LT(waveform.MeasurePeak(), 0.85f);

    // A step at either end, or across a loop's seam, is a click.
    const float first = waveform.samples.front(), last = *(waveform.samples.end() - waveform.channels);
    // A loop may start and end away from zero as long as both ends meet. A sound played once has
    // to start and end close to silence.
    if (recipe.loops)
        EXPECT_NEAR(first, last, 0.02f);
    else
        EXPECT_LT(std::abs(first) + std::abs(last), 0.002f);
}

TEST_F(SoundContentTest, EveryEffectIsCleanLevelMatchedAndUnlikeTheOthers)
{
    const Json list = JSONUtils::LoadResource(SoundEffectManager::PATH);
    ASSERT_FALSE(list["effects"].empty());
    // Effects may share a file. The set keeps each file once, or the search for copies below would
    // report the shared ones.
    std::set<std::string> files;
    for (const auto& [id, effect] : list["effects"].members()) {
        EXPECT_FALSE(effect["files"].empty()) << id;
        for (const Json& file : effect["files"].items())
            files.insert(file.asString());
        for (const Json& tag : effect["tags"].items())
            EXPECT_TRUE(list["tags"].Has(tag.asString())) << id;
    }

    // Holds the samples themselves, so two files with different names but the same rendering are
    // caught. The samples are moved in last, once the other checks have used them.
    std::set<std::vector<float>> heard;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto recipe = SoundRecipe::Load(file);
        ASSERT_TRUE(recipe);
        Waveform waveform = Synthesize(*recipe);
        ASSERT_FALSE(waveform.samples.empty());
        ExpectCleanSound(*recipe, waveform);
        // Allows levels from -32 to -16.
        EXPECT_NEAR(recipe->level, -24, 8) << "out of line with the other sounds";
        EXPECT_TRUE(heard.insert(std::move(waveform.samples)).second) << "a copy of another sound";
    }
}

TEST_F(SoundContentTest, EveryTrackIsALongSeamlessLoopThatStaysUnderTheEffects)
{
    const Json list = JSONUtils::LoadResource(MusicManager::PATH);
    ASSERT_TRUE(list["tracks"].Has("loop"));
    for (const auto& [id, file] : list["tracks"].members()) {
        SCOPED_TRACE(id);
        const auto recipe = SoundRecipe::Load(file.asString());
        ASSERT_TRUE(recipe);
        EXPECT_TRUE(recipe->loops);
        // A track must last at least 45 seconds, so that its repeat is not soon noticed, and its
        // level may not pass -22.
        EXPECT_GE(recipe->length, 45);
        EXPECT_LE(recipe->level, -22);
        ExpectCleanSound(*recipe, Synthesize(*recipe));
    }
}

} // namespace
} // namespace rummage
