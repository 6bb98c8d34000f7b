/*
 * Turns characters into glyph indexes with HarfBuzz and those indexes into distance fields with
 * FreeType, both reading the same file. FieldOf takes an index that Shape gave, draws it the first
 * time and afterwards finds it in the shared atlas, with its bounds kept under the same key. Emoji
 * go another way: one font of PNG pictures, where Find decides whether a sequence is a single
 * picture and Load decodes it.
 */
#include "engine/graphics/text/Font.h"

#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ot.h>
#include <hb.h>

#include <filesystem>
#include <map>

namespace rummage {
namespace {

constexpr int FIELD_PIXELS_PER_EM = 65;
// At 0.2 em and 65 pixels per em this is 13 pixels; the added half makes the cast round to the
// nearest instead of down.
constexpr int FIELD_SPREAD = static_cast<int>(Font::FIELD_REACH * FIELD_PIXELS_PER_EM + 0.5f);

using ShapingFont = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;
using ShapingBuffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

/// The bounds of each glyph's field, under the field's key in the atlas.
PerRun<std::unordered_map<std::string, Rect>> s_fieldBounds;

// An unreadable file gives HarfBuzz's empty face, which has no glyphs, so the failure is logged
// and the caller still gets a font, never null.
ShapingFont OpenForShaping(const std::string& path)
{
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    if (hb_face_get_glyph_count(face) == 0)
        Log::Error("[Font] Cannot read {}", path);
    ShapingFont font(hb_font_create(face), hb_font_destroy);
    // The font holds its own reference to the face, and the face to the blob, so both live on
    // after these are given up.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

bool HasGlyph(hb_font_t* font, char32_t character)
{
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(font, character, &glyph);
}

std::vector<Font::Shaped> ShapeBuffer(hb_font_t* font, hb_buffer_t* buffer)
{
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Guessing fills in just what is unset, so with the direction fixed first it picks script and
    // language and cannot turn the line right to left.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto unitsPerEm = static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
    std::vector<Font::Shaped> shaped;
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, places[i].x_advance / unitsPerEm,
            Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm});
    }
    return shaped;
}

hb_font_t* EmojiFont()
{
    static const ShapingFont font = OpenForShaping(Settings::EMOJI_FONT);
    return font.get();
}

/// Rendering the coverage first makes FreeType measure from that, which is quick and copes with crossing contours.
bool RenderField(FT_Face face, uint32_t glyph)
{
    // FreeType answers 0 for success, hence the negations. A blank such as a space has no rows and
    // stops here, as does a face that failed to open.
    return face && !FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) && face->glyph->bitmap.rows > 0
        && !FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF);
}

// A file in FONT_FOLDER hides one of the same name in FACE_FOLDER. The fallback is not checked, so
// Exists tests the answer again.
std::string PathOf(std::string_view file)
{
    std::error_code error;
    const std::string game = fmt::format("{}/{}", Settings::FONT_FOLDER, file);
    return std::filesystem::is_regular_file(game, error) ? game : fmt::format("{}/{}", Settings::FACE_FOLDER, file);
}

} // namespace

struct Font::Faces {
    std::string file;
    ShapingFont shaping;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
};

Font::Font(std::string_view file)
{
    const std::string path = PathOf(file);
    m_faces = std::make_unique<Faces>(std::string(file), OpenForShaping(path));
    FT_Init_FreeType(&m_faces->library);
    // This spread belongs to the renderer that works from a coverage bitmap, the one RenderField
    // ends up with, so it is set before a glyph is drawn.
    FT_Property_Set(m_faces->library, "bsdf", "spread", &FIELD_SPREAD);
    if (!FT_New_Face(m_faces->library, path.c_str(), 0, &m_faces->outlines))
        FT_Set_Pixel_Sizes(m_faces->outlines, 0, FIELD_PIXELS_PER_EM);
}

Font::~Font()
{
    FT_Done_FreeType(m_faces->library);
}

const Font& Font::Black()
{
    return Named("Mplus2-Black.otf");
}

const Font& Font::Bold()
{
    return Named("Mplus2-ExtraBold.otf");
}

const Font& Font::Named(std::string_view file)
{
    // Faces are never unloaded and nothing in them changes, so they outlive runs as the files do.
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> faces;
    auto found = faces.find(file);
    if (found == faces.end())
        found = faces.emplace(std::string(file), std::unique_ptr<Font>(new Font(file))).first;
    return *found->second;
}

bool Font::Exists(std::string_view file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(file), error);
}

bool Font::Has(char32_t character) const
{
    return HasGlyph(m_faces->shaping.get(), character);
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const
{
    ShapingBuffer buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster and comes back as Shaped::character; a ligature of
    // characters 3 and 4 reports 3.
    for (size_t i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer.get(), text[i], static_cast<unsigned>(i));
    return ShapeBuffer(m_faces->shaping.get(), buffer.get());
}

Font::Field Font::FieldOf(uint32_t glyph) const
{
    const std::string key = fmt::format("{}{}", m_faces->file, glyph);
    if (const Sprite* sprite = Atlas::instance().Find(key))
        return {*sprite, (*s_fieldBounds)[key]};
    if (!RenderField(m_faces->outlines, glyph))
        return {};

    const FT_GlyphSlot slot = m_faces->outlines->glyph;
    Bitmap field(Size(slot->bitmap.width, slot->bitmap.rows));
    for (int y = 0; y < field.size.y; ++y) {
        for (int x = 0; x < field.size.x; ++x)
            field.at(x, y) = Pixel(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    }
    // FreeType gives the top row's height above the baseline, so the rows are taken off to reach
    // the lower edge: a top of 60 with 73 rows gives -13 pixels, or -0.2 em.
    const Vec2 corner(slot->bitmap_left, slot->bitmap_top - field.size.y), em(FIELD_PIXELS_PER_EM);
    const Rect bounds{corner / em, (corner + Vec2(field.size)) / em};
    (*s_fieldBounds)[key] = bounds;
    return {Atlas::instance().Add(key, field), bounds};
}

bool Emoji::Has(char32_t character)
{
    return HasGlyph(EmojiFont(), character);
}

std::optional<uint32_t> Emoji::Find(std::string_view utf8)
{
    ShapingBuffer buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), utf8.data(), static_cast<int>(utf8.size()), 0, -1);
    const std::vector<Font::Shaped> shaped = ShapeBuffer(EmojiFont(), buffer.get());
    // A sequence the font cannot join shapes into several glyphs and is refused. An unknown
    // character still gives one glyph, without a picture, so the PNG is checked as well.
    if (shaped.size() != 1)
        return std::nullopt;
    hb_blob_t* png = hb_ot_color_glyph_reference_png(EmojiFont(), shaped[0].glyph);
    const bool hasPicture = hb_blob_get_length(png) > 0;
    hb_blob_destroy(png);
    return hasPicture ? std::optional(shaped[0].glyph) : std::nullopt;
}

std::optional<Bitmap> Emoji::Load(uint32_t glyph)
{
    hb_blob_t* png = hb_ot_color_glyph_reference_png(EmojiFont(), glyph);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png, &length);
    // Decoding comes before the blob is released, because the bytes belong to it.
    std::optional<Bitmap> bitmap = Bitmap::Decode({bytes, length});
    hb_blob_destroy(png);
    return bitmap;
}

} // namespace rummage
