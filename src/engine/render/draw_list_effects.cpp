/*
 * Applies materials by changing the drawing state and tint around the caller's drawing, and then
 * putting them back. AddWithMaterial adds any outline first, so that it lies behind, then has
 * UseShader choose the program and its parameters, and draws. Camera passes do not draw the
 * caller's things again: they lay one quad over the picture, for a spotlight or a ripple.
 * Positions and lengths are turned into the target's pixels before they become parameters.
 */
#include "engine/render/backend/texture_cache.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {
namespace {

Vec4 WithStrength(Color color, float strength)
{
    return {color.r, color.g, color.b, color.a * strength};
}

/// The band's middle line as `dot(pixel, xy) = z`, scaled so that its edges lie at 1.
Vec4 ShineBand(const Rect& pixels, float width, float progress)
{
    constexpr Vec2 Heading{0.91f, -0.42f};
    const float length = glm::dot(pixels.Size(), glm::abs(Heading));
    const float halfWidth = std::max(width * length / 2, 1.0f);
    // The travel is longer than the rectangle by a whole band, so that the band starts and ends
    // just outside. For 100 by 100 pixels and a width of 0.2, the length is 133 and half the band
    // 13.3; at progress 0 the middle lies 79.8 before the centre, and the band's front edge 66.5
    // before it, right at the corner.
    const float middle = glm::dot(pixels.Center(), Heading) + (progress - 0.5f) * (length + 2 * halfWidth);
    return Vec4(Heading, middle, 0) / halfWidth;
}

} // namespace

void DrawList::AddWithMaterial(const Material& material, const Rect& bounds, const std::function<void()>& draw)
{
    if (material.IsUntouched()) {
        draw();
        return;
    }

    // The copy includes the clip but not the stack of outer clips, so `draw` has to match each
    // PushClip with a PopClip.
    const DrawState outerState = _state;
    const Color outerTint = _materialTint;
    if (material.GetShader() == Shader::Outline || material.IsSet("_GlowColor"))
        AddOutline(material, draw);
    // TwoColor gets its colours as parameters in UseShader, so the tint stays out of it. Otherwise
    // the tint is multiplied onto the outer one, so that an outer opacity still counts.
    if (material.GetShader() != Shader::TwoColor)
        _materialTint = outerTint * material.GetColor();
    UseShader(material, _space(bounds));
    draw();
    _state = outerState;
    _materialTint = outerTint;
}

void DrawList::UseShader(const Material& material, const Rect& pixels)
{
    // An effect at rest is left out, and so costs no draw call.
    const auto use = [this](DeviceProgram program, Vec4 color, Vec4 second = {}, Vec4 third = {}) {
        // TwoColor is used even when its first colour is transparent, since the second may still
        // show.
        if (color.a > 0 || program == DeviceProgram::TwoColor) {
            _state.Program = program;
            _state.Parameters = {color, second, third};
        }
    };
    const auto shine = [&] {
        return WithStrength(material.GetColor("_ShininessColor"), material.GetFloat("_Intensity"));
    };
    // Weights the colour by its alpha: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
    const auto premultiplied = [&](std::string_view property) {
        const Vec4 color = material.GetVector(property);
        return Vec4(Vec3(color) * color.a, color.a);
    };

    switch (material.GetShader()) {
    case Shader::Fill:
        use(DeviceProgram::Fill, WithStrength(material.GetColor("_FillColor"), material.GetFloat("_FillPhase")));
        break;
    case Shader::BandShine: {
        const float width = material.GetFloat("_Width");
        const float progress = material.GetFloat("_TimeController");
        if (width > 0 && progress > 0 && progress < 1)
            use(DeviceProgram::BandShine, shine(), ShineBand(pixels, width, progress));
        break;
    }
    case Shader::CircleShine: {
        const float radius = material.GetFloat("_ExternalRadius") * PixelsPerUnit();
        const float width = material.GetFloat("_Radius") * PixelsPerUnit();
        if (radius > 0 && width > 0)
            use(DeviceProgram::CircleShine, shine(),
                {_space(Vec2(material.GetVector("_CenterPosition"))), radius, width});
        break;
    }
    case Shader::TwoColor:
        use(DeviceProgram::TwoColor, premultiplied("_Color"), premultiplied("_Color2"),
            {pixels.Min.y, std::max(pixels.Height(), 1.0f), 0, 0});
        break;
    case Shader::Spotlight: UseSpotlight(material, _space(Vec2(material.GetVector("_Center")))); break;
    default: break;
    }
}

// Takes the centre in pixels. As progress goes from 0 to 1, the circle closes from 1.2 view
// heights to the material's radius while the shade deepens to 0.6: halfway to a radius of 0.2, the
// circle is at 0.7 and the shade at 0.3. The shade's colour is premultiplied by that opacity.
void DrawList::UseSpotlight(const Material& material, Vec2 center)
{
    constexpr Color Shade{0.07f, 0.05f, 0.18f, 0.6f};
    constexpr float StartRadius = 1.2f;
    constexpr float SoftEdge = 0.06f;

    const float progress = Clamp01(material.GetFloat("_TimeFactor"));
    const auto height = _view.Height();
    const float radius = Lerp(StartRadius, material.GetFloat("_Radius"), progress) * height;
    _state.Program = DeviceProgram::Spotlight;
    _state.Parameters = {Vec4(Shade.r, Shade.g, Shade.b, 1) * (Shade.a * progress),
                         Vec4(center, radius - SoftEdge * height / 2, radius + SoftEdge * height / 2)};
}

/// Stamps the silhouette in a circle behind the picture, which works for any mesh and needs no spare rim in a texture.
void DrawList::AddOutline(const Material& material, const std::function<void()>& draw)
{
    constexpr int Stamps = 12;
    constexpr float OpacityOfAStamp = 0.6f;

    const Color glow = material.GetColor("_GlowColor");
    if (glow.a <= 0)
        return;

    const DrawState outerState = _state;
    const Color outerTint = _materialTint;
    const Vec2 origin = _space.Origin;
    const Vec2 reach(material.GetFloat("_OutlineWidth") * PixelsPerUnit(), 0);
    _state.Program = DeviceProgram::Fill;
    // The fill keeps its full strength, and the glow's alpha goes into the tint instead: an alpha
    // of 0.5 gives each stamp 0.6 * 0.5 * 0.5 = 0.15.
    _state.Parameters = {Vec4(glow.r, glow.g, glow.b, 1)};
    // The stamps overlap, so that their sum would rise too soon if each faded evenly.
    _materialTint.a *= OpacityOfAStamp * glow.a * glow.a;
    for (int stamp = 0; stamp < Stamps; ++stamp) {
        // Shifts the space itself by 30 degrees more each time, so the offset is in pixels and
        // holds whatever transforms `draw` uses. It starts from the saved origin, so that the
        // shifts don't add up.
        _space.Origin = origin + Rotated(reach, 360.0f * static_cast<float>(stamp) / Stamps);
        draw();
    }
    _space.Origin = origin;
    _materialTint = outerTint;
    _state = outerState;
}

void DrawList::AddCameraPass(const Material& material)
{
    if (material.GetFloat("_TimeFactor") <= 0)
        return;

    const DrawState outerState = _state;
    const Vec2 center = _view.Min + Vec2(material.GetVector("_Center")) * _view.Size();
    if (material.GetShader() == Shader::Spotlight) {
        UseSpotlight(material, center);
        // The clip is already in pixels, so the quad goes through the default mapping, which
        // changes nothing.
        EmitQuad(ClipBounds(), {}, {}, _textures.White(), Premultiplied(Color::White));
    } else if (material.GetShader() == Shader::Ripple) {
        AddRipple(Clamp01(material.GetFloat("_TimeFactor")), center);
    }
    _state = outerState;
}

void DrawList::AddRipple(float progress, Vec2 center)
{
    // In view heights.
    constexpr float Reach = 0.28f;
    constexpr float WaveWidth = 0.06f;
    constexpr float Bend = 0.02f;

    const auto height = _view.Height();
    const Rect view = ClipBounds();
    const Rect stirred = Rect::Around(center, Vec2(2 * (Reach + WaveWidth) * height));
    // Only the part of the view that the wave can reach is drawn. A ripple wholly outside is
    // clamped to an edge, has no size and is left out.
    const Int2 min = glm::clamp(stirred.Min, view.Min, view.Max);
    const Int2 max = glm::clamp(stirred.Max, view.Min, view.Max);
    if (min.x == max.x || min.y == max.y)
        return;

    _state.Program = DeviceProgram::Ripple;
    _state.Clip = {min, max - min};
    // The ring widens while its bend dies down: at progress 0.5 in a view 1000 pixels high, the
    // radius is 140 and the bend 10. The narrowed clip stays in the state until AddCameraPass
    // restores it.
    _state.Parameters = {Vec4(center, Reach * progress * height, WaveWidth * height),
                         Vec4(Bend * (1 - progress) * height), Vec4(min, max - min)};
    EmitQuad(ClipBounds(), {}, {}, {}, {});
}

} // namespace engine
