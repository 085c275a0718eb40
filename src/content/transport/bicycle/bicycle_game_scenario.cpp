/*
 * Builds the bicycle episode as a sequence of steps: a walk through the town, then three
 * mini-games, each with its own checkpoint, camera place and level events. Initialize only adds
 * the steps, in story order, while the lambdas inside them do their work when the story gets
 * there. The level prefix in Defaults is shared by the scenes, so where it is set and cleared
 * among the calls matters.
 */
#include "content/cast/bicycle.h"
#include "content/transport/bicycle/clear_road_to_bicycle.h"
#include "content/transport/bicycle/connect_biker_with_helmet.h"
#include "content/transport/bicycle/find_missing_detail.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::bicycle {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct BicycleGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Bike),
            (toolkit::TrackingCameraParallax*, City), (bicycle::ConnectBikerWithHelmet*, ConnectBikerWithHelmet),
            (bicycle::ClearRoadToBicycle*, ClearRoadToBicycle), (bicycle::FindMissingDetail*, FindMissingDetail),
            (BicycleGameAudio, GameAudio))
};

/// Tumo walks through the town to go riding with his friends. The child joins each friend with a helmet, clears the
/// road for Tumo's ride, and finds the parts that a bicycle has lost.
class BicycleGameScenario : public GameScenario<BicycleGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // The scenes stand side by side in one world, about 30 units apart: the camera goes from x
    // 9.82 to 39.7, 70.28 and 103.32.
    static constexpr Vec2 TownCamera{9.82f, 0};
    static constexpr Vec2 TumoInTown{8.18f, -3.5f};
    static constexpr Vec2 HelmetsCamera{39.7f, 0};
    static constexpr Vec2 RoadCamera{70.28f, 0};
    /// Where the road game starts the rider, who sits a little above his bicycle's wheels.
    static constexpr Vec2 BikeOnTheRoad{61.77f, -2.1f};
    // This is 0.05 left of the bicycle and 0.3 above it, so a change to one place needs the same
    // change to the other.
    static constexpr Vec2 TumoOnTheRoad{61.72f, -1.8f};
    static constexpr float TumoScale = 0.43f;
    static constexpr float BikeScale = 0.6f;
    static constexpr Vec2 WorkshopCamera{103.32f, 0};

    void Initialize() override
    {
        // Goes before the ids of the levels, so "p2_Bicycle_join" becomes
        // "t6_c21_a2_p2_Bicycle_join". The checkpoints spell out that full id themselves.
        Defaults.LevelPrefix = "t6_c21_a2_";
        WalkThroughTown();
        JoinBikersAndHelmets();
        ClearTheRoad();
        // The last level's id is the same without the episode's prefix.
        Defaults.LevelPrefix.clear();
        FindTheMissingDetails();
    }

    void WalkThroughTown()
    {
        // The parallax is needed for this walk only: it is set up and enabled before the camera
        // moves, and the closing fade's callback disables it.
        toolkit::TrackingCameraParallax* city = Context.City;
        Add({
            // Both of the intro's events go before it plays.
            LevelStart("p1_Bicycle_intro"),
            LevelEnd("p1_Bicycle_intro"),
            Do([city] {
                city->Initialize();
                city->SetEnabled(true);
            }),
            Together({
                WalkTo(Context.Tumo, TumoInTown, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                MoveCamera(TownCamera, {.Time = 3, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            }),
            Talk(Context.Tumo, KID_01, Idle_Talk, {.Idle = NameOf(Idle)}),
            Voice(MOM_02),
            Talk(Context.Tumo, KID_03, Wow_Talk, {.Idle = NameOf(Idle)}),
            Voice(MOM_04),
            FadeOut([city] { city->SetEnabled(false); }),
        });
    }

    void JoinBikersAndHelmets()
    {
        Add({
            Checkpoint("t6_c21_a2_p2_Bicycle_join"),
            FadeInAt(HelmetsCamera),
            GameLevel("p2_Bicycle_join", Play(Context.ConnectBikerWithHelmet)),
            FadeOut(),
        });
    }

    void ClearTheRoad()
    {
        // Read while the steps are being built: an empty list throws here, before the story
        // starts, and not at the road scene.
        SkeletonRenderer* bike = Context.Bike.at(0);
        Add({
            Checkpoint("t6_c21_a2_p3_Bicycle_road"),
            Animate(Context.Tumo, Idle_Bike),
            FadeInAt(RoadCamera,
                     [this, bike] {
                         // Rider and bicycle are placed together by the fade's callback, out of
                         // the child's sight until the view clears.
                         Place(Context.Tumo, TumoOnTheRoad, TumoScale);
                         Place(bike, BikeOnTheRoad, BikeScale);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p3_Bicycle_road", Play(Context.ClearRoadToBicycle, {.FadeScreen = Context.FadeScreen})),
            FadeOut(),
        });
    }

    void FindTheMissingDetails()
    {
        // With the prefix cleared, the checkpoint and the level share one id. No fade out follows,
        // since this is the last scene.
        Add({
            Checkpoint("Bicycle_find_detail_gameplay"),
            FadeInAt(WorkshopCamera, {}, {.WaitForEnd = false}),
            GameLevel("Bicycle_find_detail_gameplay",
                      Play(Context.FindMissingDetail, {.FadeScreen = Context.FadeScreen})),
        });
    }
};

REGISTER_TYPE(BicycleGameScenario);

} // namespace content::bicycle
