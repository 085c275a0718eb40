#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using Matrix = glm::mat4;

constexpr float Pi = 3.14159265358979f;

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// The sign of 0 is +1.
constexpr float Sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

/// Half rounds to even.
inline int RoundToInt(float value)
{
    return static_cast<int>(std::lrint(value));
}

template <class T>
constexpr T Extrapolate(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return t >= 1 ? to : Extrapolate(from, to, Clamp01(t));
}

inline Vec3 WithZ(Vec2 point, float z = 0)
{
    return {point, z};
}

/// Where `value` lies between the bounds, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into [0, length).
float Repeat(float value, float length);
float BackAndForth(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
/// From one angle towards another by a share from 0 to 1 of the shorter turn between them, in degrees.
float LerpAngle(float from, float to, float t);
bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);

// These land exactly on their target.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// The zero vector stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Degrees counter-clockwise from +x.
float AngleOf(Vec2 direction);
float SignedAngle(Vec2 from, Vec2 to);
Vec2 Rotated(Vec2 vector, float degrees);

/// Degrees about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat RotationBetween(Vec3 from, Vec3 to);

/// Straight (not premultiplied) alpha; white unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;

    /// "#rgb", "#rrggbb" or "#rrggbbaa"; the "#" is optional.
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An axis-aligned rectangle with y up; also the world bounds of things.
struct Rect {
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Center() const { return (Min + Max) / 2.0f; }
    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    /// With its left and bottom edges but not its right and top ones, so that rectangles side by side never both
    /// hold a point on the edge they share.
    bool ContainsHalfOpen(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Overlaps(const Rect& o) const
    {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y;
    }
    Rect Including(Vec2 point) const { return {glm::min(Min, point), glm::max(Max, point)}; }
    Rect Including(const Rect& o) const { return {glm::min(Min, o.Min), glm::max(Max, o.Max)}; }
    /// The bounds of this rectangle after a transformation.
    Rect Transformed(const Matrix& matrix) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin{0, 0, 0};
    Vec3 Direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// A smooth curve through keys, constant beyond its ends. Without keys it is 0.
struct Curve {
    struct Key {
        float Time = 0, Value = 0, InSlope = 0, OutSlope = 0;
    };
    std::vector<Key> Keys;

    /// Slopes are chosen so that the curve never overshoots its points; two points make a straight line.
    static Curve Through(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    float Length() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

} // namespace engine
