#pragma once

#include "engine/tween/tweens.h"

// The two ways in which a hint draws the eye to any node. Both leave one alone that is being tweened already, and so
// always end at the scale that it had.
namespace toolkit {

using namespace engine;

/// Swells a thing to `factor` times its size and shrinks it back, within a second.
void Pulse(AnyNode thing, float factor);
/// One quick bounce, by which its scale grows and then shrinks by `amount`.
void Punch(AnyNode thing, float amount);

} // namespace toolkit
