/*
 * Offers helpers that scale, reset, clear, search and turn scene nodes.
 */
#include "foundation/scene/transform_extensions.h"

#include "engine/scene/scene.h"

namespace foundation {

void TransformExtensions::SetLossyScaleScale(AnyNode node, Vec3 worldScale)
{
    // With a local scale of 1, the world scale shows what the parents contribute. If that is 2 and
    // 6 is wanted, the local scale becomes 3.
    node->SetLocalScale(1);
    Vec3 scale = node->WorldScale();
    for (int axis = 0; axis < Vec3::length(); ++axis)
        scale[axis] = scale[axis] != 0 ? worldScale[axis] / scale[axis] : 1;
    node->SetLocalScale(scale);
}

void TransformExtensions::Reset(AnyNode node)
{
    node->SetLocalScale(1);
    node->SetLocalPosition(Vec3(0));
    node->SetLocalAngle(0);
}

Node* TransformExtensions::Clear(AnyNode node)
{
    // Loops over a copy, because destroying a child at once changes the node's own list.
    for (Node* child : std::vector(node->Children())) {
        if (child->IsActive())
            DestroyNow(child);
    }
    return node;
}

Node* TransformExtensions::FindOrCreateChild(AnyNode node, std::string_view name)
{
    Node* child = node->Find(name);
    return child ? child : Node::Create(std::string(name), node);
}

Tween TransformExtensions::DORotateZ(AnyNode node, float endValue, float duration)
{
    const auto setAngle = [node](float angle) {
        // Replaces the z angle alone, on the rotation as it is at this step.
        node->SetRotation(FromEuler(WithZ(ToEuler(node->Rotation()), angle)));
    };
    return TweenValue(
        node.Get(), [node] { return node->Angle(); }, setAngle, endValue, duration);
}

} // namespace foundation
