#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace foundation {

using namespace engine;

struct TransformExtensions {
    /// Sets the world scale. Along an axis on which a parent has scale 0 nothing can, and the local scale becomes 1.
    static void SetLossyScaleScale(AnyNode node, Vec3 worldScale);
    /// Puts the node on its parent's origin, unturned and unscaled.
    static void Reset(AnyNode node);
    /// Destroys the active children at once, with all that is below them. Inactive children stay.
    static Node* Clear(AnyNode node);
    /// Finds by a path too.
    static Node* FindOrCreateChild(AnyNode node, std::string_view name);

    /// Tweens the z angle from its present value, read as 0 to 360, to the number as given. The other two angles are
    /// read afresh at every step, so other tweens may turn them meanwhile.
    static Tween DORotateZ(AnyNode node, float endValue, float duration);
};

} // namespace foundation
