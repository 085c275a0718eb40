#pragma once

#include "engine/skeleton/bone_links.h"
#include "engine/tween/tween.h"
#include "scenario/companion/tumo_skeleton_extensions.h"

namespace scenario {

using namespace engine;

/// A `Local` point is measured from the controller bone's parent, and turns round with the character.
ENUM(BoneOverrideSpace, Local, World);

/// Where a character looks or points, and how that fades in and out.
struct ControlOverrideData {
    Node* Target = nullptr;
    /// Counts in place of `Target`.
    std::optional<Vec3> TargetPoint;
    BoneOverrideSpace OverrideSpace = BoneOverrideSpace::Local;
    float FadeInDuration = 0.3f;
    float FadeOutDuration = 0.3f;
    Ease FadeInEase = Ease::InOutSine;
    Ease FadeOutEase = Ease::InOutSine;
};

/// Takes over one bone, through the driver that the skeleton has for it or a new one. The weight starts at 0.
class BoneControl {
public:
    BoneControl(SkeletonRenderer* skeleton, const Name& bone);

    float Alpha() const { return ControlBone->Weight; }
    void SetAlpha(float alpha) { ControlBone->Weight = alpha; }
    Node* BoneTransform() const { return ControlBone->GetNode(); }
    const std::string& GetName() const { return ControlBone->BoneName(); }

    /// Without a duration the weight is set at once, and the tween is empty.
    Tween Fade(float alpha, float duration);
    void MoveTo(Vec2 point, BoneOverrideSpace space);

    BoneDriver* const ControlBone;

private:
    SkeletonRenderer* _skeleton;
    Vec2 _localOrigin;
};

/// Moves a skeleton's controller bones. A global override is a story's, and stays until a global stop: those that
/// composite animations start and stop meanwhile are ignored.
class SpineControllerOverride : public Component {
public:
    void StartOverride(SkeletonControllerType type, const ControlOverrideData& data, bool globalOverride);
    void StopOverride(SkeletonControllerType type, bool globalOverride);
    bool IsOverride(SkeletonControllerType type) const;

private:
    class ControllerOverrideDescriptor {
    public:
        ControllerOverrideDescriptor(SkeletonRenderer* skeleton, SkeletonControllerType type);

        void StartOverride(const ControlOverrideData& data, bool globalOverride);
        void StopOverride(bool globalOverride);
        void UpdateOverride();
        bool IsOverride() const { return _data && (_data->TargetPoint || engine::IsAlive(_data->Target)); }

    private:
        bool CanProceedOperation(bool globalOverride) const { return globalOverride || !_globalOverride; }
        void Fade(float alpha, float duration, Ease ease);

        bool _globalOverride = false;
        std::optional<ControlOverrideData> _data;
        BoneControl _boneControl;
        Tween _overrideTween;
    };

    void OnFrame() override;

    std::map<SkeletonControllerType, ControllerOverrideDescriptor> _controllerOverrides;
};

} // namespace scenario
