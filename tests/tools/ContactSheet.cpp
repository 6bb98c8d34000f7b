// rummage-sheet OUT.png [MODEL | !TAG]...
// Draws toys side by side on the board's violet, to judge them: each in its display pose, and beside it tumbled two
// ways at the size they must still be known at. With no names it draws every model. It prints what it drew, row by row.
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/models/Model.h"
#include "engine/render/Video.h"
#include "engine/world/WorldRenderer.h"
#include "level/items/ItemManager.h"

#include <fmt/core.h>

#include <span>

using namespace rummage;

namespace {

constexpr int COLUMNS = 6;
constexpr int SMALL = 90;
constexpr int LARGE = 2 * SMALL;
// 270 by 180: the display pose takes the left 180 by 180, and the two tumbled pictures, 90 by 90
// each, stack at its right.
constexpr Size CELL(LARGE + SMALL, LARGE);
constexpr Pixel FLOOR(69, 51, 148, 255);

// A tag stands for the prefabs of all its items. Repeats are kept, so a model named twice is drawn
// twice.
std::vector<std::string> ModelsNamed(std::span<char*> arguments)
{
    if (arguments.empty())
        return Models::Names();

    ItemManager items;
    items.Init();
    std::vector<std::string> names;
    for (std::string_view argument : arguments) {
        const auto& tags = items.propertiesByTags();
        // An unknown tag falls through as a plain name, prefix and all, for DrawSheet to look up
        // as a model.
        const auto tagged = argument.starts_with(PRE_TAG) ? tags.find(argument.substr(1)) : tags.end();
        if (tagged != tags.end()) {
            for (const ItemProperties* item : tagged->second)
                names.push_back(item->prefab);
        } else {
            names.emplace_back(argument);
        }
    }
    return names;
}

// Nothing is clipped here, so the picture must fit on the sheet from that corner.
void Paste(Bitmap& sheet, const Bitmap& picture, Size corner)
{
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            const Vec4 over = picture.at(x, y);
            Pixel& under = sheet.at(corner.x + x, corner.y + y);
            // Alpha runs to 255: at 51 the weight is 0.2, so a red of 69 under 169 becomes 89. The
            // sheet itself stays opaque.
            under = Pixel(Lerp(Vec3(under), Vec3(over), over.a / 255), 255);
        }
}

Bitmap DrawSheet(const std::vector<std::string>& names)
{
    const int count = static_cast<int>(names.size());
    // Rows are rounded up: 7 names give (7 + 5) / 6 = 2.
    Bitmap sheet(CELL * Size(COLUMNS, (count + COLUMNS - 1) / COLUMNS), FLOOR);
    for (int i = 0; i < count; ++i) {
        const Model* model = Models::Find(names[i]);
        if (!model) {
            Log::Error("No model or tag '{}'", names[i]);
            // The cell stays bare floor, and the names after it are still drawn.
            continue;
        }
        // Index 7 goes to column 1 of row 1, so its corner is (270, 180).
        const Size corner = CELL * Size(i % COLUMNS, i / COLUMNS);
        Paste(sheet, RenderPortrait(model->name, LARGE), corner);
        Paste(sheet, RenderPortrait(model->name, SMALL, FromEuler({20, 150, 70})), corner + Size(LARGE, 0));
        Paste(sheet, RenderPortrait(model->name, SMALL, FromEuler({65, 35, 10})), corner + Size(LARGE, SMALL));
        const bool endsRow = (i + 1) % COLUMNS == 0 || i + 1 == count;
        fmt::print("{} ({} triangles){}", model->name, model->triangleCount(), endsRow ? "\n" : ", ");
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        const bool asked = argc == 2 && std::string_view(argv[1]) == "--help";
        fmt::print(asked ? stdout : stderr,
            "usage: rummage-sheet OUT.png [MODEL | !TAG]...\n"
            "Draws those models, or all of them, each in its display pose and tumbled two ways.\n");
        return asked ? 0 : 2;
    }
    // Drawing needs the offscreen context, so it opens first, and no sheet is drawn or saved when
    // it cannot.
    const bool saved = Video::OpenOffscreen() && DrawSheet(ModelsNamed({argv + 2, argv + argc})).SavePng(argv[1]);
    PerRunBase::ResetAll();
    return saved && Log::errorCount() == 0 ? 0 : 1;
}
