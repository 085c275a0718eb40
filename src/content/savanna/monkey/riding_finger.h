#pragma once

#include "engine/scene/component.h"
#include "minigame/finger.h"

namespace content::monkey {

using namespace engine;

/// The hint finger on something that the jungle carries along: it taps once there, and rides with it until it goes.
class RidingFinger {
public:
    void TapOn(Component* host, minigame::Finger* finger, Node* target)
    {
        Stop();
        _target = target;
        const int turn = ++_turn;
        finger->InitInPoint(target->Position()).OnComplete([this, host, finger, turn] {
            finger->TapAnimation();
            Delay(host, LingerSeconds, [this, finger, turn] {
                // A newer hint has the finger now.
                if (turn != _turn)
                    return;
                finger->Hide();
                Stop();
            });
        });
        _ride = host->StartRoutine(Ride(finger));
    }

    void Stop()
    {
        _ride.Stop();
        _target = nullptr;
    }

private:
    static constexpr float LingerSeconds = 2;

    Routine Ride(minigame::Finger* finger)
    {
        while (_target) {
            finger->GetNode()->SetPosition(Vec2(_target->Position()));
            co_await NextFrame();
        }
    }

    Node* _target = nullptr;
    RoutineHandle _ride;
    int _turn = 0;
};

} // namespace content::monkey
