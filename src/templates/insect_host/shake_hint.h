#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tweens.h"

namespace templates::insect_host {

using namespace engine;

/// The hint that shakes every thing the child may touch, on and on until the next touch, after which each has its own
/// size again.
class ShakeHint {
public:
    bool IsRunning() const { return _isRunning; }

    void Start(const std::vector<SkeletonRenderer*>& things)
    {
        _isRunning = true;
        _things.clear();
        for (SkeletonRenderer* thing : things) {
            Node* node = thing->GetNode();
            _things.push_back(
                {node, node->LocalScale(),
                 ShakeScale(node, {0.3f, 0.3f, 0}, 1.5f, {.Vibrato = 2, .Randomness = 90, .FadeOut = true})
                     .SetLoops(Endless)});
        }
    }

    /// False, and nothing done, when it was not running.
    bool Stop()
    {
        if (!std::exchange(_isRunning, false))
            return false;
        for (Shaken& thing : _things) {
            thing.Shake.Kill();
            thing.Thing->SetLocalScale(thing.Scale);
        }
        return true;
    }

private:
    struct Shaken {
        Node* Thing;
        Vec3 Scale;
        Tween Shake;
    };

    bool _isRunning = false;
    std::vector<Shaken> _things;
};

} // namespace templates::insect_host
