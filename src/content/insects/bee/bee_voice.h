#pragma once

#include "content/cast/bee.h"
#include "engine/core/random.h"
#include "minigame/finger.h"
#include "minigame/particle_player.h"
#include "scenario/audio/cartoon_audio_controller.h"
#include "templates/insect_host/hosted_game.h"

namespace content::bee {

using namespace engine;
using namespace templates::insect_host;

/// Whose phrases a game asks the mother for.
ENUM(EnumMomAudioType, FindTheFlower = 0, CountHoneyComb = 1);

/// A game of the bee's story: it also takes the host's timed callbacks, and lets go of the host's events while the
/// game is paused.
template <class Context>
class BeeGame : public TimedHostedGameOf<Context, EnumMomAudioType> {
public:
    using TimedHostedGameOf<Context, EnumMomAudioType>::TimedHostedGameOf;

    void Pause() override { Listen(false); }
    void UnPause() override { Listen(true); }

protected:
    /// Takes up the host's events that the game hears, or lets go of them.
    virtual void Listen(bool listen) = 0;

    void EndScenario() override
    {
        Listen(false);
        this->Complete();
    }

    /// Turns the bee to face a point on its way: a bee drawn facing left looks left when the point lies left of her.
    static void Face(Node* bee, Vec3 point)
    {
        const Vec3 scale = bee->LocalScale();
        const float x = std::abs(scale.x);
        bee->SetLocalScale(Vec3(bee->Position().x > point.x ? x : -x, scale.y, scale.z));
    }
};

} // namespace content::bee
