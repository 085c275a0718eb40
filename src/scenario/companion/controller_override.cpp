/*
 * Steers chosen bones of a skeleton towards a point or a node, and blends that steering in and out
 * through the weight of a bone driver. Each controller type gets a descriptor at its first start,
 * which is kept after a stop so that later starts reuse its driver. Starting and stopping set the
 * data and the fade, and the frame hook moves the bone for as long as the override counts as
 * active.
 */
#include "scenario/companion/controller_override.h"

namespace scenario {
namespace {

BoneDriver* DriverOfBone(SkeletonRenderer* skeleton, const Name& bone)
{
    for (BoneDriver* driver : skeleton->GetNode()->FindAllBelow<BoneDriver>(Inactive::Include)) {
        // The search can reach drivers lower in the tree that serve another skeleton with a bone
        // of the same name, so both must match.
        if (driver->BoneName() == bone.Text() && &driver->GetSkeleton() == skeleton)
            return driver;
    }
    const Vec2 restingPlace = skeleton->RigToWorld(skeleton->GetBone(bone).Position());
    Node* node = Node::Create(bone.Text(), skeleton->GetNode());
    node->SetPosition(restingPlace);
    return node->AddComponent<BoneDriver>(bone, skeleton);
}

Vec2 ParentPivotOf(const Rig& rig, const Name& bone)
{
    const std::vector<RigPart>& parts = rig.Contents().Parts;
    const int parent = parts[rig.PartIndex(bone)].Parent;
    return parent == NoIndex ? Vec2(0) : parts[parent].Pivot;
}

} // namespace

REGISTER_TYPE(SpineControllerOverride);

BoneControl::BoneControl(SkeletonRenderer* skeleton, const Name& bone)
    : ControlBone(DriverOfBone(skeleton, bone)), _skeleton(skeleton),
      _localOrigin(ParentPivotOf(*skeleton->GetRig(), bone))
{
    SetAlpha(0);
}

Tween BoneControl::Fade(float alpha, float duration)
{
    if (duration <= 0) {
        SetAlpha(alpha);
        return {};
    }
    // Starts from the present weight, so a fade-in cut short at 0.4 fades out from 0.4 and does
    // not jump to 1 first.
    return TweenValue(ControlBone, Alpha(), alpha, duration,
                      [driver = ControlBone](float weight) { driver->Weight = weight; });
}

void BoneControl::MoveTo(Vec2 point, BoneOverrideSpace space)
{
    // With a parent pivot of (1, 2), the local point (3, 0) is (4, 2) in the rig, which is then
    // turned into a world position.
    BoneTransform()->SetPosition(space == BoneOverrideSpace::World ? point
                                                                   : _skeleton->RigToWorld(_localOrigin + point));
}

void SpineControllerOverride::StartOverride(SkeletonControllerType type, const ControlOverrideData& data,
                                            bool globalOverride)
{
    const auto [entry, isNew] = _controllerOverrides.try_emplace(type, Attached<SkeletonRenderer>(), type);
    entry->second.StartOverride(data, globalOverride);
}

void SpineControllerOverride::StopOverride(SkeletonControllerType type, bool globalOverride)
{
    if (const auto entry = _controllerOverrides.find(type); entry != _controllerOverrides.end())
        entry->second.StopOverride(globalOverride);
}

bool SpineControllerOverride::IsOverride(SkeletonControllerType type) const
{
    const auto entry = _controllerOverrides.find(type);
    return entry != _controllerOverrides.end() && entry->second.IsOverride();
}

void SpineControllerOverride::OnFrame()
{
    for (auto& [type, descriptor] : _controllerOverrides)
        descriptor.UpdateOverride();
}

SpineControllerOverride::ControllerOverrideDescriptor::ControllerOverrideDescriptor(SkeletonRenderer* skeleton,
                                                                                    SkeletonControllerType type)
    : _boneControl(skeleton, TumoSkeletonExtensions::GetSkeletonControllerName(type))
{
}

void SpineControllerOverride::ControllerOverrideDescriptor::StartOverride(const ControlOverrideData& data,
                                                                          bool globalOverride)
{
    if (!CanProceedOperation(globalOverride))
        return;
    _data = data;
    _globalOverride = globalOverride;
    Fade(1, data.FadeInDuration, data.FadeInEase);
    UpdateOverride();
}

void SpineControllerOverride::ControllerOverrideDescriptor::StopOverride(bool globalOverride)
{
    if (!CanProceedOperation(globalOverride))
        return;
    _globalOverride = false;
    // Has to come before the reset, since the fade-out settings are in the data. Once that is
    // gone, `UpdateOverride` leaves the bone where it is while its weight falls.
    if (_data)
        Fade(0, _data->FadeOutDuration, _data->FadeOutEase);
    _data.reset();
}

void SpineControllerOverride::ControllerOverrideDescriptor::UpdateOverride()
{
    // The target's position is read anew each frame, so a moving one is followed.
    if (IsOverride())
        _boneControl.MoveTo(_data->TargetPoint ? *_data->TargetPoint : _data->Target->Position(), _data->OverrideSpace);
}

void SpineControllerOverride::ControllerOverrideDescriptor::Fade(float alpha, float duration, Ease ease)
{
    // An earlier fade left running would go on writing the same weight, even over one that is set
    // at once.
    _overrideTween.Kill();
    _overrideTween = _boneControl.Fade(alpha, duration).SetEase(ease);
}

} // namespace scenario
