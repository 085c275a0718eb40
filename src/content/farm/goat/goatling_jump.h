#pragma once

#include "scenario/step.h"

namespace engine {
class SkeletonRenderer;
}

namespace content::goat {

/// A kid's hop from wherever it stands when the step starts to `to`, and perhaps back: a fifth of `seconds` to crouch,
/// a flight over an arc a tenth as high as it is wide, and the rest to land, or as long as its jump animation runs.
scenario::IGameScenario* GoatlingJump(engine::SkeletonRenderer* kid, engine::Vec3 to, float seconds,
                                      bool andBack = false);

} // namespace content::goat
