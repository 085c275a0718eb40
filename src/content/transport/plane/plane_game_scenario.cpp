/*
 * Tells the story of a plane trip as one list of script steps. Initialize adds six parts in order,
 * and the steps do their work later, when the script reaches them. Each part after the first opens
 * with a checkpoint and sets up in its fade-in the places, scales and visibility it depends on, so
 * it works whether the story comes from the part before or is resumed there. Three parts hand over
 * to a game and go on once it is done. Shared place constants join the end of one part to the
 * start of the next.
 */
#include "content/cast/plane.h"
#include "content/transport/plane/find_plane_differences.h"
#include "content/transport/plane/fly_game.h"
#include "content/transport/plane/ladder_puzzle_game.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::plane {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The scene objects that the script moves, and the three games it plays. Many steps take these
// pointers while the script is being built, so they must be filled in before Initialize runs.
struct PlaneGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Plane), (SkeletonRenderer*, Plane2),
            (Node*, Ladder), (plane::LadderPuzzleGame*, LadderPuzzleGame), (plane::FlyGame*, FlyGame),
            (plane::FindPlaneDifferences*, FindDifferencesGame), (SlotVisibility*, Door), (PlaneGameAudio, GameAudio))
};

/// A plane flies over the airfield and another rolls in. The child builds the stairs to its door, Tumo climbs in, and
/// the child flies the plane over the trees and mountains; after the landing the child finds what differs between two
/// planes, and Tumo comes down the stairs.
class PlaneGameScenario : public GameScenario<PlaneGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Plane = AnimationPlane;

    // The airfield.
    static constexpr Vec2 FlownOver{8.76f, 8.81f};
    static constexpr float FlyingSpeed = 10;
    // Both the goal of the taxiing and the place that ClimbIn sets, so the plane does not jump
    // between the parts.
    static constexpr Vec2 PlaneAtTheStairs{-1.45f, -2};
    static constexpr float PlaneScaleThere = 1.9f;
    static constexpr float TaxiingSpeed = 6;
    static constexpr float ZoomOut = 0.4f;
    static constexpr float ZoomSeconds = 3;
    // Where the first walk ends; BuildTheStairs and ClimbIn put Tumo here too, for a story that is
    // resumed.
    static constexpr Vec2 TumoAtThePlane{-0.84f, -3.17f};
    static constexpr float WalkingSpeed = 3;

    // The stairs.
    static constexpr Vec2 StairsCamera{30.19f, 0};
    // ClimbIn slides the stairs here, and Fly puts them here at once for a story that skipped the
    // slide.
    static constexpr Vec2 StairsAtTheDoor{-2.3f, -3.3f};
    static constexpr float StairsSeconds = 2;
    static constexpr Vec2 TumoAtTheDoor{-3.45f, -0.14f};
    /// Smaller as he goes up and in.
    static constexpr float TumoScaleAtTheDoor = 0.3f;
    static constexpr float ShrinkSeconds = 4;
    static constexpr float ClimbingSpeed = 2;
    // Neither the walk nor the shrinking is waited for. The way to the door is about 4 units, some
    // 2 seconds at speed 2, and the shrinking takes 4 seconds, so the fade-out begins while he is
    // still climbing.
    static constexpr float InsideSeconds = 1.5f;

    // The flight.
    static constexpr Vec2 FlightCamera{61.24f, 0};
    static constexpr Vec2 PlaneTakingOff{54.88f, 2};
    static constexpr float PlaneScaleInTheAir = 0.75f;

    // The two planes.
    static constexpr Vec2 PicturesCamera{0, -28.9f};
    static constexpr Vec2 FirstPicture{-1.3f, -28.4f};
    static constexpr Vec2 SecondPicture{1.3f, -33.5f};
    static constexpr float PictureScale = 1.4f;
    static constexpr float DifferencesSeconds = 2;

    // Out of the plane.
    static constexpr Vec2 OutCamera{30.5f, -28.9f};
    static constexpr Vec2 PlaneLanded{31.6f, -30.75f};
    static constexpr Vec2 TumoInTheDoor{29.45f, -28.89f};
    static constexpr Vec2 TumoDown{32.3f, -31.94f};
    static constexpr float TumoScaleDown = 0.45f;
    // Fits the way down: about 4.2 units at ClimbingSpeed 2 take 2.1 seconds, so the growing ends
    // almost together with the walk. A change to either place or to the speed calls for a new
    // value here.
    static constexpr float DownSeconds = 2;

    void Initialize() override
    {
        // The fly-over and the taxiing; the camera's size is taken once, as the scene begins.
        const float size = Context.MainCamera->Size();
        AudioSource* engines = Context.Audio->ActionSoundsPlayer()->MainAudioSource();
        // Both loops play on one source and are not waited for, so each runs on until EngineOut
        // ends it. They are made before the parts, whose steps copy these pointers.
        _flySound = Voice(PlaneFly, {.Source = engines, .WaitForEnd = false, .Loop = true});
        _driveSound = Voice(PlaneDrive, {.Source = engines, .WaitForEnd = false, .Loop = true});

        // Level ids get this prefix: p2_Plane_stairs becomes t6_c10_a3_p2_Plane_stairs, the id
        // that its checkpoint spells out in full. Change both together.
        Defaults.LevelPrefix = "t6_c10_a3_";
        WatchThePlanes(size, engines);
        BuildTheStairs(size);
        ClimbIn();
        Fly();
        FindTheDifferences();
        ComeOut();
    }

    /// Fades the engine out, and stops it unless another sound has taken the source meanwhile.
    static minigame::Step EngineOut(AudioSource* source, PlaySoundScenario* sound, float seconds)
    {
        return Custom([source, sound, seconds](Action next) {
            // The volume is read when the step runs and put back after the fade, since other
            // sounds use the same source. The story goes on at once, during the fade.
            const float volume = source->Volume();
            TweenVolume(source, 0, seconds).OnComplete([source, sound, volume] {
                source->SetVolume(volume);
                sound->Kill();
            });
            next();
        });
    }

    static minigame::Step EngineIn(AudioSource* source, float seconds)
    {
        return Custom([source, seconds](Action next) {
            // The present volume is the goal, so this must not start during an EngineOut on the
            // same source: halfway down from 1 it would read 0.5 and rise no higher. The script
            // puts two spoken lines between them.
            const float volume = source->Volume();
            source->SetVolume(0);
            TweenVolume(source, volume, seconds).OnComplete([source, volume] { source->SetVolume(volume); });
            next();
        });
    }

    minigame::Step Roll(SkeletonRenderer* plane, Vec2 to, AnimationId drive, float speed)
    {
        return WalkTo(plane, to, std::move(drive), NameOf(Plane::Idle), {.Speed = speed, .NormalSpeed = speed});
    }

    /// A level whose id takes no prefix.
    Script LevelAsGiven(const std::string& id, const Script& steps)
    {
        // Start and end must agree on both the id and its form.
        return {LevelStart(id, LevelIdForm::AsGiven), steps, LevelEnd(id, LevelIdForm::AsGiven)};
    }

    /// What the beginning has left where the story is resumed: the plane that flew over is out of sight, up high.
    void AfterTheFlyOver() const
    {
        Place(Context.Plane2, FlownOver);
        Context.Plane2->PlayLooped(NameOf(Plane::Idle));
    }

    void WatchThePlanes(float size, AudioSource* engines)
    {
        // The order matters: a looping sound starts first, then the plane moves, and the engine
        // fades only after that, under the next lines. The zoom is not waited for, so the camera
        // widens while the plane rolls in.
        Add({
            Level("p1_Plane_intro_1",
                  {
                      Animate(Context.Tumo, Idle_Look_Top),
                      _flySound,
                      Roll(Context.Plane2, FlownOver, Plane::Fly, FlyingSpeed),
                      EngineOut(engines, _flySound, 2),
                      Talk(Context.Tumo, KID_01, Idle_Talk, {.Idle = NameOf(Idle_Look_Top)}),
                      Voice(MOM_02),
                      _driveSound,
                      EngineIn(engines, 2),
                      Talk(Context.Tumo, KID_03, Idle_Surprise_Talk, {.Idle = NameOf(Idle_Surprise)}),
                      ZoomCamera(size + ZoomOut, {.Time = ZoomSeconds, .WaitForEnd = false}),
                      Roll(Context.Plane, PlaneAtTheStairs, Plane::Drive, TaxiingSpeed),
                      EngineOut(engines, _driveSound, 5),
                      Voice(MOM_04),
                      Talk(Context.Tumo, KID_05, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_06),
                      WalkTo(Context.Tumo, TumoAtThePlane, Walk, NameOf(Idle),
                             {.Speed = WalkingSpeed, .NormalSpeed = WalkingSpeed}),
                      Talk(Context.Tumo, KID_07, Idle_Surprise_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_08),
                  }),
            FadeOut(),
        });
    }

    void BuildTheStairs(float size)
    {
        const Script leadIn{Task(MOM_09)};
        Add({
            Checkpoint("t6_c10_a3_p2_Plane_stairs"),
            // Back to the size the scene began with, after the zoom while the plane rolled in.
            ZoomCamera(size, {.Time = 0, .WaitForEnd = false}),
            FadeInAt(StairsCamera,
                     [this] {
                         // This runs during the story, at the fade-in, not while the script is
                         // built, and repeats what the first part has left.
                         AfterTheFlyOver();
                         Place(Context.Tumo, TumoAtThePlane);
                         // Each later part switches the plane on again for itself, as any of them
                         // may be where the story resumes.
                         Context.Plane->GetNode()->SetActive(false);
                     }),
            GameLevel("p2_Plane_stairs", leadIn, Play(Context.LadderPuzzleGame)),
            FadeOut(),
        });
    }

    void ClimbIn()
    {
        Add({
            Checkpoint("Plane_intro_step"),
            FadeInAt({0, 0},
                     [this] {
                         AfterTheFlyOver();
                         Place(Context.Plane, PlaneAtTheStairs, PlaneScaleThere);
                         Place(Context.Tumo, TumoAtThePlane);
                         Context.Plane->GetNode()->SetActive(true);
                     }),
            LevelAsGiven("Plane_intro_step",
                         {
                             Move(Context.Ladder, StairsAtTheDoor, {.Time = StairsSeconds, .Ease = Ease::InOutSine}),
                             Voice(MOM_10),
                             Scale(Context.Tumo, TumoScaleAtTheDoor, {.Time = ShrinkSeconds, .WaitForEnd = false}),
                             WalkTo(Context.Tumo, TumoAtTheDoor, Walk, NameOf(Idle),
                                    {.Speed = ClimbingSpeed, .NormalSpeed = ClimbingSpeed, .WaitForEnd = false}),
                             Wait(InsideSeconds),
                         }),
            FadeOut(),
        });
    }

    void Fly()
    {
        SkeletonRenderer* plane = Context.Plane;
        const Script leadIn{Voice(MOM_11), Task(MOM_12)};
        Add({
            Checkpoint("t6_c10_a3_p3_Plane_fly"),
            Animate(plane, Plane::Fly),
            FaceRight(plane),
            FadeInAt(FlightCamera,
                     [this, plane] {
                         AfterTheFlyOver();
                         // Tumo is inside, and the stairs stay at the airfield.
                         Context.Tumo->GetNode()->SetActive(false);
                         Place(Context.Ladder, StairsAtTheDoor);
                         plane->GetNode()->SetActive(true);
                         // The scale is set anew wherever the plane is placed: 1.9 on the ground,
                         // 0.75 here, 1.4 as a picture and 1.9 again after the landing.
                         Place(plane, PlaneTakingOff, PlaneScaleInTheAir);
                     }),
            GameLevel("p3_Plane_fly", leadIn, Play(Context.FlyGame)),
            FadeOut(),
        });
    }

    /// The two planes side by side, the second in its other colours.
    void AsPictures() const
    {
        // The swapped attachment stays on. ComeOut calls this method again, so that a story
        // resumed there has it as well.
        Context.Plane2->GetSlot("spine").SetAttachment("spine2");
        Place(Context.Plane, FirstPicture, PictureScale);
        Place(Context.Plane2, SecondPicture, PictureScale);
        Context.Plane2->GetNode()->SetAngle(0);
    }

    void FindTheDifferences()
    {
        // The pause runs in turn after the game and inside the level, so the finished pictures
        // stay for 2 seconds before the fade-out.
        Add({
            Checkpoint("t6_c10_a3_p4_Plane_differences"),
            Wait(0.1f),
            Animate(Context.Plane, Plane::Idle),
            Animate(Context.Plane2, Plane::Idle),
            FaceLeft(Context.Plane),
            FaceLeft(Context.Plane2),
            FadeInAt(PicturesCamera,
                     [this] {
                         // Needed when the story is resumed here, since Fly, which also hides him,
                         // has then not run.
                         Context.Tumo->GetNode()->SetActive(false);
                         Context.Plane->GetNode()->SetActive(true);
                         AsPictures();
                     }),
            GameLevel("p4_Plane_differences", {Voice(MOM_13), Voice(MOM_14), Voice(MOM_15)},
                      InTurn({Play(Context.FindDifferencesGame, {.Counters = {T_3_1, T_3_2, T_3_3, T_3_4, T_3_5}}),
                              Wait(DifferencesSeconds)})),
            FadeOut(),
        });
    }

    void ComeOut()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        // The last part has no fade-out: the story ends on the talk.
        Add({
            Checkpoint("Tumo_out_plane"),
            FaceRight(tumo),
            FadeInAt(OutCamera,
                     [this, tumo] {
                         // First the state that the pictures left, then the plane's own place: in
                         // the other order this call would take the plane back to the first
                         // picture at scale 1.4.
                         AsPictures();
                         Context.Plane->GetNode()->SetActive(true);
                         Place(Context.Plane, PlaneLanded, PlaneScaleThere);
                         tumo->GetNode()->SetActive(true);
                         Place(tumo, TumoInTheDoor, TumoScaleAtTheDoor);
                         Context.Door->SetVisible(false);
                     }),
            LevelAsGiven("Tumo_out_plane",
                         {
                             Together({
                                 WalkTo(tumo, TumoDown, Walk, NameOf(Idle),
                                        {.Speed = ClimbingSpeed, .NormalSpeed = ClimbingSpeed}),
                                 Scale(tumo, TumoScaleDown, {.Time = DownSeconds}),
                             }),
                             FaceLeft(tumo),
                             Talk(tumo, KID_16, Wow_Talk, {.Idle = NameOf(Idle_Wow)}),
                         }),
        });
    }

    PlaySoundScenario* _flySound = nullptr;
    PlaySoundScenario* _driveSound = nullptr;
};

REGISTER_TYPE(PlaneGameScenario);

} // namespace content::plane
