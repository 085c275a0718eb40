#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "toolkit/transformers.h"

#include <optional>
#include <string>

namespace toolkit {

using namespace engine;

/// A hint that swells one bone of a character and shrinks it back, while the rest of it goes on with its animation:
/// the part of the picture that hangs on the bone pulses. A record within its owner's fields; the owner calls
/// `Initialize` once before play.
class PulsableSpineBone : public PulsableObject {
public:
    /// Looks the bone up; a name that the rig lacks is logged, and every pulse of this record then does nothing.
    void Initialize() override;
    /// Out to `ScaleCoefficient` times the bone's scale and back over `Duration`, unless a pulse runs already.
    void Pulse() override;

    SkeletonRenderer* Skeleton() const { return _skeletonAnimation; }
    const std::string& BoneName() const { return _scalableBoneName; }

private:
    std::string _scalableBoneName;
    SkeletonRenderer* _skeletonAnimation = nullptr;
    std::optional<Bone> _scalableBone;

    RECORD_FIELDS(ScaleCoefficient, Duration, _scalableBoneName, Required(_skeletonAnimation))
};

} // namespace toolkit
