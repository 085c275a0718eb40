#pragma once

#include "minigame/finger.h"

namespace content::bicycle {

using namespace engine;

/// The hint finger swipes along a route over and over, half a second to a point, until stopped.
class SwipeLoop {
public:
    static constexpr float SecondsPerPoint = 0.5f;
    static constexpr float FadeSeconds = 0.3f;

    void Start(minigame::Finger* finger, std::vector<Vec2> route)
    {
        Stop();
        if (!finger || route.empty())
            return;
        _finger = finger;
        _route = std::move(route);
        _running = true;
        Swipe(++_generation);
    }

    void Stop()
    {
        if (!_running)
            return;
        _running = false;
        _finger->Hide();
    }

    bool IsRunning() const { return _running; }

private:
    void Swipe(unsigned generation)
    {
        const float seconds = static_cast<float>(_route.size()) * SecondsPerPoint;
        _finger->ShowStroke(_route, seconds, [this, generation] {
            if (_running && generation == _generation)
                Swipe(generation);
        });
    }

    minigame::Finger* _finger = nullptr;
    std::vector<Vec2> _route;
    bool _running = false;
    /// Each start counts one up, so that a stroke of a stopped or restarted loop does not go on.
    unsigned _generation = 0;
};

} // namespace content::bicycle
