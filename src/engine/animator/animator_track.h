#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
struct TimedValue {
    float Time = 0;
    T Value{};

    RECORD_FIELDS(Time, Value)
};

/// The keys of one node in one state of an `Animator`, each list as `[time, value]` in order of time. Numbers follow
/// a smooth curve, colours blend, sprites and active flags switch. What has no keys stays as it is.
struct AnimatorTrack {
    /// The animator's own node unless named.
    Node* Target = nullptr;
    /// The local pose; `Scale` sets x and y alike, and `Angle` is about z.
    Curve X, Y, Scale, ScaleX, ScaleY, Angle, AngleX, AngleY;
    /// Of the node's renderer, canvas group or graphic.
    Curve Alpha;
    std::vector<TimedValue<Color>> Colors;
    std::vector<TimedValue<Sprite*>> Sprites;
    std::vector<TimedValue<bool>> Active;

    float Length() const;
    void Apply(Node& animatorNode, float time) const;

    RECORD_FIELDS(Target, X, Y, Scale, ScaleX, ScaleY, Angle, AngleX, AngleY, Alpha, Colors, Sprites, Active)
};

} // namespace engine
