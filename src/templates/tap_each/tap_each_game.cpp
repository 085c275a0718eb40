/*
 * Swells a node by a share of its current scale, and drops calls made while a swell still runs.
 */
#include "templates/tap_each/tap_each_game.h"

#include "engine/tween/tweens.h"

namespace templates {

void HintPulse::Play(Node* node, float share, float seconds)
{
    if (std::exchange(_isPlaying, true))
        return;
    PunchScale(node, node->LocalScale() * share, seconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isPlaying = false;
    });
}

} // namespace templates
