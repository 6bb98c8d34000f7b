/*
 * Finds pictures by name, opens each on first use and turns it into atlas sprites at the size
 * wanted. Every lookup goes through Find, which asks the library and then Open. Get picks a side
 * with SideFor, looks in the atlas under the picture's id and that side, and makes a copy only
 * when there is none. Drawings are rendered afresh from their text, while pixels are loaded, kept
 * within a byte budget and loaded again if let go. The library lasts for one run.
 */
#include "engine/graphics/Pictures.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/text/Font.h"
#include "engine/scene/Time.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>

namespace rummage::Pictures {
namespace {

constexpr std::string_view EMOJI_PREFIX = "emoji:";
constexpr Vec2 EMOJI_SIZE{136, 128};
constexpr Vec2 PROVIDED_SIZE{256};
constexpr int SMALLEST_SIDE = 16;
constexpr int LARGEST_SIDE = 2048;

/// Bilinear filtering shrinks a picture this much before it starts to sparkle.
constexpr float LARGEST_REDUCTION = 1.75f;
/// Bytes of loaded pixels kept for pictures that can be loaded again; past it, those drawn longest ago are let go.
constexpr size_t KEPT_PIXEL_BYTES = 8 << 20;

/// A drawing, which is sharp at any size, or pixels, which are loaded when first drawn.
struct Picture {
    Vec2 size;
    std::string svg;
    /// None for a picture made at run time, whose pixels are kept for good.
    std::function<std::optional<Bitmap>()> load;
    std::optional<Bitmap> premultiplied;
    /// In pixels, once loaded; 0 before.
    int longerSide = 0;
    int id = 0;
    int64_t lastDrawn = 0;
};

size_t BytesOf(const Picture& picture)
{
    // Pixels without a loader count as 0, which also keeps KeepWithinBudget from choosing them, as
    // they could not be brought back.
    return picture.load && picture.premultiplied ? picture.premultiplied->pixels.size() * sizeof(Pixel) : 0;
}

// `keptBytes` has to equal the sum of BytesOf over `pictures`, so whatever adds, replaces or drops
// pixels adjusts it too.
struct Library {
    std::map<std::string, Provider> providers;
    std::unordered_map<std::string, Picture> pictures;
    int nextId = 0;
    size_t keptBytes = 0;

    Picture& Keep(const std::string& name, Picture picture)
    {
        // A new id even for a name used before, so atlas entries made from the replaced picture
        // are not found again.
        picture.id = nextId++;
        keptBytes += BytesOf(picture);
        Picture& kept = pictures[name];
        keptBytes -= BytesOf(kept);
        return kept = std::move(picture);
    }

    /// Lets go of the pixels drawn longest ago, but never of those drawn in this frame.
    void KeepWithinBudget()
    {
        if (keptBytes <= KEPT_PIXEL_BYTES)
            return;
        std::vector<Picture*> loaded;
        for (auto& [name, picture] : pictures) {
            if (BytesOf(picture) > 0 && picture.lastDrawn < Time::frameCount())
                loaded.push_back(&picture);
        }
        std::ranges::sort(loaded, {}, &Picture::lastDrawn);
        for (Picture* picture : loaded) {
            if (keptBytes <= KEPT_PIXEL_BYTES)
                break;
            keptBytes -= BytesOf(*picture);
            // Only the pixels go. `longerSide` stays, so Get can still name the atlas entry and
            // loads again only if that is missing.
            picture->premultiplied.reset();
        }
    }
};
PerRun<Library> s_library;

std::optional<Picture> OpenSvg(const std::string& file)
{
    std::string text = Assets::Read(file).value_or("");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    const pugi::xml_node root = document.child("svg");
    const Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (parsed && size.x > 0 && size.y > 0)
        return Picture{.size = size, .svg = std::move(text)};
    Log::Error("[Pictures] {}: {}", file, parsed ? "<svg> needs a width and a height" : parsed.description());
    return std::nullopt;
}

Picture FromBitmap(Bitmap bitmap)
{
    // Done before any halving, so that the hidden colour of clear pixels does not bleed into the
    // edges.
    bitmap.Premultiply();
    const int longerSide = std::max(bitmap.size.x, bitmap.size.y);
    return {.size = bitmap.size, .premultiplied = std::move(bitmap), .longerSide = longerSide};
}

std::optional<Picture> OpenPng(const std::string& file)
{
    const auto decode = [file] { return Bitmap::Decode(Assets::Read(file).value_or("")); };
    if (std::optional<Bitmap> bitmap = decode()) {
        // The size is known only after decoding, so the pixels are kept at once. Setting `load`
        // afterwards makes them count towards the budget and free to be let go.
        Picture picture = FromBitmap(std::move(*bitmap));
        picture.load = decode;
        return picture;
    }
    Log::Error("[Pictures] {} is not a picture", file);
    return std::nullopt;
}

std::optional<Picture> Open(const std::string& name)
{
    if (name.starts_with(EMOJI_PREFIX)) {
        const std::optional<uint32_t> glyph = Emoji::Find(name.substr(EMOJI_PREFIX.size()));
        if (!glyph)
            return std::nullopt;
        return Picture{.size = EMOJI_SIZE, .load = [glyph] { return Emoji::Load(*glyph); }};
    }
    for (const auto& [prefix, provider] : s_library->providers) {
        if (name.starts_with(prefix) && provider.exists(name.substr(prefix.size()))) {
            // The reference to the provider stays good: a map does not move its entries, and
            // AddProvider adds or assigns in place.
            const auto render = [&provider, rest = name.substr(prefix.size())] {
                Gl::TargetScope scope;
                return std::optional(provider.render(rest));
            };
            return Picture{.size = PROVIDED_SIZE, .load = render};
        }
    }
    // A drawing is preferred to a .png of the same name.
    if (const std::string file = "Pictures/" + name + ".svg"; Assets::Exists(file))
        return OpenSvg(file);
    if (const std::string file = "Pictures/" + name + ".png"; Assets::Exists(file))
        return OpenPng(file);
    return std::nullopt;
}

Picture* Find(const std::string& name)
{
    if (auto found = s_library->pictures.find(name); found != s_library->pictures.end())
        return &found->second;
    // A failure is not remembered, so a name can start to work once Add or AddProvider supplies
    // it.
    std::optional<Picture> opened = Open(name);
    return opened ? &s_library->Keep(name, std::move(*opened)) : nullptr;
}

Bitmap Prepare(std::optional<Bitmap> loaded, const std::string& name)
{
    if (!loaded || loaded->pixels.empty()) {
        Log::Error("[Pictures] Cannot draw \"{}\"", name);
        // A single pixel stands in, so that `longerSide` becomes 1 and Get does not take the
        // picture for one not yet loaded.
        return Bitmap({1, 1});
    }
    loaded->Premultiply();
    return std::move(*loaded);
}

/// The longer side of the copy to draw from: the full side, halved for as long as that is too much.
int SideFor(int fullSide, float pixels)
{
    // A side of 256 drawn 100 pixels long has a limit of 175, so one halving to 128 is enough.
    // Drawn at 110 it also gives 128, so close sizes share an atlas entry.
    int side = fullSide;
    while (side > SMALLEST_SIDE && side > pixels * LARGEST_REDUCTION)
        side = (side + 1) / 2;
    return side;
}

int LongerSide(const Bitmap& bitmap)
{
    return std::max(bitmap.size.x, bitmap.size.y);
}

void Load(Picture& picture, const std::string& name)
{
    picture.premultiplied = Prepare(picture.load(), name);
    picture.longerSide = LongerSide(*picture.premultiplied);
    s_library->keptBytes += BytesOf(picture);
    s_library->KeepWithinBudget();
}

} // namespace

void AddProvider(std::string prefix, Provider provider)
{
    s_library->providers[std::move(prefix)] = std::move(provider);
}

void Add(const std::string& name, Bitmap bitmap)
{
    s_library->Keep(name, FromBitmap(std::move(bitmap)));
}

bool Exists(const std::string& name)
{
    return Find(name) != nullptr;
}

bool Require(const std::string& name, std::string_view user)
{
    const bool exists = Exists(name);
    if (!exists)
        Log::Error("[Pictures] {}: there is no picture \"{}\"", user, name);
    return exists;
}

Vec2 SizeOf(const std::string& name)
{
    const Picture* picture = Find(name);
    return picture ? picture->size : Vec2(0);
}

Sprite Get(const std::string& name, float pixels)
{
    Picture* picture = Find(name);
    if (!picture)
        return {};
    const bool isDrawing = !picture->svg.empty();
    // Set before Load, whose clean-up would otherwise be free to drop the very pixels it has just
    // loaded.
    picture->lastDrawn = Time::frameCount();
    if (!isDrawing && picture->longerSide == 0)
        Load(*picture, name);

    const int side = SideFor(isDrawing ? LARGEST_SIDE : picture->longerSide, pixels);
    const std::string key = fmt::format("p{}/{}", picture->id, side);
    if (const Sprite* sprite = Atlas::instance().Find(key))
        return *sprite;
    if (isDrawing)
        return Atlas::instance().Add(key, Prepare(Bitmap::DrawSvg(picture->svg, Size(side)), name));
    if (!picture->premultiplied)
        Load(*picture, name);
    // Drawn from the loaded pixels themselves, or from a smaller copy of them, never from a whole copy.
    const Bitmap* source = &*picture->premultiplied;
    std::optional<Bitmap> smaller;
    while (LongerSide(*source) > side) {
        // The halved copy is complete before it replaces `smaller`, which `source` may be pointing
        // to.
        smaller = source->Halved();
        source = &*smaller;
    }
    return Atlas::instance().Add(key, *source);
}

} // namespace rummage::Pictures
