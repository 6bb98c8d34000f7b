/*
 * Assembles GLSL programs from shared pieces of text: shadow projection, mesh input, plate
 * vertices and texture lookup. The heights program writes how tall models stand, the blur softens
 * that, and the lit and plate programs compare their own points with the result. Uniform names,
 * attribute locations and the meaning of the effects vector are agreements with the painting code,
 * so both sides must change together. GLSL needs a declaration before its use, so the order in
 * which pieces are joined matters.
 */
#include "engine/world/paint/WorldShaders.h"

namespace rummage::WorldShaders {
namespace {

// Height pushes a point sideways along the slant: at y = 5 it moves by 1.0 in x and -1.4 in z. A
// height of 6 becomes 0.5. TALLEST must equal HEIGHT_MAP_RANGE, by which the difference is
// multiplied to get world units again.
const std::string SHADOW_SPACE = R"(
uniform vec4 u_shadowArea;
const float TALLEST = 12.0;
const vec2 SHADOW_SLANT = vec2(0.2, -0.28);

// Where a point's shadow lands on the map, and the point's height in the map's units.
vec3 ToShadowSpace(vec3 world)
{
    return vec3((world.xz + SHADOW_SLANT * world.y - u_shadowArea.xy) * u_shadowArea.zw, world.y / TALLEST);
}
)";

// ToWorld multiplies by the three rows sent for each instance. With w = 1 a point is moved as
// well; with w = 0 a normal is only turned and scaled.
const std::string MESH_INPUT = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_color;
layout(location = 3) in vec4 a_row0;
layout(location = 4) in vec4 a_row1;
layout(location = 5) in vec4 a_row2;
layout(location = 6) in vec4 a_overlay;
layout(location = 7) in vec4 a_effects;
uniform mat4 u_viewProjection;

vec3 ToWorld(vec4 local)
{
    return vec3(dot(a_row0, local), dot(a_row1, local), dot(a_row2, local));
}
)";

// Full darkness leaves 0.15 of the colour. A model that is not to be shadowed has its shadow
// height raised by 1, a full range of the map, which lifts it out of every shadow.
const std::string LIT_VERTEX = R"(
out vec3 v_normal;
out vec3 v_color;
out vec3 v_shadow;
#ifdef DISSOLVING
out vec4 v_burn;
#endif

void main()
{
    vec3 world = ToWorld(vec4(a_position, 1.0));
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_normal = ToWorld(vec4(a_normal, 0.0));
    v_color = mix(a_color, a_overlay.rgb, a_overlay.a) * (1.0 - 0.85 * a_effects.x);
    v_shadow = ToShadowSpace(world);
    v_shadow.z += 1.0 - a_effects.z;
#ifdef DISSOLVING
    v_burn = vec4(a_position * 7.0, a_effects.y);
#endif
}
)";

const std::string LIT_FRAGMENT = R"(
uniform sampler2D u_heights;
uniform float u_shadowDepth;
uniform vec3 u_toEye;
in vec3 v_normal;
in vec3 v_color;
in vec3 v_shadow;
#ifdef DISSOLVING
in vec4 v_burn;
#endif
out vec4 o_color;

const vec3 TO_KEY = vec3(-0.42, 0.74, 0.525);
const vec3 TO_HIGHLIGHT = vec3(-0.27, 0.915, 0.3);
const vec3 KEY = vec3(0.50, 0.49, 0.43);
const vec3 AMBIENT = vec3(0.60, 0.57, 0.66);
const vec3 FILL = vec3(0.16, 0.17, 0.26);
const vec3 GLOOM = vec3(0.60, 0.64, 0.46);

void main()
{
    vec3 normal = normalize(v_normal);
    vec2 under = (texture(u_heights, v_shadow.xy).rg - v_shadow.z) * u_shadowDepth;
    float lit = 1.0 - 0.72 * clamp(under.x * 1.7 - 0.1, 0.0, 1.0);
    float buried = clamp(under.y * 0.55, 0.0, 1.0);

    float key = clamp(dot(normal, TO_KEY) * 0.85 + 0.2, 0.0, 1.0) * lit;
    float edge = 1.0 - max(dot(normal, u_toEye), 0.0);
    float gloss = max(dot(normal, TO_HIGHLIGHT), 0.0);
    gloss *= gloss; gloss *= gloss; gloss *= gloss; gloss *= gloss;
    float sheen = gloss;
    gloss *= gloss; gloss *= gloss;

    vec3 color = v_color * (AMBIENT + KEY * key) + FILL * (edge * edge * (1.0 - key));
    color = (color + (0.07 * sheen + 0.36 * gloss) * lit) * (1.0 - GLOOM * buried);
#ifdef DISSOLVING
    vec3 wave = sin(v_burn.xyz + 1.7 * sin(v_burn.yzx * 1.3));
    float left = 0.5 + (wave.x + wave.y + wave.z) / 6.0 - v_burn.w;
    if (left <= 0.0)
        discard;
    color = mix(mix(vec3(1.0, 1.0, 0.8), vec3(1.0, 0.55, 0.1), min(left * 16.0, 1.0)), color, step(0.09, left));
#endif
    o_color = vec4(color, 1.0);
}
)";

// Plates lie flat at local y = 0, and the second coordinate of a point becomes z. The point is
// also passed on unprojected, for distances in the plate's own units.
const std::string PLATE_VERTEX = R"(
layout(location = 0) in vec2 a_point;
uniform mat4 u_viewProjection;
uniform mat4 u_world;
out vec2 v_point;
out vec2 v_shadow;

void main()
{
    vec4 world = u_world * vec4(a_point.x, 0.0, a_point.y, 1.0);
    gl_Position = u_viewProjection * world;
    v_point = a_point;
    v_shadow = ToShadowSpace(world.xyz).xy;
}
)";

// A picture of the atlas repeated in tiles. Its colours are multiplied in straight, not premultiplied.
const std::string MAIN_TEXTURE = R"(
uniform sampler2D u_mainTex;
uniform float u_hasMainTex;
uniform vec4 u_mainTexPart;   // Where the picture lies in the atlas: its corner, and its size.
uniform vec4 u_mainTexTiling; // A tile's size, and where the tiles begin, in tiles.

vec4 MainTexture(vec2 point)
{
    if (u_hasMainTex == 0.0)
        return vec4(1.0);
    vec2 at = fract(point / u_mainTexTiling.xy + u_mainTexTiling.zw);
    vec4 texel = texture(u_mainTex, u_mainTexPart.xy + at * u_mainTexPart.zw);
    return texel.a > 0.0 ? vec4(texel.rgb / texel.a, texel.a) : vec4(0.0);
}
)";

// Outside is a signed distance, negative within. For half size (2, 1) and radius 0.5, the point
// (2, 0) gives 0 and the centre -1. Dividing by `pixel` fades the edge over about one pixel.
// Polygons are cut by this distance too, so their size must contain them. The steps switch off
// hollow and drop shadow at zero inset or lift. The result is premultiplied, as the blending
// expects.
const std::string PLATE_FRAGMENT = R"(
uniform sampler2D u_heights;
uniform float u_shadowDepth;
uniform vec2 u_halfSize;
uniform vec4 u_top;
uniform vec4 u_bottom;
uniform vec4 u_border;
uniform vec4 u_edge; // Corner radius, border width, inset, lift.
uniform float u_shadow;
in vec2 v_point;
in vec2 v_shadow;
out vec4 o_color;

float Outside(vec2 point)
{
    vec2 corner = abs(point) - u_halfSize + u_edge.x;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - u_edge.x;
}

void main()
{
    float pixel = length(dFdx(v_point));
    float outside = Outside(v_point);
    float below = Outside(v_point + vec2(0.0, 0.45 * (u_edge.z + u_edge.w)));
    vec4 color = mix(u_bottom, u_top, v_point.y / u_halfSize.y * 0.5 + 0.5) * MainTexture(v_point);

    float hollow = clamp(1.0 + (below + u_edge.y) / max(u_edge.z, 1e-5), 0.0, 1.0) * step(1e-5, u_edge.z);
    vec2 above = texture(u_heights, v_shadow).rg * u_shadowDepth;
    float shade = u_shadow * (0.65 * smoothstep(0.0, 0.55, above.x) + 0.35 * min(above.y * 1.8, 1.0));
    color.rgb *= (1.0 - vec3(0.42, 0.45, 0.32) * hollow * hollow) * (1.0 - vec3(1.0, 1.0, 0.85) * shade);
    color = mix(color, vec4(u_border.rgb, 1.0), u_border.a * clamp((outside + u_edge.y) / pixel + 0.5, 0.0, 1.0));

    float cover = color.a * clamp(0.5 - outside / pixel, 0.0, 1.0);
    float drop = clamp(1.0 - below / max(u_edge.w, 1e-5), 0.0, 1.0) * step(1e-5, u_edge.w);
    o_color = vec4(color.rgb * cover, cover) + vec4(0.04, 0.02, 0.14, 1.0) * (0.45 * drop * drop * (1.0 - cover));
}
)";

/// For a strip of four vertices with no attributes.
const std::string VIEWPORT_PART = R"(
uniform vec4 u_part;
out vec2 v_point;
void main()
{
    v_point = mix(u_part.xy, u_part.zw, vec2(gl_VertexID & 1, gl_VertexID >> 1));
    gl_Position = vec4(v_point * 2.0 - 1.0, 0.0, 1.0);
})";

} // namespace

Source LitModel(bool dissolving)
{
    // Both stages get the define, since v_burn has to be declared in each.
    const std::string options = dissolving ? "#define DISSOLVING\n" : "";
    return {options + SHADOW_SPACE + MESH_INPUT + LIT_VERTEX, options + LIT_FRAGMENT};
}

Source Outline()
{
    // Multiplying the shift by w cancels the later division by w, so the rim is as wide on distant
    // models as on near ones.
    return {MESH_INPUT + R"(
void main()
{
    gl_Position = u_viewProjection * vec4(ToWorld(vec4(a_position, 1.0)), 1.0);
    gl_Position.xy += a_effects.zw * gl_Position.w;
})",
        R"(
out vec4 o_color;
void main()
{
    o_color = vec4(1.0, 0.93, 0.25, 1.0);
})"};
}

Source Plate()
{
    return {SHADOW_SPACE + PLATE_VERTEX, MAIN_TEXTURE + PLATE_FRAGMENT};
}

Source PlainPlate()
{
    // Has no border, rounding, shadow or drop shadow, so it suits only plates where all of these
    // are zero. It shares the vertex stage and leaves v_shadow unread.
    return {SHADOW_SPACE + PLATE_VERTEX, MAIN_TEXTURE + R"(
uniform vec2 u_halfSize;
uniform vec4 u_top;
uniform vec4 u_bottom;
in vec2 v_point;
out vec4 o_color;
void main()
{
    vec4 color = mix(u_bottom, u_top, v_point.y / u_halfSize.y * 0.5 + 0.5) * MainTexture(v_point);
    o_color = vec4(color.rgb * color.a, color.a);
})"};
}

Source Heights()
{
    // Looks straight down the shadow's slant without perspective. Depth falls from 0.5 at the
    // ground to -0.5 at full height, so under GL_LESS the tallest point wins each texel.
    return {SHADOW_SPACE + MESH_INPUT + R"(
out float v_height;
void main()
{
    vec3 point = ToShadowSpace(ToWorld(vec4(a_position, 1.0)));
    gl_Position = vec4(point.xy * 2.0 - 1.0, 0.5 - point.z * 0.5, 1.0);
    v_height = point.z;
})",
        R"(
in float v_height;
out vec4 o_color;
void main()
{
    o_color = vec4(v_height);
})"};
}

Source BlurHeights()
{
    // For each channel the weights add up to 1 over both sides: red 2 * (0.42 + 0.08), green 2 *
    // (0.2 + 0.18 + 0.12). Level heights thus pass through unchanged.
    return {VIEWPORT_PART,
        R"(
uniform sampler2D u_heights;
uniform vec2 u_step;
in vec2 v_point;
out vec4 o_color;

vec2 Pair(float steps)
{
    return texture(u_heights, v_point + u_step * steps).rg + texture(u_heights, v_point - u_step * steps).rg;
}

// Red is blurred a little, for the key light's shadow, and green a lot, for the gloom.
void main()
{
    vec2 sum = Pair(0.65) * vec2(0.42, 0.2) + Pair(2.5) * vec2(0.08, 0.18) + Pair(4.5) * vec2(0.0, 0.12);
    o_color = vec4(sum, 0.0, 1.0);
})"};
}

Source Copy()
{
    // u_part sets both where the picture is read and where it lands, so a part keeps its place.
    return {VIEWPORT_PART, R"(
uniform sampler2D u_picture;
in vec2 v_point;
out vec4 o_color;
void main()
{
    o_color = texture(u_picture, v_point);
})"};
}

} // namespace rummage::WorldShaders
