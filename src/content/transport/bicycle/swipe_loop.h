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
        _running = std::make_shared<bool>(true);
        Swipe(_running);
    }

    void Stop()
    {
        if (!_running)
            return;
        *_running = false;
        _running.reset();
        _finger->Hide();
    }

    bool IsRunning() const { return _running != nullptr; }

private:
    void Swipe(const std::shared_ptr<bool>& running)
    {
        const float seconds = static_cast<float>(_route.size()) * SecondsPerPoint;
        _finger->ShowStroke(_route, seconds, [this, running] {
            if (*running)
                Swipe(running);
        });
    }

    minigame::Finger* _finger = nullptr;
    std::vector<Vec2> _route;
    /// Shared with the strokes under way, so that a stopped loop does not start again.
    std::shared_ptr<bool> _running;
};

} // namespace content::bicycle
