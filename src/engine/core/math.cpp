/*
 * Computes steps, angles, rotations, colours, bounds and curves, and keeps no state between calls.
 * Turns and Euler angles are wrapped through `Repeat`, and the vector steps share `StepTowards`.
 * `ToEuler` takes apart what `FromEuler` puts together, so the two must keep the same order of
 * axes. `Curve::Through` computes the slopes that `Evaluate` later blends.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {
namespace {

constexpr float TinyLength = 1e-5f;

template <class V>
V StepTowards(V from, V to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // Returns `to` itself at the end, so no rounding is left over. The test for 0 matters when
    // `maxStep` is negative, where the first test fails and the division would be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// Rounds away the noise of the trigonometry, so that an angle of 0 never reads as 359.99997.
float TidyDegrees(double radians)
{
    const double degrees = std::round(radians * (180 / M_PI) * 1e4) / 1e4;
    return Repeat(static_cast<float>(degrees), 360);
}

} // namespace

float InverseLerp(float from, float to, float value)
{
    // The bounds may run downwards: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length)
{
    if (length <= 0)
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // -90 in 360 gives -90 + 360 = 270. A tiny negative value can round up to `length` itself,
    // which is outside the range and so becomes 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float BackAndForth(float value, float length)
{
    // With length 10, 3 stays 3, while 13 gives 10 - |13 - 10| = 7; the pattern repeats every 20.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. A half turn comes out as
    // +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t)
{
    // Not wrapped: from 350 to 10, a share of 1 gives 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the numbers, so nothing but 0 is approximately 0. The vector
    // overload uses a fixed distance instead.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

bool Approximately(Vec3 a, Vec3 b)
{
    return glm::distance(a, b) < TinyLength;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return StepTowards(from, to, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // from 0 to 180 degrees.
    const float degrees = Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
    return degrees <= maxDegrees || degrees == 0 ? to : glm::normalize(glm::slerp(from, to, maxDegrees / degrees));
}

Vec2 Normalized(Vec2 vector)
{
    return Normalized(WithZ(vector));
}

Vec3 Normalized(Vec3 vector)
{
    const float length = glm::length(vector);
    return length > TinyLength ? vector / length : Vec3(0);
}

float AngleOf(Vec2 direction)
{
    return Degrees(std::atan2(direction.y, direction.x));
}

float SignedAngle(Vec2 from, Vec2 to)
{
    // Both arguments of the arctangent scale with the two lengths, so the vectors need not be
    // normalized. From +x to +y is +90.
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Vec2 Rotated(Vec2 vector, float degrees)
{
    const float cos = std::cos(Radians(degrees));
    const float sin = std::sin(Radians(degrees));
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Quat FromEuler(Vec3 degrees)
{
    const Quat roll = glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0)
        return roll;
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where the arcsine would be NaN.
    const double pitchSine = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, yaw and roll turn about the same axis and can't be told apart,
    // so yaw takes the whole turn and roll is 0.
    if (std::abs(pitchSine) > 0.999999)
        return {TidyDegrees(std::asin(pitchSine)), TidyDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {TidyDegrees(std::asin(pitchSine)), TidyDegrees(std::atan2(m[2][0], m[2][2])),
            TidyDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Zero when `forward` is zero or parallel to `up`, which leaves the roll undefined.
    if (x == Vec3(0))
        return RotationBetween({0, 0, 1}, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0) || to == Vec3(0))
        return {1, 0, 0, 0};
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) // Opposites: stay in the picture's plane where that is possible.
        return glm::angleAxis(Pi, std::abs(from.z) < 0.5f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    // These parts are in proportion to the cosine and sine of half the angle, so normalizing is
    // enough. For opposites they would all near 0, hence the case above.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

std::optional<Color> Color::Parse(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    const size_t digits = hex.size() == 3 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < hex.size(); ++i) {
        unsigned value = 0;
        const char* first = hex.data() + i * digits;
        // Fails unless every digit of the channel was read, as for "1g".
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // One digit counts as doubled: "8" is 8 / 15, the same as "88", 136 / 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Transformed(const Matrix& matrix) const
{
    const Vec2 half = Size() / 2.0f;
    const Vec2 center = matrix * Vec4(Center(), 0, 1);
    // Adding the absolute reach of both half axes covers all four corners: a square of half size
    // 1, turned by 45 degrees, reaches 0.707 + 0.707 = 1.414.
    const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
    return {center - reach, center + reach};
}

Curve Curve::Through(const std::vector<Vec2>& points)
{
    const auto slopeAfter = [&](size_t i) {
        const Vec2 step = points[i + 1] - points[i];
        return step.x > 0 ? step.y / step.x : 0;
    };
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i) {
        float slope = 0;
        if (points.size() > 1) {
            const float before = slopeAfter(i > 0 ? i - 1 : 0);
            const float after = slopeAfter(std::min(i, points.size() - 2));
            // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. At a peak, a
            // dip or a level stretch it is 0. An end point uses its single segment twice, and so
            // gets that segment's slope.
            slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
        }
        curve.Keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return curve;
}

float Curve::Evaluate(float time) const
{
    if (Keys.empty())
        return 0;
    // Keys must be in order of time. The first key later than `time` ends the segment, so `span`
    // is above 0 even where keys share a time; of those, the last one counts.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return Keys.front().Value;
    if (next == Keys.end())
        return Keys.back().Value;
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span;
    const float u = 1 - t;
    // Cubic Hermite blend; slopes are per unit of time, hence `span`. Between values 0 and 10 with
    // flat slopes, halfway gives 0.25 * 2 * 10 = 5.
    return u * u * ((1 + 2 * t) * a.Value + t * span * a.OutSlope) +
           t * t * ((1 + 2 * u) * b.Value - u * span * b.InSlope);
}

} // namespace engine
