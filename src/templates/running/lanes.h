#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

/// What the two running games have in common.
namespace templates::lanes {

using namespace engine;

constexpr int None = -1;

/// How near obstacles may come, in units of a lane's scale.
struct Clearance {
    /// On either side of the runner.
    float Around = 0;
    float Ahead = 0;

    /// `distance` is from the runner to the obstacle.
    bool IsBlockedBy(float distance) const { return std::abs(distance) < Around || (distance > 0 && distance < Ahead); }
};

/// The lane that the hints point to: the first that is not the runner's.
int FirstOther(int current, size_t count);
/// One lane on, or the same.
int NextTowards(int current, int wanted);

/// Throws unless a runner that has stopped always has a free lane beside it. `gap` is the least distance between two
/// obstacles, and `stride` how far the runner moves between two looks ahead.
void CheckForWayOut(const std::vector<float>& scales, Clearance clearance, float gap, float stride);

/// How far beyond each side of the fixed screen the widest window (21:9) shows the camera's world. What stands in a
/// course while the runner stops lies either partly on the fixed screen or at least that far beyond it.
float WidestMargin(const Camera& camera);
/// How far the pictures of a thing reach from its place: behind it (`x`) and ahead (`y`), at its present scale and
/// pose.
Vec2 ReachOf(const Node& thing);

void FadeArrowIn(SpriteRenderer* arrow);
void FadeArrowOut(SpriteRenderer* arrow);
void PulseArrow(AnyNode arrow, float power);

} // namespace templates::lanes
