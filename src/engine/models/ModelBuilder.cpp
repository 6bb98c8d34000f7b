/*
 * Gathers a model's lines into coloured pieces in the space they are drawn in, then turns those
 * into one indexed mesh and a set of colliders in world space. BuildModel runs an Assembler over
 * the lines, measures the result, or the model whose frame is shared, and applies that one Frame
 * to mesh and colliders alike, which keeps them aligned. Used models and parts are assembled by
 * nested Assemblers and their pieces copied in. Line order matters: a decal lands on pieces
 * already gathered, and a piece joins the collider begun last.
 */
#include "engine/models/ModelBuilder.h"

#include "engine/models/ColliderFit.h"
#include "engine/models/Shapes.h"

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

namespace rummage {

namespace {

/// The width, in world units, of a model that is a ball. Others are sized to look about as large.
constexpr float BALL_WIDTH = 1.42f;
constexpr float GREATEST_LENGTH = 2.1f;
// Ends the recursion of a model that uses itself, directly or through others. Eight nested uses
// still pass.
constexpr int DEEPEST_USE = 8;

using Recolors = std::map<std::string, std::string, std::less<>>;

struct Piece {
    Surface surface;
    ModelShape::Kind kind;
    /// Index into Assembly::colliders.
    size_t collider = 0;
};

// Starts with one collider of no set shape, so that pieces have one to join when no `collider`
// line comes before them.
struct Assembly {
    std::vector<Piece> pieces;
    /// The shape that each is asked to have, if any.
    std::vector<std::optional<ModelCollider::Shape>> colliders{std::nullopt};
};

/// From the space that a model is drawn in to the world's.
struct Frame {
    Vec3 center;
    float scale;
    Quat pose;
};

Vec3 Axis(char letter)
{
    return Vec3(letter == 'x', letter == 'y', letter == 'z');
}

/// What one placement does to each copy so far: one matrix to move it, several to multiply it.
std::vector<Mat4> StepsOf(const ModelLine::Clause& clause)
{
    const auto& [word, n] = clause;
    const Mat4 same(1);
    if (word == "at" && n.size() == 3)
        return {glm::translate(same, Vec3(n[0], n[1], n[2]))};
    // The middle index is 0 for one number and 1 for three: `scale 2` stretches all axes alike,
    // `scale 1 2 3` gives y the 2.
    if (word == "scale" && (n.size() == 1 || n.size() == 3))
        return {glm::scale(same, Vec3(n[0], n[n.size() / 2], n.back()))};
    if ((word == "rx" || word == "ry" || word == "rz") && n.size() == 1)
        return {glm::rotate(same, glm::radians(n[0]), Axis(word[1]))};
    // The identity keeps the original beside its mirror image; for `mx` the second matrix scales
    // by (-1, 1, 1).
    if ((word == "mx" || word == "my" || word == "mz") && n.empty())
        return {same, glm::scale(same, 1.f - 2.f * Axis(word[1]))};

    const bool turns = (word == "around" || word == "fan") && (n.size() == 1 || n.size() == 2);
    if (!(turns || (word == "row" && n.size() == 4)) || n[0] < 1 || n[0] > 64)
        throw ModelError(fmt::format("cannot read '{}' with {} numbers", word, n.size()));
    // Copy 0 stays where it is. `around 4` turns by 360 / 4, so by 0, 90, 180 and 270 degrees;
    // `around 4 30` by 0, 30, 60 and 90; `row 3 1 0 0` shifts by 0, 1 and 2 along x.
    std::vector<Mat4> steps;
    for (float i = 0; i < n[0]; ++i)
        steps.push_back(turns ? glm::rotate(same, glm::radians(i * (n.size() == 2 ? n[1] : 360 / n[0])),
                            Axis(word == "fan" ? 'z' : 'y'))
                              : glm::translate(same, i * Vec3(n[1], n[2], n[3])));
    return steps;
}

// Multiplies the copies by one placement after another, starting from a single identity. The
// command and its paint or name are skipped, so the line must have both clauses; ModelScript
// refuses shorter lines other than `collider`.
std::vector<Mat4> PlacementsOf(const ModelLine& line)
{
    std::vector<Mat4> copies{Mat4(1)};
    for (const ModelLine::Clause& clause : std::span(line.clauses).subspan(2)) {
        if (ModelShape::IsOption(clause.word) || clause.word.find('=') != std::string::npos)
            continue;
        // A step goes on the left, so it acts on the copies as already placed: `at 1 0 0 ry 90`
        // moves first, then swings about the origin. `around 3 mx` lists the three turned copies,
        // then their three mirror images, and paints are dealt out in that order.
        std::vector<Mat4> placed;
        for (const Mat4& step : StepsOf(clause))
            for (const Mat4& copy : copies)
                placed.push_back(step * copy);
        copies = std::move(placed);
    }
    return copies;
}

/// Gathers the pieces of one model or part, line by line.
class Assembler {
public:
    Assembler(const ModelScript& script, Recolors recolors = {}, int depth = 0)
        : m_script(script), m_recolors(std::move(recolors)), m_depth(depth)
    {
    }

    // An Assembler is good for one run, as its assembly is moved out at the end. A fault inside a
    // used part carries the place of its own line, and each `use` on the way out puts its place in
    // front.
    Assembly Run(std::string_view name)
    {
        const ModelScript::Definition* definition = m_script.Find(name);
        if (!definition)
            throw ModelError(fmt::format("unknown model '{}'", name));
        for (const ModelLine& line : definition->lines) {
            try {
                if (line.command() == "use")
                    Use(line);
                else if (line.command() == "collider")
                    StartCollider(line);
                else
                    AddShape(line);
            } catch (const ModelError& error) {
                throw ModelError(fmt::format("{}: {}", line.place, error.what()));
            }
        }
        if (m_assembly.pieces.empty())
            throw ModelError(fmt::format("{}: '{}' has no shapes", definition->header.place, name));
        return std::move(m_assembly);
    }

private:
    // Looks a name up once and does not follow the result further, so `red=blue blue=red` swaps
    // the two.
    std::string_view Recolored(std::string_view color) const
    {
        const auto found = m_recolors.find(color);
        return found == m_recolors.end() ? color : found->second;
    }

    Paint PaintOf(std::string_view text) const
    {
        Paint paint;
        // `>` is looked for first and so wins over `|`; a text with neither keeps the default
        // pattern of Paint.
        if (text.find('>') != text.npos)
            paint.pattern = Paint::Pattern::GRADIENT;
        else if (text.find('|') != text.npos)
            paint.pattern = Paint::Pattern::STRIPES;
        // `red*3/blue` becomes red, red, red, blue. The count is cut off before the colour is
        // looked up, and one that is not a number reads as 0 and is raised to 1.
        for (std::string_view word : SplitWords(text, ">|/")) {
            const size_t star = word.find('*');
            const int times = star == word.npos ? 1 : std::atoi(std::string(word.substr(star + 1)).c_str());
            paint.colors.insert(
                paint.colors.end(), std::clamp(times, 1, 64), m_script.ColorOf(Recolored(word.substr(0, star))));
        }
        if (paint.colors.empty())
            throw ModelError(fmt::format("unknown colour '{}'", text));
        return paint;
    }

    void AddShape(const ModelLine& line)
    {
        const ModelShape* shape = ModelShape::Find(line.command());
        if (!shape)
            throw ModelError(fmt::format("unknown shape '{}'", line.command()));
        if (line.clauses[1].numbers.size() < shape->leastNumbers)
            throw ModelError(fmt::format("'{}' needs {} numbers", shape->name, shape->leastNumbers));

        std::vector<Surface> painted;
        // One surface is made for each paint and then dealt out among the copies: `red+blue` over
        // three copies gives red, blue, red.
        for (std::string_view paint : SplitWords(line.clauses[1].word, "+"))
            painted.push_back(shape->make(line, PaintOf(paint)));
        if (painted.empty() || painted[0].empty())
            throw ModelError(fmt::format("this '{}' has no surface", shape->name));

        size_t copy = 0;
        for (const Mat4& placement : PlacementsOf(line)) {
            Surface surface = Surfaces::Transformed(painted[copy++ % painted.size()], placement);
            // Comes after the placement, so that the decal meets the pieces from where this copy
            // lies, and before Add, so that it is not among its own targets.
            if (shape->kind == ModelShape::Kind::DECAL)
                LayOn(surface);
            Add(std::move(surface), shape->kind);
        }
    }

    void LayOn(Surface& decal) const
    {
        // Gathered anew for each decal, since adding a piece may move the others in memory.
        std::vector<const Surface*> targets;
        for (const Piece& piece : m_assembly.pieces)
            targets.push_back(&piece.surface);
        if (!Surfaces::Project(decal, targets))
            throw ModelError("the decal misses the model");
    }

    void Use(const ModelLine& line)
    {
        if (m_depth == DEEPEST_USE)
            throw ModelError("a model uses itself");
        // Starts from the recolouring in force here and adds the line's own. The right side is
        // translated first: under an outer `red=blue`, `green=red` makes green blue. Lookups read
        // m_recolors while the copy is written, so pairs on one line do not affect each other.
        Recolors recolors = m_recolors;
        for (const ModelLine::Clause& clause : line.clauses)
            if (const auto sides = SplitWords(clause.word, "="); sides.size() == 2)
                recolors[std::string(sides[0])] = Recolored(sides[1]);
        const Assembly used = Assembler(m_script, recolors, m_depth + 1).Run(line.clauses[1].word);
        // Takes over the pieces alone. Colliders set up inside the used model are dropped, and its
        // pieces join the collider current here.
        for (const Mat4& placement : PlacementsOf(line))
            for (const Piece& piece : used.pieces)
                Add(Surfaces::Transformed(piece.surface, placement), piece.kind);
    }

    void StartCollider(const ModelLine& line)
    {
        // In the order of ModelCollider::Shape, as the position found is cast to it.
        constexpr std::string_view NAMES[] = {"sphere", "capsule", "box", "cylinder"};
        // Before the first piece, the line shapes the collider that is there already instead of
        // adding another.
        if (!m_assembly.pieces.empty())
            m_assembly.colliders.emplace_back();
        if (line.clauses.size() == 1)
            return;
        const auto named = std::ranges::find(NAMES, line.clauses[1].word);
        if (named == std::end(NAMES))
            throw ModelError(fmt::format("unknown collider '{}'", line.clauses[1].word));
        m_assembly.colliders.back() = static_cast<ModelCollider::Shape>(named - NAMES);
    }

    void Add(Surface surface, ModelShape::Kind kind)
    {
        m_assembly.pieces.push_back({std::move(surface), kind, m_assembly.colliders.size() - 1});
    }

    const ModelScript& m_script;
    Recolors m_recolors;
    int m_depth;
    Assembly m_assembly;
};

/// The corners of one collider's pieces, or of all.
std::vector<Vec3> PointsOf(const Assembly& assembly, std::optional<size_t> collider = {})
{
    std::vector<Vec3> points;
    // Without a `collider`, the piece's own index is compared with itself, so all pieces pass.
    for (const Piece& piece : assembly.pieces)
        if (piece.collider == collider.value_or(piece.collider))
            for (const Triangle& triangle : piece.surface)
                for (const ModelVertex& vertex : triangle)
                    points.push_back(vertex.position);
    return points;
}

Frame FrameOf(const ModelLine& header, const Assembly& assembly)
{
    const std::vector<Vec3> points = PointsOf(assembly);
    Vec3 low(INFINITY), high(-INFINITY);
    for (Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec3 center = (low + high) / 2.f;
    // The diameter of the sphere around the centre that holds all the points, not the longest
    // side.
    float length = 0;
    for (Vec3 point : points)
        length = std::max(length, 2 * glm::distance(point, center));

    // Long and flat things may be longer than a ball is wide, or they would be lost in the heap.
    std::array sides{high.x - low.x, high.y - low.y, high.z - low.z};
    std::ranges::sort(sides);
    // The exponents add up to 1, so the drawn size cancels out: twice the size has twice the bulk
    // and half the scale. A box of 10 by 1 by 1 has a length of about 10.1 and a bulk of about
    // 3.6; that alone would leave it 4 units long, so the cap decides, with a scale of about 0.21.
    // Something with no thickness has no bulk and is also left to the cap.
    const float bulk = std::pow(length, 0.55f) * std::pow(sides[1], 0.3f) * std::pow(sides[0], 0.15f);
    const float scale = std::min(BALL_WIDTH / bulk, GREATEST_LENGTH / length) * header.Number("size", 1);

    const auto turn = [&](size_t index, float fallback, char axis) {
        return glm::angleAxis(glm::radians(header.Number("view", fallback, index)), Axis(axis));
    };
    // The rightmost turn comes first: yaw about y, then pitch about x, then roll about z. Missing
    // numbers fall back one by one, so `view 10` keeps the yaw of -20.
    return {center, scale, turn(2, 0, 'z') * turn(0, 15, 'x') * turn(1, -20, 'y')};
}

/// The model whose frame this one shares, if any.
const ModelScript::Definition* FrameOwner(const ModelScript& script, const ModelLine& header)
{
    const ModelScript::Definition* owner = nullptr;
    for (size_t i = 2; i < header.clauses.size(); ++i) {
        const std::string& word = header.clauses[i].word;
        // The increment steps over the owner's name, which would otherwise be read as a word and
        // refused. An unknown owner leaves null, and the `frame` itself is then refused below.
        if (word == "frame" && i + 1 < header.clauses.size())
            owner = script.Find(header.clauses[++i].word);
        if (word != "view" && word != "size" && !(word == "frame" && owner))
            throw ModelError(fmt::format("{}: cannot read '{}'", header.place, word));
    }
    return owner;
}

// Models are drawn as seen from +z with x to the right; in the world, x points left from there.
constexpr Vec3 MIRROR(-1, 1, 1);

// Fits in the drawn space, where the axes that FitCollider tries are those the shapes were laid
// out along, and only then poses, mirrors and scales the result.
void AddColliders(Model& model, const Assembly& assembly, const Frame& frame)
{
    for (size_t i = 0; i < assembly.colliders.size(); ++i) {
        const std::vector<Vec3> points = PointsOf(assembly, i);
        // Two `collider` lines in a row, or one at the end, leave a collider without pieces.
        if (points.empty())
            continue;
        ModelCollider collider = FitCollider(points, assembly.colliders[i]);
        const Quat posed = frame.pose * collider.rotation;
        // Mirroring x keeps a turn about x and reverses those about y and z. The collider shapes
        // are their own mirror images, so a changed rotation is enough.
        collider.rotation = Quat(posed.w, posed.x, -posed.y, -posed.z);
        collider.center = MIRROR * (frame.pose * (collider.center - frame.center)) * frame.scale;
        collider.halfExtents *= frame.scale;
        model.colliders.push_back(collider);
    }
}

/// Every triangle that no convex piece swallows.
Surface VisibleSurface(const Assembly& assembly)
{
    Surface whole;
    for (const Piece& piece : assembly.pieces) {
        // A copy is trimmed, so that the other pieces are tested against whole solids and the
        // colliders are still fitted to all corners.
        Surface surface = piece.surface;
        for (const Piece& other : assembly.pieces)
            if (&other != &piece && other.kind == ModelShape::Kind::CONVEX)
                Surfaces::RemoveInside(surface, other.surface);
        whole.insert(whole.end(), surface.begin(), surface.end());
    }
    return whole;
}

void AddMesh(Model& model, const Assembly& assembly, const Frame& frame)
{
    // Read from the right: the centre goes to the origin, then come the pose and the mirrored
    // scale, the same steps that AddColliders takes for a collider's centre.
    const Mat4 toWorld
        = glm::translate(glm::scale(Mat4(1), MIRROR * frame.scale) * glm::mat4_cast(frame.pose), -frame.center);
    model.boundsMin = Vec3(INFINITY);
    model.boundsMax = Vec3(-INFINITY);
    // Corners that agree in position, normal and colour after rounding share the first vertex met.
    // A box corner whose three faces have different normals stays three vertices, which keeps its
    // edges sharp.
    std::map<std::array<long, 9>, uint16_t> shared;
    for (const Triangle& triangle : Surfaces::Transformed(VisibleSurface(assembly), toWorld))
        for (const ModelVertex& vertex : triangle) {
            std::array<long, 9> key;
            for (int axis = 0; axis < 3; ++axis) {
                key[axis] = std::lround(vertex.position[axis] * 4096);
                key[axis + 3] = std::lround(vertex.normal[axis] * 64);
                key[axis + 6] = std::lround(vertex.color[axis] * 255);
            }
            // The index is narrowed to 16 bits and would wrap from 65536 on; BuildModel turns such
            // a mesh away by its vertex count.
            const auto [entry, added] = shared.emplace(key, model.vertices.size());
            if (added)
                model.vertices.push_back(vertex);
            model.indices.push_back(entry->second);
            model.boundsMin = glm::min(model.boundsMin, vertex.position);
            model.boundsMax = glm::max(model.boundsMax, vertex.position);
            model.radius = std::max(model.radius, glm::length(vertex.position));
        }
}

} // namespace

Model BuildModel(const ModelScript& script, std::string_view name)
{
    const Assembly assembly = Assembler(script).Run(name);
    // Not null, as Run has thrown already if the name is unknown.
    const ModelLine& header = script.Find(name)->header;
    const ModelScript::Definition* owner = FrameOwner(script, header);
    // The owner is assembled again just to be measured. Its header supplies `view` and `size` in
    // place of this model's own, and a `frame` on the owner is not followed.
    const Frame frame = owner ? FrameOf(owner->header, Assembler(script).Run(owner->header.clauses[1].word))
                              : FrameOf(header, assembly);
    Model model{std::string(name)};
    AddMesh(model, assembly, frame);
    if (model.vertices.size() > std::numeric_limits<uint16_t>::max())
        throw ModelError(fmt::format("{}: '{}' has too many vertices", header.place, name));
    AddColliders(model, assembly, frame);
    return model;
}

} // namespace rummage
