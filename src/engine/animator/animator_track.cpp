/*
 * Sets a node to what a track's keys give for one moment of a clip, and finds how long those keys
 * run. `Apply` picks the node, then hands it to the pose step and the look step before it switches
 * the active flag. Where a setter takes several values at once and only some have keys, the rest
 * are read back from the node.
 */
#include "engine/animator/animator_track.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

bool IsKeyed(const Curve& curve)
{
    return !curve.Keys.empty();
}

float KeyedOr(const Curve& curve, float time, float unkeyed)
{
    return IsKeyed(curve) ? curve.Evaluate(time) : unkeyed;
}

template <class T>
float LastKeyTime(const std::vector<TimedValue<T>>& keys)
{
    return keys.empty() ? 0 : keys.back().Time;
}

/// The last key at or before `time`, or else the first.
template <class T>
auto KeyInForce(const std::vector<TimedValue<T>>& keys, float time)
{
    // Needs at least one key. The search skips the first, so stepping back one always lands on a
    // key: with keys at 0.2 and 0.5, time 0.1 gives the first and 0.5 the second.
    return std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &TimedValue<T>::Time) - 1;
}

Color BlendedColor(const std::vector<TimedValue<Color>>& keys, float time)
{
    const auto from = KeyInForce(keys, time);
    const auto to = from + 1;
    return to == keys.end() ? from->Value : Lerp(from->Value, to->Value, InverseLerp(from->Time, to->Time, time));
}

void ApplyKeyedPose(const AnimatorTrack& track, Node& node, float time)
{
    if (IsKeyed(track.X) || IsKeyed(track.Y)) {
        const Vec3 now = node.LocalPosition();
        node.SetLocalPosition(Vec2(KeyedOr(track.X, time, now.x), KeyedOr(track.Y, time, now.y)));
    }
    if (IsKeyed(track.Scale) || IsKeyed(track.ScaleX) || IsKeyed(track.ScaleY)) {
        // `Scale` fills both axes, then an axis with its own keys overrides it: `Scale` 2 with
        // `ScaleX` 3 gives (3, 2).
        const Vec2 both = IsKeyed(track.Scale) ? Vec2(track.Scale.Evaluate(time)) : Vec2(node.LocalScale());
        node.SetLocalScale(Vec2(KeyedOr(track.ScaleX, time, both.x), KeyedOr(track.ScaleY, time, both.y)));
    }
    if (IsKeyed(track.Angle) || IsKeyed(track.AngleX) || IsKeyed(track.AngleY)) {
        const Vec3 now = ToEuler(node.LocalRotation());
        node.SetLocalRotation(FromEuler({KeyedOr(track.AngleX, time, now.x), KeyedOr(track.AngleY, time, now.y),
                                         KeyedOr(track.Angle, time, now.z)}));
    }
}

void ApplyKeyedLook(const AnimatorTrack& track, Node& node, float time)
{
    if (track.Colors.empty() && !IsKeyed(track.Alpha) && track.Sprites.empty())
        return;
    const auto tint = [&](auto* shown) {
        // Without colour keys only the alpha can change; without alpha keys the colour brings its
        // own.
        const Color color = track.Colors.empty() ? shown->GetColor() : BlendedColor(track.Colors, time);
        shown->SetColor(color.WithAlpha(KeyedOr(track.Alpha, time, color.a)));
    };
    // The first match wins. A canvas group counts only when alpha is keyed; otherwise a graphic on
    // the same node gets its turn.
    if (auto* renderer = node.Attached<Renderer>())
        tint(renderer);
    else if (auto* group = node.Attached<CanvasGroup>(); group && IsKeyed(track.Alpha))
        group->SetAlpha(track.Alpha.Evaluate(time));
    else if (auto* graphic = node.Attached<Graphic>())
        tint(graphic);

    if (track.Sprites.empty())
        return;
    if (auto* renderer = node.Attached<SpriteRenderer>())
        renderer->SetSprite(KeyInForce(track.Sprites, time)->Value);
    else if (auto* image = node.Attached<UiImage>())
        image->SetSprite(KeyInForce(track.Sprites, time)->Value);
}

} // namespace

float AnimatorTrack::Length() const
{
    float length = std::max({LastKeyTime(Colors), LastKeyTime(Sprites), LastKeyTime(Active)});
    for (const Curve* curve : {&X, &Y, &Scale, &ScaleX, &ScaleY, &Angle, &AngleX, &AngleY, &Alpha})
        length = std::max(length, curve->Length());
    return length;
}

void AnimatorTrack::Apply(Node& animatorNode, float time) const
{
    Node& node = Target ? *Target : animatorNode;
    if (!node.IsAlive())
        return;
    ApplyKeyedPose(*this, node, time);
    ApplyKeyedLook(*this, node, time);
    // Comes last, so that a node switched on here already has this moment's pose and look.
    if (!Active.empty())
        node.SetActive(KeyInForce(Active, time)->Value);
}

} // namespace engine
