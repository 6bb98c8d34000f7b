/*
 * Checks the models that BuildModel makes from lines of text: their triangles, size, colours,
 * colliders and error messages. Build adds a colour file and then the test's text to a ModelScript
 * and builds the model named toy; BuildShapes puts the model's own line in front. Geometry is
 * judged by measures such as summed area, bounds and reach rather than by listed vertices. The
 * last test goes through Models instead, which finds models in an asset and keeps what it built.
 */
#include "engine/models/ModelBuilder.h"

#include "engine/models/ColliderFit.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

using Shape = ModelCollider::Shape;

constexpr Vec3 RED(1, 0, 0);
constexpr Vec3 BLUE(0, 0, 1);

/// Builds the model "toy" of a file whose first line is the first of `text`.
Model Build(const std::string& text)
{
    ModelScript script;
    script.Add("colors", "color red #FF0000\ncolor blue #0000FF");
    script.Add("toys", text);
    return BuildModel(script, "toy");
}

Model BuildShapes(const std::string& lines)
{
    return Build("model toy view 0 0 0\n" + lines);
}

std::vector<Vec3> PointsPainted(const Model& model, Vec3 color)
{
    std::vector<Vec3> points;
    // Exact comparison of floats works here because the colours asked for consist of 0 and 1
    // alone.
    for (const ModelVertex& vertex : model.vertices)
        if (vertex.color == color)
            points.push_back(vertex.position);
    return points;
}

TEST(ModelBuilder, EverySolidIsClosedAndFacesOutwards)
{
    // The scale of -1 in the last case mirrors the box, which reverses the order of its corners;
    // the builder has to turn them back, or the faces would point inwards.
    for (const char* line :
        {"ball red 1 .5 .7", "box red 1 2 1", "box red 1 2 1 round .3", "cyl red .5 2", "cone red 1 2", "ring red 1 .3",
            "ring red 1 .3 arc 120", "lathe red 1,1 .5,0 1,-1 smooth 2", "lathe red .5,0 1,0 1,1 loop", "leaf red 2 1",
            "rod red .2 0,0,0 1,0,0 1,1,1 blunt", "tube red 0,0,0,.4 0,1,0,.1", "slab red .4 0,0 0,2 1,1 2,2 2,0",
            "puff red .6 star 5 1 .5", "cone red 1 2 at 2 0 0 mx", "box red 1 1 1 scale -1 2 1"}) {
        SCOPED_TRACE(line);
        const Model model = BuildShapes(line);
        Vec3 openArea(0);
        float volume = 0;
        for (size_t i = 0; i < model.indices.size(); i += 3) {
            const ModelVertex& a = model.vertices[model.indices[i]];
            const ModelVertex& b = model.vertices[model.indices[i + 1]];
            const ModelVertex& c = model.vertices[model.indices[i + 2]];
            const Vec3 out = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle without area gives 0 and fails here, as does one wound against its
            // normals.
            ASSERT_GT(glm::dot(out, a.normal + b.normal + c.normal), 0);
            // The area vectors of a closed surface add up to zero, so a missing triangle leaves a
            // remainder.
            openArea += out;
            // Adds up to six times the signed volume. In a unit cube about the origin each side
            // gives 2 triangles * .5 = 1, in all 6 for a volume of 1; faces turned inwards would
            // make it negative.
            volume += glm::dot(out, a.position);
        }
        EXPECT_LT(glm::length(openArea), 1e-3f);
        EXPECT_GT(volume, 0);
    }
}

TEST(ModelBuilder, CentresAndSizesWhateverWasDrawnUnlessItSharesAFrame)
{
    const Model small = BuildShapes("box red 1 2 1 round 0");
    const Model large = BuildShapes("box red 1 2 1 round 0 scale 9 at 40 5 -3");
    EXPECT_NEAR(small.radius, large.radius, 1e-3f);
    EXPECT_LT(glm::length(large.boundsMin + large.boundsMax), 1e-3f);

    // Before scaling, the jar reaches from -1 to 1 in y and the lid from 0 to 1. In the jar's
    // frame the lid is scaled and moved as the jar is, so its foot stays at 0 and its top meets
    // the jar's, which is the same box as small.
    const Model lid = Build("model jar view 0 0 0\nbox red 1 2 1 round 0\n"
                            "model toy frame jar\nbox red 1 1 1 round 0 at 0 .5 0");
    EXPECT_NEAR(lid.boundsMin.y, 0, 1e-3f);
    EXPECT_NEAR(lid.boundsMax.y, small.boundsMax.y, 1e-3f);
}

TEST(ModelBuilder, ADecalLiesJustOverTheSideItIsThrownAt)
{
    const Model model = BuildShapes("ball red 1\ndot blue .4 0 .2");
    const std::vector<Vec3> dot = PointsPainted(model, BLUE);
    ASSERT_FALSE(dot.empty());
    for (Vec3 point : dot) {
        EXPECT_NEAR(glm::length(point), model.boundsMax.y, 0.03f);
        EXPECT_GT(point.z, 0);
        EXPECT_LT(point.x, 0) << "seen from +z, the world's x points left";
    }
}

TEST(ModelBuilder, RecoloursWhatItUsesAndDropsWhatIsBuried)
{
    const std::string part = "part bead\nball red 1\nmodel toy\n";
    EXPECT_THAT(PointsPainted(Build(part + "use bead red=blue"), RED), testing::IsEmpty());
    // The blue ball lies wholly within the red one, so it must add no triangle.
    EXPECT_EQ(Build(part + "use bead\nball blue .5").triangleCount(), Build(part + "use bead").triangleCount());
}

TEST(ModelBuilder, ChoosesTheSimplestColliderThatFitsThePosedMesh)
{
    // A rod gets a capsule by itself, as in the second case; the collider line of the last case
    // overrides that choice.
    const std::pair<const char*, Shape> cases[] = {
        {"ball red 1", Shape::SPHERE},
        {"rod red .4 -1,0,0 1,0,0", Shape::CAPSULE},
        {"box red 2 1 .5", Shape::BOX},
        {"cyl red 1 .5 rx 90", Shape::CYLINDER},
        {"collider cylinder\nrod red .1 0,0,-1 0,0,1", Shape::CYLINDER},
    };
    for (const auto& [lines, shape] : cases) {
        SCOPED_TRACE(lines);
        const Model model = Build(std::string("model toy view 30 40 20\n") + lines);
        ASSERT_EQ(model.colliders.size(), 1u);
        EXPECT_EQ(model.colliders[0].shape, shape);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(ReachOf(model.colliders[0], glm::mat3(1)[axis]), model.boundsMax[axis], 0.08f);
    }

    // The bare collider line starts a second collider for the shapes after it. The box reaches up
    // to 1 + .25 = 1.25 and the rod's end to 1.1, so the top of the model belongs to the box.
    const Model mallet = BuildShapes("rod red .1 0,-1,0 0,1,0\ncollider\nbox red 1 .5 .5 at 0 1 0");
    ASSERT_EQ(mallet.colliders.size(), 2u);
    EXPECT_NEAR(ReachOf(mallet.colliders[1], {0, 1, 0}), mallet.boundsMax.y, 0.03f);
}

TEST(ModelBuilder, FaultsNameTheirFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ball red 1", "toys:1: 'ball' is outside any model"},
        {"model toy\n\nblob red 1", "toys:3: unknown shape 'blob'"},
        {"model toy\nball rde 1", "toys:2: unknown colour 'rde'"},
        {"model toy\nbox red 1 1", "toys:2: 'box' needs 3 numbers"},
        {"model toy\nlathe red 0,0 1,1 2", "toys:2: 'lathe' needs two or more points"},
        {"model toy\nball red 1 at 1 2", "toys:2: cannot read 'at'"},
        {"model toy\nball red 0", "toys:2: this 'ball' has no surface"},
        {"model toy\nball red 1\ndot blue 5 5 .1", "toys:3: the decal misses"},
        {"model toy\nuse nothing", "toys:2: unknown model 'nothing'"},
        {"model toy\nuse toy", "toys:2: a model uses itself"},
        {"model toy\nmodel toy", "toys:2: 'toy' is defined twice"},
        {"model toy tilt 5\nball red 1", "toys:1: cannot read 'tilt'"},
        {"model toy", "toys:1: 'toy' has no shapes"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([text = text] { Build(text); }, testing::ThrowsMessage<ModelError>(testing::HasSubstr(message)));
}

using ModelLibrary = EngineTest;

TEST_F(ModelLibrary, BuildsAModelOnceAndReportsABrokenOneOnce)
{
    AddAsset(
        "Models/test.models", "part testBead\nball #FF0000 1\nmodel testToy\nuse testBead\nmodel testWreck\nblob red");
    ASSERT_NE(Models::Find("testToy"), nullptr);
    EXPECT_EQ(Models::Find("testToy"), Models::Find("testToy"));
    // A part can be used by models, as testToy does, but is not handed out itself.
    EXPECT_EQ(Models::Find("testBead"), nullptr);

    ExpectedErrors errors;
    EXPECT_EQ(Models::Find("testWreck"), nullptr);
    EXPECT_EQ(Models::Find("testWreck"), nullptr);
    EXPECT_THAT(errors.all(), testing::ElementsAre(testing::HasSubstr("Models/test.models:6")));
}

} // namespace
} // namespace rummage
