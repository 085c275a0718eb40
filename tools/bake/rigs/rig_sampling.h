#pragma once

#include "bake/rigs/rig_motions.h"

namespace bake {

/// Turns formulas into the evenly spaced samples that the game plays, with planted feet worked out.
engine::RigAnimation SampleMotion(const std::string& name, const Motion& motion, const engine::RigData& rig);

} // namespace bake
