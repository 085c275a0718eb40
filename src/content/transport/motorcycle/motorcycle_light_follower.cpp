/*
 * Keeps a light at a set offset from its target, moving sideways smoothly and only beyond a
 * margin, and turns it to face the target.
 */
#include "content/transport/motorcycle/motorcycle_light_follower.h"

#include "foundation/scene/vector_extensions.h"

namespace content::motorcycle {

REGISTER_TYPE(MotorcycleLightFollower);

void MotorcycleLightFollower::OnEnable()
{
    _velocity = Vec3(0);
    GetNode()->SetPosition(_target->Position() + _offset + _startOffset);
}

void MotorcycleLightFollower::OnLateFrame()
{
    Node* node = GetNode();
    const Vec3 position = node->Position();
    const Vec3 target = _target->Position();
    const Vec3 goal = target + _offset;
    const Vec3 smoothed = foundation::VectorExtensions::SmoothDamp(position, goal, _velocity, _smoothSpeed);
    const bool outside = goal.x < position.x - _margeX || goal.x > position.x + _margeX;
    const Vec3 placed{outside ? smoothed.x : position.x, target.y + _offset.y, position.z};
    node->SetPosition(placed);
    // The 90 added makes straight down the zero angle: a target right below gives -90 from atan2,
    // and -90 + 90 is 0.
    node->SetAngle(std::atan2(target.y - placed.y, target.x - placed.x) * 57.29578f + 90);
}

} // namespace content::motorcycle
