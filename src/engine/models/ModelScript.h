// The text that models are written in: Models/<set>.models, a few lines for each toy. This is its reference.
//
//     color red #E8262D                   names a colour for every file; "//" starts a comment, commas are spaces
//     model cherry view 10 0 0            starts a model; `part NAME` starts one that only other models use
//     ball red .5 at .5,-.5,0 mx          SHAPE PAINT NUMBERS, then any options and placements
//     use wheel red=blue scale .3         the shapes of another model or part, recoloured and placed
//     collider box                        the shapes below get a collider of their own; without a word, the best fit
//
// Draw with x to the right, y up and z towards you, about two units across: a model is centred and brought to the
// size of the others by itself, and smaller shapes get fewer triangles. After its name a model may have
//     view PITCH YAW ROLL   its display pose (15 -20 0)       size S   times the common size
//     frame MODEL           that model's centre, size and pose, for the moving parts of one thing
//
// Solids, round ones about y:
//     ball R | RX RY RZ      box W H D              cyl R H [TOP_R]       cone R H (on its base)
//     ring R THICKNESS_R     lathe R,Y ...          leaf LENGTH WIDTH [DEPTH] (from the origin up)
//     rod R X,Y,Z ...        tube X,Y,Z,R ...       slab DEPTH OUTLINE    puff DEPTH OUTLINE (a cushion)
// Decals, thrown along -z onto the shapes above them; turn one to throw it from elsewhere (rx -90: from the top):
//     dot X Y R [RY]         eye X Y R              line WIDTH X,Y ...    patch OUTLINE
// An OUTLINE is X,Y ... or `star POINTS OUTER INNER` or `rect X Y W H`.
//
// Paint: red, #RRGGBB; a>b>c a gradient upwards or along a path; a/b*2/c bands, one for each stretch of a profile or
// path (a slab's are face/edge); a|b stripes from pole to pole; a+b one paint for each copy in turn.
//
// Options: seg N (sides), round R (bevel), smooth N (curve through the points in N steps each; a point given twice
// stays a corner), sym (add the outline's mirror image), loop (close a profile or path), arc DEGREES (of a ring),
// stripes N, ribs N DEPTH, twist DEGREES, flat (faceted), blunt (a path's ends are cut, not rounded).
//
// Placements, applied in order: at X Y Z, rx/ry/rz DEGREES, scale S | X Y Z; and those that make copies: mx/my/mz
// (mirror), around N [STEP] (about y), fan N [STEP] (about z), row N X Y Z.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// A fault in a model file. Once it has left the builder, its text begins with the file and line.
struct ModelError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a model file: a run of clauses, each a word and the numbers after it.
struct ModelLine {
    struct Clause {
        std::string word;
        std::vector<float> numbers;
    };

    /// "file:line".
    std::string place;
    std::vector<Clause> clauses;

    const std::string& command() const { return clauses.front().word; }
    const Clause* Find(std::string_view word) const;
    bool Has(std::string_view word) const { return Find(word) != nullptr; }
    /// The number at `index` after `word`, if the line has it.
    float Number(std::string_view word, float fallback, size_t index = 0) const;
};

/// The models, parts and colours of any number of files, split into lines but not yet built.
class ModelScript {
public:
    struct Definition {
        ModelLine header;
        std::vector<ModelLine> lines;

        bool isModel() const { return header.command() == "model"; }
    };

    /// Throws ModelError; what came before the faulty line stays.
    void Add(std::string_view file, std::string_view text);

    const Definition* Find(std::string_view name) const;
    /// A colour by name or as #RRGGBB. Throws ModelError.
    Vec3 ColorOf(std::string_view word) const;
    const std::vector<std::string>& modelNames() const { return m_modelNames; }

private:
    void AddLine(ModelLine line, Definition*& current);

    std::map<std::string, Definition, std::less<>> m_definitions;
    std::map<std::string, Vec3, std::less<>> m_colors;
    std::vector<std::string> m_modelNames;
};

/// The pieces of `text` between any of the `separators`, empty ones left out.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators);

} // namespace rummage
