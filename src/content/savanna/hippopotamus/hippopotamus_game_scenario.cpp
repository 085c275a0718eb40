/*
 * Builds the hippopotamus story as a row of scenes, added in playing order when the scenario
 * initializes. The scenes share the actors and anchors in Context, and a set-up step places what a
 * scene needs, so that it can begin from a checkpoint as well as straight after the scene before.
 * The mini-games are played as steps between spoken parts. What one scene leaves behind, such as a
 * zoom, a running tween or a changed parent, is undone in the set-up of a later one.
 */
#include "content/savanna/hippopotamus/avoid_hippos.h"
#include "content/savanna/hippopotamus/find_hippos.h"
#include "content/savanna/hippopotamus/find_hippos_differences.h"
#include "content/savanna/hippopotamus/hippos_watering.h"
#include "engine/animator/animator.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skeleton_extensions.h"

namespace content::hippopotamus {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The game types carry their namespace because the members have the same names: after a member
// FindHipposDifferences, the bare name inside this struct would no longer mean the type.
struct HippopotamusGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Monkey),
            (std::vector<SkeletonRenderer*>, Hippos), (Animator*, Boat), (Node*, AnimalsContainer),
            (Node*, DifferenceScreenSplitter), (Node*, TumoPointInBoat), (Node*, CameraBoatRidePoint),
            (Node*, TumoJumpingPoint), (Node*, CloudsParticle), (Node*, Intro1CloudsParticlePosition),
            (Node*, Intro2CloudsParticlePosition), (Node*, AvoidHipposCloudsParticlePosition),
            (hippopotamus::FindHippos*, FindHippos), (hippopotamus::HipposWatering*, HipposWatering),
            (hippopotamus::FindHipposDifferences*, TutorialFindHipposDifferences),
            (hippopotamus::FindHipposDifferences*, FindHipposDifferences), (hippopotamus::AvoidHippos*, AvoidHippos),
            (HippopotamusGameAudio, GameAudio))
};

/// Tumo sings his way to a pond while a monkey runs off with a banana, and the child finds the hippos hidden in the
/// water. Tumo meets a hippo that smiles and eats; the child spots what differs between pictures of hippos, gives the
/// sad hippos a shower, and steers Tumo's boat past the hippos in the river.
class HippopotamusGameScenario : public GameScenario<HippopotamusGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Look_Bottom, AnimationTumo::Idle_Sit,
        AnimationTumo::Idle_Sit_Talk, AnimationTumo::Idle_Sit_Talk_Hand, AnimationTumo::Walk,
        AnimationTumo::Walk_Whistle, AnimationTumo::Jump;

    // Shared by the end of the walk to the pond and the start of the search, which have to agree
    // or the picture would jump between them.
    static constexpr Vec2 PondCamera{32.7f, -1.1f};
    // A factor on the camera's initial size: a size of 5 becomes 4, which brings the pond closer.
    static constexpr float PondZoom = 0.8f;
    static constexpr Vec2 TumoByThePond{17.5f, -3};
    static constexpr Vec2 MonkeyGone{-13.81f, -5.98f};
    static constexpr float BoatJumpPower = 3;
    // Seconds before the end of the jump at which Tumo is handed over to the boat.
    static constexpr float IntoTheBoatBeforeLanding = 0.2f;

    /// The camera's size as the scene gives it, before any zoom.
    float _initialCameraSize = 0;
    // Both points are read once in Initialize(), so the boat scene uses where the anchors stood at
    // the start.
    Vec2 _tumoJumpingPoint{0};
    Vec2 _cameraBoatRidePoint{0};

    void Initialize() override
    {
        Defaults.LevelPrefix = "t3_c11_a1_";
        // These three values are read before any scene is added, because the scenes take them by
        // value while they are being built. Read later, the zoom to the pond would be built from a
        // size of 0 and the boat scene's walk and camera move from the origin.
        _initialCameraSize = Context.MainCamera->Size();
        _tumoJumpingPoint = Vec2(Context.TumoJumpingPoint->Position());
        _cameraBoatRidePoint = Vec2(Context.CameraBoatRidePoint->Position());
        ToThePond();
        FindTheHippos();
        MeetAHippo();
        SpotTheDifferences();
        ShowerTheHippos();
        RideTheBoat();
    }

    // The second hippo in the list; at() throws if the scene supplies fewer than two.
    SkeletonRenderer* HippoOne() const { return Context.Hippos.at(1); }

    void PutClouds(Node* place) const { Context.CloudsParticle->SetPosition(place->Position()); }

    /// Lets go of where he looked and what he said before the cut, which the next composite may not set again.
    void TumoLooksAhead() const
    {
        for (const int track : {2, 3})
            Context.Tumo->ClearTrack(track);
    }

    void ToThePond()
    {
        // Tumo's walk sets the pace of the opening: the camera and the monkey are started without
        // waiting, and so is the second saying of the first line. At the end the camera move does
        // not wait either, so the pan and the zoom run together over the same five seconds.
        Add({
            Checkpoint("t3_c11_a1_p1_Hippopotamus_intro_1", true),
            Level("p1_Hippopotamus_intro_1",
                  {
                      Do([this] { PutClouds(Context.Intro1CloudsParticlePosition); }),
                      Together({
                          InTurn({Together({
                              MoveCamera({22.52f, 0}, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                              WalkTo(Context.Monkey, MonkeyGone, "Run_With_Banana", "Idle_Stay",
                                     {.Speed = 6, .NormalSpeed = 6, .WaitForEnd = false}),
                              WalkTo(Context.Tumo, TumoByThePond, Walk_Whistle, NameOf(Idle_Look_Bottom),
                                     {.Speed = 3, .NormalSpeed = 3}),
                          })}),
                          InTurn({Voice(HP_KID_1), Voice(HP_KID_1, {.WaitForEnd = false})}),
                      }),
                      Voice(HP_MOM_2),
                      Talk(Context.Tumo, HP_KID_3, Idle_Sit_Talk, {.Idle = NameOf(Idle_Sit)}),
                      Voice(HP_MOM_4),
                      Talk(Context.Tumo, HP_KID_5, Idle_Sit_Talk_Hand, {.Idle = NameOf(Idle)}),
                      Voice(HP_MOM_6),
                      Animate(Context.Tumo, Idle_Look_Bottom),
                      MoveCamera(PondCamera, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      ZoomCamera(_initialCameraSize * PondZoom, {.Time = 5}),
                  }),
        });
    }

    void FindTheHippos()
    {
        Add({
            Checkpoint(),
            Do([this] {
                // The same place and size at which the previous scene's pan and zoom end, so a
                // story played straight through shows no cut, and a resumed one starts from the
                // right view.
                PlaceCamera(PondCamera);
                Context.MainCamera->SetSize(_initialCameraSize * PondZoom);
                // Where the walk in left them, for a story that resumes here.
                Place(Context.Tumo, TumoByThePond);
                Place(Context.Monkey, MonkeyGone);
            }),
            Animate(Context.Tumo, Idle_Look_Bottom),
            Animate(Context.Monkey, "Idle_Stay"),
            Wait(1),
            Task(HP_MOM_7),
            GameLevel("p2_Hippopotamus_find", Play(Context.FindHippos)),
            FadeOut(),
        });
    }

    void MeetAHippo()
    {
        const auto setUp = [this] {
            // The pond scene left the camera zoomed in.
            Context.MainCamera->SetSize(_initialCameraSize);
            TumoLooksAhead();
            // The swim away at the end of FindHippos starts four-second tweens and does not wait
            // for them. One still running on this hippo would pull it off the place it is given
            // below.
            KillTweens(HippoOne()->GetNode());
            PutClouds(Context.Intro2CloudsParticlePosition);
            Place(Context.Tumo, {63.51f, -3.32f}, 0.66f);
            // Moved to its new parent before it is placed, so the placing has the last word on
            // where it stands.
            HippoOne()->GetNode()->SetParent(Context.AnimalsContainer, Keep::WorldPose);
            Place(HippoOne(), {72.49f, -3.83f}, 0.94f);
            // Clears any mirroring that a game has left on the skeleton.
            HippoOne()->SetSkeletonScale({1, 1});
            // On the grass, all of it shows.
            HippoOne()->SetMaskInteraction(MaskInteraction::None);
        };
        Add(View({70.09f, -0.33f}, {Animate(HippoOne(), "Idle")}, setUp,
                 {
                     Level("p3_Hippopotamus_intro_2",
                           {
                               Animate(Context.Tumo, Idle),
                               Talk(Context.Tumo, HP_KID_9, Idle_Talk, {.Idle = NameOf(Idle)}),
                               Voice(HP_MOM_10),
                               // It opens wide, and goes straight on to eat.
                               Animate(HippoOne(), "Smile"),
                               Animate(HippoOne(), "Eat"),
                               Voice(HP_MOM_11),
                               Talk(Context.Tumo, HP_KID_12, Idle_Talk, {.Idle = NameOf(Idle)}),
                               Voice(HP_MOM_13),
                               Voice(HP_MOM_14),
                           }),
                 }));
    }

    void SpotTheDifferences()
    {
        // One game class is played twice, by two objects with their own settings. The splitter is
        // switched on while the screen is faded out, so it does not pop into view, and the second
        // game starts without waiting for the fade-in to end.
        Add(View({119.2f, -1.6f}, {}, [this] { Context.MainCamera->SetSize(_initialCameraSize); },
                 {
                     TimedLevel("p4_Hippopotamus_differences",
                                {
                                    Play(Context.TutorialFindHipposDifferences),
                                    FadeOut(),
                                    Do([this] { Context.DifferenceScreenSplitter->SetActive(true); }),
                                    FadeIn({}, {.WaitForEnd = false}),
                                    Play(Context.FindHipposDifferences),
                                }),
                 }));
    }

    void ShowerTheHippos()
    {
        // Needs no set-up for the camera: the scene before has put its size back to the initial
        // one, which is also what a freshly loaded scene has.
        Add(View({168.54f, -1.6f}, {GameLevel("p6_Hippopotamus_watering", Play(Context.HipposWatering))}));
    }

    void RideTheBoat()
    {
        // Passed to the fade-in, so Tumo and the hippo are moved as part of the change of scene.
        // The fade-in is not waited for, and Tumo's walk to the jumping point can begin while the
        // picture is still appearing.
        const auto setUp = [this] {
            PutClouds(Context.AvoidHipposCloudsParticlePosition);
            TumoLooksAhead();
            Place(Context.Tumo, {-23.21f, -37.85f}, 0.49f);
            Place(HippoOne(), {13.51f, -37.01f}, 1.247f);
        };
        Add({
            Checkpoint(),
            FadeInAt({-17.89f, -36.47f}, setUp, {.WaitForEnd = false}),
            GameLevel("p7_Hippopotamus_barriers",
                      {
                          WalkTo(Context.Tumo, _tumoJumpingPoint, Walk, NameOf(Jump), {.Speed = 3, .NormalSpeed = 3}),
                          Custom([this](const Action& next) {
                              // Calls next() at once instead of after the landing, so that the arc
                              // through the air and the Jump animation in the following step start
                              // together.
                              JumpIntoTheBoat();
                              next();
                          }),
                          AnimateOnce(Context.Tumo, Jump, NameOf(Idle)),
                          MoveCamera(_cameraBoatRidePoint, {.Time = 2}),
                      },
                      Play(Context.AvoidHippos)),
        });
    }

    void JumpIntoTheBoat()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        // The flight takes its length from the animation, so both end together. For an animation
        // of 1.2 seconds, Tumo lands at 1.2 and the delayed call below comes at 1.0.
        const float seconds = tumo->DurationOf("Jump");
        TweenJump(tumo, Context.TumoPointInBoat->Position(), seconds, {.Power = BoatJumpPower});
        Delay(this, seconds - IntoTheBoatBeforeLanding, [this, tumo] {
            // From here the boat's point carries him. Keeping the world pose avoids a visible
            // jump, as he is still in the air.
            tumo->GetNode()->SetParent(Context.TumoPointInBoat, Keep::WorldPose);
            SpineExtensions::SetShadowVisibility(tumo, false);
            // Fires with the handover, just ahead of the landing, so the boat's reaction meets his
            // arrival.
            Context.Boat->SetTrigger("JumpReaction");
        });
    }
};

REGISTER_TYPE(HippopotamusGameScenario);

} // namespace content::hippopotamus
