#pragma once

#include "content/cast/bee.h"
#include "foundation/feature.h"
#include "minigame/finger.h"
#include "minigame/particle_player.h"
#include "scenario/audio/cartoon_audio_controller.h"
#include "templates/insect_host/hosted_game.h"

namespace content::bee {

using namespace engine;
using namespace templates::insect_host;
using foundation::Feature;

/// Whose phrases a game asks the mother for.
ENUM(EnumMomAudioType, FindTheFlower = 0, CountHoneyComb = 1);

/// A game of the bee's story: it also takes the host's timed callbacks, and flies the bee about.
template <class Context>
class BeeGame : public TimedHostedGameOf<Context, EnumMomAudioType> {
public:
    using TimedHostedGameOf<Context, EnumMomAudioType>::TimedHostedGameOf;

protected:
    /// The bee turns to the point and flies there in that many seconds: a bee drawn facing left looks left when the
    /// point lies left of her.
    Tween FlyTo(Vec3 point, float seconds)
    {
        Node* bee = this->_context.MainBee->GetNode();
        this->Face(bee, bee->Position().x > point.x);
        return TweenMove(bee, point, seconds);
    }

    void ResetAfk() { this->ResetIdle(this->_context.HelpFinger); }

    /// The idle ladder of a game that asks for one thing after another: a glow on the thing due at 4 s, and at
    /// `fingerAt` s the finger taps on it once, and the idle count begins again. Both show it where a touch reaches
    /// it: a flower's place is at the foot of its stem.
    void PointOut(const Node& thing, float fingerAt)
    {
        const auto* collider = thing.Attached<Collider>();
        const Vec2 place = collider ? minigame::TouchPointOf(*collider) : Vec2(thing.Position());
        const float time = this->_afkCallback->AfkTimer();
        if (IsAtRung(time, 4)) {
            this->PlayHighlightParticlesAtPoint(place);
        } else if (IsAtRung(time, fingerAt)) {
            this->_afkCallback->ResetTimer();
            this->_context.HelpFinger->TapOnceAt(place, 2);
        }
    }
};

} // namespace content::bee
