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

    void Pause() override { Unsubscribe(); }
    void UnPause() override { Subscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    void EndScenario() override
    {
        Unsubscribe();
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

/// Gives each of the things the place of another, chosen at random.
inline void ShufflePlaces(const std::vector<Node*>& things)
{
    std::vector<Vec3> places;
    for (const Node* thing : things)
        places.push_back(thing->Position());
    for (size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1], places[static_cast<size_t>(Random::Range(0, static_cast<int>(i)))]);
    for (size_t i = 0; i < things.size(); ++i)
        things[i]->SetPosition(places[i]);
}

} // namespace content::bee
