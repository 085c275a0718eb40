/*
 * Finds a bone by name once and then pulses its scale with a tween. Initialize leaves the bone
 * empty when there is no skeleton or no such part, and Pulse checks for that.
 */
#include "toolkit/effects/pulsable_spine_bone.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace toolkit {

void PulsableSpineBone::Initialize()
{
    _scalableBone.reset();
    if (_skeletonAnimation == nullptr)
        return;
    if (Rig* rig = _skeletonAnimation->GetRig(); rig != nullptr && rig->HasPart(_scalableBoneName)) {
        _scalableBone = _skeletonAnimation->GetBone(_scalableBoneName);
        return;
    }
    Log::Error("There is no bone with name {} attached to object {}", _scalableBoneName,
               _skeletonAnimation->GetNode()->Path());
}

void PulsableSpineBone::Pulse()
{
    if (IsScaleLocked || !_scalableBone)
        return;
    // Held until the tween completes: a second pulse would otherwise take a half-swollen scale as
    // its start and end there.
    IsScaleLocked = true;
    const Bone bone = *_scalableBone;
    const float start = bone.Scale().x;
    // Both axes follow the x scale, so a pulse ends with the bone as wide as it is tall.
    TweenValue(_skeletonAnimation, start, start * ScaleCoefficient, Duration * 0.5f,
               [bone](float scale) {
                   bone.SetScale({scale, scale});
               })
        .SetEase(Ease::InSine)
        .SetLoops(2, Loop::Yoyo)
        .OnComplete([this] { IsScaleLocked = false; });
}

} // namespace toolkit
