/*
 * Builds the elephant story as a sequence of steps: Initialize takes the measurements, then seven
 * scene methods add their parts in the order in which they are to play. Values written straight
 * into a step are worked out while the story is built; what has to act during play sits in
 * lambdas. Every scene but the search for the elephant opens with a checkpoint, so those scenes
 * set up the places, music or scenery they need themselves. The scenes share the camera size and
 * walk time measured up front, and a flag that tells whether the walk's scenery has been started.
 */
#include "content/cast/parrot.h"
#include "content/savanna/elephant/elephant_puzzle.h"
#include "content/savanna/elephant/elephant_select.h"
#include "content/savanna/elephant/elephant_tracks.h"
#include "content/savanna/elephant/flower_watering.h"
#include "content/savanna/elephant/track_select.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::elephant {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct ElephantGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, ElephantdDad),
            (SkeletonRenderer*, ElephantdMom), (SkeletonRenderer*, ElephantKid), (SkeletonRenderer*, ElephantKid2),
            (std::vector<ElephantSpineEventListener*>, TrackEventListeners), (SkeletonRenderer*, Parrot),
            (toolkit::TrackingCameraParallax*, ParallaxPart1), (toolkit::ParallaxLayer*, FrontParallaxLayer),
            (Node*, Bush1), (Node*, Bush2), (Node*, Bush3), (Node*, Palm), (std::vector<Node*>, Track),
            (ParticleSystem*, Fontain), (elephant::ElephantSelect*, SelectElephant),
            (elephant::ElephantFlowerWatering*, FlowerWatering), (elephant::ElephantTrackSelect*, SelectTrack),
            (elephant::ElephantPuzzle*, ElephantPuzzle), (AudioClip*, Jungle_Party), (ElephantGameAudio, GameAudio))
};

/// Tumo walks into the savanna and finds an elephant behind the bushes. They walk together; the elephant eats leaves
/// from a tree, drinks and showers at the water hole, waters the flowers the child picks, meets his family, and the
/// child finds their footprints and puts a picture of them together.
class ElephantGameScenario : public GameScenario<ElephantGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Look_Far, AnimationTumo::Idle_Look_Top, AnimationTumo::Idle_Talk,
        AnimationTumo::Idle_Surprise, AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Laugh, AnimationTumo::Walk,
        AnimationTumo::Walk_Look, AnimationTumo::Walk_Talk, AnimationTumo::Walk_Show_Nose;
    using Elephant = AnimationElephant;
    using Calf = AnimationElephantKid;

    // The intro ends with the camera and Tumo at these places, and SetUpTheWalk puts them there
    // again, so a changed value has to suit both scenes.
    static constexpr Vec2 FirstView{20.87f, 0};
    static constexpr Vec2 TumoAtTheBushes{17.5f, -3};
    // 5.5 units ahead of Tumo. The walk ends with the elephant at 121.73 and Tumo at 116.2, a gap
    // of 5.53, so moving either start or either end changes the distance between them.
    static constexpr Vec2 DadInTheBushes{23.0f, -3.7f};
    /// Everywhere, so that the water leaves his trunk where the flower game measured it.
    static constexpr float DadScale = 1.2f;
    static constexpr float FrontLayerStillAfter = 16;
    /// Each plant moves aside in this time, turning as it goes.
    static constexpr float AsideSeconds = 2;

    // The place and angle are where the plant ends up, not amounts to add: MoveAside tweens to
    // them, and SetUpTheWalk sets them at once.
    struct Aside {
        Node* Plant;
        Vec2 To;
        float Degrees;
    };

    void Initialize() override
    {
        Defaults.LevelPrefix = "t3_c10_a1_";
        _cameraSize = Context.MainCamera->Size();
        // Both measurements must come before the scene methods, which read them while building
        // their steps; a walk time still at 0 would make the walking speed 95 / 0. The 2.5 seconds
        // cover the 1-second wait before the talk and leave 1.5 seconds after its last line.
        _walkTime = SecondsOf({LP_MOM_5, LP_KID_6, LP_MOM_7, LP_KID_8, LP_MOM_9}) + 2.5f;
        ComeToTheSavanna();
        FindTheElephant();
        WalkWithTheElephant();
        WaterTheFlowers();
        MeetTheFamily();
        FindTheFootprints();
        MakeThePicture();
    }

    void ComeToTheSavanna()
    {
        // The camera's move is not waited for, but the zoom beside it takes the same 5 seconds and
        // is, so the view has settled before LP_MOM_1 is heard.
        Add({
            Checkpoint("t3_c10_a1_p3_Elephant_intro_1", true),
            Level("p1_Elephant_intro_1_preview",
                  {
                      Do([this] { StartTheParallax(); }),
                      Together({
                          MoveCamera(FirstView, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                          WalkTo(Context.Tumo, TumoAtTheBushes, Walk_Look, NameOf(Idle_Look_Far),
                                 {.Speed = 3, .NormalSpeed = 3}),
                          ZoomCamera(0.8f * _cameraSize, {.Time = 5}),
                      }),
                      Voice(LP_MOM_1),
                      Talk(Context.Tumo, LP_KID_2, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(LP_MOM_3),
                  }),
        });
    }

    // This scene has no checkpoint of its own: it relies on the intro having started the scenery
    // and brought Tumo to the bushes.
    void FindTheElephant()
    {
        // LP_MOM_4 is used twice: the Task step gives it before the level, and this scenario goes
        // to the game with its data.
        IGameScenario* request = Voice(LP_MOM_4);
        const templates::SelectGameData turn(Context.ElephantdDad->GetNode(), Context.Finger, request,
                                             Context.MainCamera, Context.Audio, Context.ParticlePlayer,
                                             ElephantSelectCast{Context.Tumo, Context.ElephantdDad});
        // The plants are picked by index from a list made anew by each call. A fifth plant would
        // need its own line here, while SetUpTheWalk goes through the whole list by itself.
        Add({
            Task(LP_MOM_4),
            GameLevel("p2_Elephant_select_epilog", Play(Context.SelectElephant, turn)),
            Together({
                MoveAside(PlantsAside()[0]),
                MoveAside(PlantsAside()[1]),
                MoveAside(PlantsAside()[2]),
                MoveAside(PlantsAside()[3]),
            }),
        });
    }

    Step MoveAside(Aside aside)
    {
        // The lambda runs long after MoveAside has returned, so it holds its own copy of the
        // plant's data.
        return Custom([aside](const Action& next) {
            // Only the move reports the end; the turn takes the same time, and a second call of
            // next would report the step done twice.
            TweenMove(aside.Plant, aside.To, AsideSeconds).OnComplete(next);
            TweenRotate(aside.Plant, aside.Degrees, AsideSeconds);
        });
    }

    void WalkWithTheElephant()
    {
        SkeletonRenderer* dad = Context.ElephantdDad;
        // Runs beside the walk and sets its length: these are the five lines that Initialize adds
        // up, so a line added or removed here has to change there too.
        const Script talkOnTheWay{
            Wait(1),
            Voice(LP_MOM_5),
            Talk(Context.Tumo, LP_KID_6, Walk_Talk, {.Idle = NameOf(Walk)}),
            Voice(LP_MOM_7),
            Talk(Context.Tumo, LP_KID_8, Walk_Talk, {.Idle = NameOf(Walk_Show_Nose)}),
            Voice(LP_MOM_9),
        };
        // Both walkers cover about 98.7 units at 95 / _walkTime. With lines of 27.5 seconds the
        // walk time is 30, the speed about 3.17 and the walk about 31.2 seconds, so they arrive
        // just after the camera, which takes 30.
        Add({
            Checkpoint(),
            Level("p3_Elephant_intro_2",
                  {
                      FaceRight(dad),
                      Do([this] { SetUpTheWalk(); }),
                      Together({
                          WalkTo(Context.Tumo, {116.2f, -3}, Walk, NameOf(Idle_Look_Top),
                                 {.Speed = 95 / _walkTime, .NormalSpeed = 3}),
                          // At Tumo's pace, so that he keeps his distance behind the tail all the way.
                          WalkTo(dad, {121.73f, -3.5f}, Elephant::Walk, NameOf(Elephant::Idle),
                                 {.Speed = 95 / _walkTime, .NormalSpeed = 5}),
                          MoveCamera({121.8f, 0}, {.Time = _walkTime, .WaitForEnd = false}),
                          InTurn(talkOnTheWay),
                          ZoomCamera(_cameraSize, {.Time = 3, .Ease = Ease::InSine}),
                          Move(Context.Parrot, {19.44f, 1.28f}, {.Time = 15, .WaitForEnd = false}),
                      }),
                      Animate(dad, Elephant::Idle_Foliage, {.Loop = false, .WaitForEnd = true}),
                      Animate(dad, Elephant::Idle_Eat),
                      Talk(Context.Tumo, LP_KID_10, Idle_Surprise_Talk, {.Idle = NameOf(Idle_Surprise)}),
                      Together({
                          WalkTo(dad, {143.64f, -5}, Elephant::Walk, NameOf(Elephant::Idle_Driking),
                                 {.Speed = 3, .NormalSpeed = 4}),
                          InTurn({
                              Wait(1),
                              Voice(LP_MOM_11),
                              SortAt(Context.Tumo, -2),
                              Together({
                                  WalkTo(Context.Tumo, {149.16f, -2.65f}, Walk, NameOf(Idle),
                                         {.Speed = 3, .NormalSpeed = 3}),
                                  ZoomCamera(0.8f * _cameraSize, {.Time = 6, .Ease = Ease::InOutSine}),
                                  MoveCamera({147.51f, -1.83f},
                                             {.Time = 6, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                              }),
                          }),
                      }),
                      Animate(dad, Elephant::Idle_Trumpet),
                      Animate(Context.Tumo, Idle_Surprise),
                      Together({
                          Voice(LP_MOM_12),
                          MoveCamera({146.22f, 0}, {.Time = 1, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                          ZoomCamera(_cameraSize, {.Time = 1, .Ease = Ease::InOutSine}),
                          InTurn({Wait(0.4f), Do([this] { Context.Fontain->Play(); })}),
                          InTurn({
                              Wait(1.67f),
                              Animate(dad, Elephant::Idle),
                              Wait(0.67f),
                              Voice(WATER, {.Source = Context.Audio->ActionSoundsPlayer()->DefaultAudioSource(),
                                            .WaitForEnd = false}),
                          }),
                      }),
                      Together({
                          InTurn({Together({Animate(Context.Tumo, Idle_Laugh), Wait(1.5f)}),
                                  Animate(Context.Tumo, Idle_Talk)}),
                          Voice(LP_KID_13),
                      }),
                      Animate(Context.Tumo, Idle),
                      Voice(LP_MOM_14),
                  }),
            FadeOut(),
            Do([this] {
                // This comes after the fade-out, so the jump of the scenery back to its start and
                // the end of the fountain are not seen.
                Context.ParallaxPart1->SetEnabled(false);
                Context.ParallaxPart1->ResetParallax();
                Context.Fontain->Stop();
            }),
        });
    }

    void StartTheParallax()
    {
        Context.ParallaxPart1->Initialize();
        Context.ParallaxPart1->SetEnabled(true);
        // Tells SetUpTheWalk that the intro has been played, so that it does not start the scenery
        // a second time.
        _isParallaxStarted = true;
    }

    /// Where the walk begins. A story resumed here starts the scenery and moves the plants aside too.
    void SetUpTheWalk()
    {
        // Taken only when the intro was skipped: it brings about at once what the earlier scenes
        // do over time, the running scenery, the view at 0.8 of its size and the plants out of the
        // way.
        if (!_isParallaxStarted) {
            Context.ParallaxPart1->SetEnabled(true);
            Context.ParallaxPart1->Initialize();
            _isParallaxStarted = true;
            Context.MainCamera->SetSize(0.8f * _cameraSize);
            for (const Aside& aside : PlantsAside()) {
                Place(aside.Plant, aside.To);
                aside.Plant->SetLocalAngle(aside.Degrees);
            }
        }
        // Done on both paths. In an unbroken play Tumo and the camera have already come to these
        // places, so putting them there changes nothing to the eye.
        Place(Context.ElephantdDad, DadInTheBushes);
        PlaceCamera(FirstView);
        Place(Context.Tumo, TumoAtTheBushes);
        // The layer's coefficient goes from whatever it is now down to 0 over 16 seconds, and only
        // then is the layer blocked, so it comes to rest gradually instead of stopping with a
        // jerk.
        toolkit::ParallaxLayer* front = Context.FrontParallaxLayer;
        TweenValue(
            front, [front] { return front->ParallaxCoefficient(); },
            [front](float coefficient) { front->SetParallaxCoefficient(coefficient); }, 0.0f, FrontLayerStillAfter)
            .OnComplete([front] { front->IsBlocked = true; });
    }

    /// The bushes part behind Tumo, out of the way that he and the elephant walk: any bush ahead of them would stand
    /// between the two, in front of the elephant and behind Tumo.
    std::vector<Aside> PlantsAside() const
    {
        // The order matters to FindTheElephant, which takes the entries by index. The bushes go to
        // x 7.9 to 13.6, left of Tumo's 17.5, and the palm to 35.5, turned the other way.
        return {{Context.Bush1, {10.8f, -4.0f}, 8},
                {Context.Bush2, {7.9f, -4.6f}, 9},
                {Context.Bush3, {13.6f, -4.5f}, 7},
                {Context.Palm, {35.5f, -5.8f}, -5}};
    }

    void WaterTheFlowers()
    {
        Add({
            Checkpoint("t3_c10_a1_p4_Elephant_flowers"),
            FaceLeft(Context.ElephantdDad),
            Music(Context.Jungle_Party, 2),
            FadeInAt({180, 0},
                     [this] {
                         // Placed during play, since the walk leaves him at x 143.64 and a story
                         // resumed at this checkpoint has not placed him at all. The scale is
                         // given for the same reason, here and in the family scene.
                         Place(Context.ElephantdDad, {185.2f, -3.54f}, DadScale);
                         LoopAnimation(Context.ElephantdDad, Elephant::Idle_Shower);
                     }),
            GameLevel("p4_Elephant_flowers", Play(Context.FlowerWatering)),
            FadeOut(),
        });
    }

    // The waves are timed by waits against LP_MOM_22: they begin 2.5, 4.2, 7.5 and 8.9 seconds
    // into it, so a line of another length needs other waits.
    void MeetTheFamily()
    {
        // One pace for all four, so that the family moves as a group; the father's 14.92 units
        // take about 5 seconds.
        const WalkOptions pace{.Speed = 3, .NormalSpeed = 3};
        Add({
            Checkpoint(),
            Music(Context.Jungle_Party, 0),
            FadeInAt({223.59f, 0},
                     [this] {
                         Place(Context.ElephantdDad, {224.6f, -2.4f}, DadScale);
                         LoopAnimation(Context.ElephantdDad, Elephant::Idle);
                     }),
            Level("p5_Elephant_intro_3",
                  {
                      Together({
                          Voice(LP_MOM_22),
                          InTurn({
                              Wait(2.5f),
                              Animate(Context.ElephantdMom, Elephant::Idle_Waving),
                              Wait(1.7f),
                              Animate(Context.ElephantdDad, Elephant::Idle_Waving),
                              Wait(3.3f),
                              Animate(Context.ElephantKid, Calf::Idle_Nose_Wave),
                              Wait(1.4f),
                              Animate(Context.ElephantKid2, Calf::Idle_Nose_Wave),
                          }),
                      }),
                      FaceLeft(Context.ElephantKid),
                      FaceLeft(Context.ElephantKid2),
                      EnableElephantsTracks(true),
                      Together({
                          WalkTo(Context.ElephantdDad, {209.68f, -2.1f}, Elephant::Walk, NameOf(Elephant::Idle), pace),
                          WalkTo(Context.ElephantdMom, {209.95f, -3.3f}, Elephant::Walk, NameOf(Elephant::Idle), pace),
                          WalkTo(Context.ElephantKid2, {210.44f, -3.6f}, Calf::Walk, NameOf(Calf::Idle), pace),
                          WalkTo(Context.ElephantKid, {210, -2.8f}, Calf::Walk, NameOf(Calf::Idle), pace),
                      }),
                  }),
            FadeOut(),
        });
    }

    Step EnableElephantsTracks(bool enable)
    {
        // Calling the method only makes a step; the listeners change when the story reaches it.
        // They are switched on before the family walks off and off in the footprint scene, where a
        // resumed story deactivates them with no activation before it. All get the address of the
        // one Track list in the context.
        return Do([this, enable] {
            for (ElephantSpineEventListener* listener : Context.TrackEventListeners) {
                if (enable)
                    listener->Activate(&Context.Track);
                else
                    listener->Deactivate();
            }
        });
    }

    void FindTheFootprints()
    {
        // The music is named again in this scene, as in the others after the flowers, so that a
        // story resumed at the checkpoint does not depend on an earlier scene to start it.
        Add({
            Checkpoint(),
            Music(Context.Jungle_Party, 0),
            FadeInAt({255, 0}),
            EnableElephantsTracks(false),
            GameLevel("p6_Elephant_footprints", {Voice(LP_MOM_23)}, Play(Context.SelectTrack)),
            FadeOut(),
        });
    }

    void MakeThePicture()
    {
        // The other scenes go through Level or GameLevel; this one spells out its events and
        // timer. The completed event is given the level timer, so it has to come before the step
        // that resets it. The fade-in is not waited for, so the puzzle begins while the picture is
        // still appearing, and the last 3 seconds keep the finished one in view.
        Add({
            Checkpoint("gameplay_pazzle_element"),
            Music(Context.Jungle_Party, 0),
            FadeInAt({295, 0}, {}, {.WaitForEnd = false}),
            SendLevelStartedEventAsScenario("gameplay_pazzle_element"),
            StartNewTimerPeriodAsScenario(),
            Play(Context.ElephantPuzzle),
            SendLevelCompletedEventAsScenario("t3_c10_a1_Elephant_played", &LevelTimer()),
            StopAndResetTimerAsScenario(),
            Wait(3),
        });
    }

    // The camera's size before the first zoom. Scenes zoom to it or to 0.8 of it, a closer view: a
    // size of 5 would become 4.
    float _cameraSize = 0;
    // Seconds; sets the camera's travel time and the speed of both walkers.
    float _walkTime = 0;
    /// Whether the scenery of the walk has been started in this play; a story resumed at the walk starts it there.
    bool _isParallaxStarted = false;
};

REGISTER_TYPE(ElephantGameScenario);

} // namespace content::elephant
