#include "engine/skeleton/bone_links.h"

namespace engine {

REGISTER_TYPE(BoneFollower);
REGISTER_TYPE(BoneDriver);

BoneLink::BoneLink(Name bone, SkeletonRenderer* skeleton) : _bone(std::move(bone)), _skeleton(skeleton) {}

void BoneFollower::Follow()
{
    const Matrix bone = GetSkeleton().BoneToWorld(_bone);
    GetNode()->SetPosition(Vec2(bone[3]));
    // By the upward axis, which stays upward when the character faces the other way.
    const Vec2 up = bone[1];
    if (FollowsRotation && up != Vec2(0))
        GetNode()->SetAngle(SignedAngle({0, 1}, up));
}

void BoneDriver::OnLateFrame()
{
    SkeletonRenderer& skeleton = GetSkeleton();
    skeleton.GetBone(_bone).Hold(skeleton.WorldToRig(GetNode()->Position()), Weight);
}

void BoneDriver::OnDisable()
{
    GetSkeleton().GetBone(_bone).Hold({0, 0}, 0);
}

} // namespace engine
