#include "content/weather/cloud/avoid_obstacles_with_kite.h"
#include "content/weather/cloud/find_object_behind_cloud.h"
#include "content/weather/cloud/sort_animal_by_cloud.h"
#include "minigame/story/game_scenario.h"

namespace content::cloud {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct CloudGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (cloud::SortAnimalByCloud*, SortAnimalByCloud),
            (cloud::FindObjectBehindCloud*, FindObjectBehindCloud),
            (cloud::AvoidObstaclesWithKite*, AvoidObstaclesWithKite), (CloudGameAudio, GameAudio))
};

/// Tumo lies in the grass and watches the clouds. The child finds which animal each cloud looks like, what hides
/// behind the clouds, and flies a kite among them.
class CloudGameScenario : public GameScenario<CloudGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t2_c18_a2_";
        WatchTheClouds();
        Game("t2_c18_a2_p2_Cloud_similar", {38.36f, 4.4f}, Play(Context.SortAnimalByCloud), true);
        Game("t2_c18_a2_p3_Cloud_hide", {72.92f, 4.48f}, Play(Context.FindObjectBehindCloud), true);
        Game("t2_c18_a2_p4_Cloud_lead", {109.46f, 2.26f}, Play(Context.AvoidObstaclesWithKite), false);
    }

    minigame::Step Say(AudioNames line)
    {
        return Talk(Context.Tumo, line, Clouds_Lie_Watching_Talk, {.Idle = NameOf(Clouds_Lie_Watching)});
    }

    void WatchTheClouds()
    {
        Add({
            Checkpoint("t2_c18_a2_p1_Cloud_intro_1", true),
            Level("p1_Cloud_intro_1",
                  {
                      Animate(Context.Tumo, Clouds_Lie_Watching),
                      Say(CLOUD_KID_1),
                      Animate(Context.Tumo, Clouds_Lie_Watching),
                      Voice(CLOUD_MOM_2),
                      Say(CLOUD_KID_3),
                      Voice(CLOUD_MOM_6),
                  }),
            FadeOut(),
        });
    }

    /// A game in a place of its own: the cut clears as the game begins.
    void Game(const std::string& key, Vec2 camera, minigame::Step game, bool fadesOut)
    {
        const Script played{Checkpoint(key), FadeInAt(camera, {}, {.WaitForEnd = false}),
                            GameLevel(key.substr(Defaults.LevelPrefix.size()), game)};
        Add(fadesOut ? Script{played, FadeOut()} : played);
    }
};

REGISTER_TYPE(CloudGameScenario);

} // namespace content::cloud
