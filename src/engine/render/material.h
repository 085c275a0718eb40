#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

class Data;

/// The ways to draw, and the properties that each reads. All of them multiply by `_Color`.
/// - Fill: washes the picture with `_FillColor` by `_FillPhase` (0 to 1).
/// - BandShine: a slanted band of `_ShininessColor`, `_Width` of the picture wide and `_Intensity` strong, which
/// crosses
///   the picture as `_TimeController` goes from 0 to 1.
/// - CircleShine: a ring of `_ShininessColor` around the world point `_CenterPosition`, of radius `_ExternalRadius`,
///   fading over `_Radius` to each side, `_Intensity` strong.
/// - Outline: a glow of `_GlowColor`, whose alpha is its strength, `_OutlineWidth` units wide. Any other shader
///   glows too once that colour is set.
/// - TwoColor: tints with `_Color` at the top and `_Color2` at the bottom.
/// - Spotlight: as `_TimeFactor` goes from 0 to 1, a shade closes in on a circle of `_Radius` view heights around
///   `_Center`: a world point on a renderer, a viewport point on a camera pass.
/// - Ripple, on a camera pass: a wave that spreads from the viewport point `_Center` as `_TimeFactor` goes from 0 to 1.
ENUM(Shader, Plain, Fill, BandShine, CircleShine, Outline, TwoColor, Spotlight, Ripple);

/// A shader and the values of its properties. In data: `Fill`, or `{shader: Fill, _FillColor: "#2060a0"}`.
/// A property that no shader has throws.
class Material {
public:
    Material() = default;
    explicit Material(Shader shader) : _shader(shader) {}

    /// The current scene's material of this name, which renderers can share. It is made on first use.
    static Material& Shared(std::string_view name);

    Shader GetShader() const { return _shader; }
    /// Keeps the properties.
    void SetShader(Shader shader) { _shader = shader; }

    float GetFloat(std::string_view property) const { return GetVector(property).x; }
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    Color GetColor(std::string_view property = "_Color") const;
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor("_Color", value); }
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);

    bool IsSet(std::string_view property) const { return std::ranges::count(_values, property, &Value::Property) > 0; }

    /// Nothing has been set, so drawing can skip it.
    bool IsUntouched() const { return _shader == Shader::Plain && _values.empty(); }

private:
    struct Value {
        std::string_view Property;
        Vec4 Numbers;
    };

    friend void ReadValue(const Data& data, Material& material);
    static const Value* FindDefault(std::string_view property);
    static const Value& DefaultOf(std::string_view property);

    Shader _shader = Shader::Plain;
    std::vector<Value> _values;
};

void ReadValue(const Data& data, Material& material);

} // namespace engine
