/*
 * Queues a story that alternates narrated scenes with three games: a puzzle, the growing of
 * antlers and the search for spots. Initialize first sets the values which the sections use, then
 * calls the sections in playing order; each adds its steps, and these run only when the story
 * reaches them. The games receive their fawn through Play, and the story goes on once they are
 * over. Characters are shared between the forest, the close-ups and the pond, so the fade-in
 * callbacks move and resize them for each view, and switch on the antlers and spots that the games
 * have earned.
 */
#include "content/cast/deer.h"
#include "content/woodland_birds/deer/horns_game.h"
#include "content/woodland_birds/deer/spots_game.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"
#include "templates/puzzle_tap/puzzle_tap_game.h"
#include "toolkit/parallax/parallax.h"

namespace content::deer {

using namespace minigame;

struct DeerGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Deer), (SkeletonRenderer*, Fawn),
            (SkeletonRenderer*, Fawn_2), (toolkit::TrackingCameraParallax*, ParallaxPart1),
            (SlotVisibility*, FawnHorns), (SlotVisibility*, FawnSpots), (templates::PuzzleTapSteppedGame*, PuzzleGame),
            (deer::HornsGame*, HornsGame), (deer::SpotsGame*, SpotsGame), (DeerGameAudio, GameAudio))
};

/// Tumo meets a deer in the forest and the child mends a picture of it; then the child grows the antlers of the
/// deer's young buck and finds the spots of its sister, and the family walks to the pond to drink.
class DeerGameScenario : public GameScenario<DeerGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Surprise, AnimationTumo::Idle_Show_Talk,
        AnimationTumo::Idle_Look_Top_Talk, AnimationTumo::Idle_Talk, AnimationTumo::Win, AnimationTumo::Walk,
        AnimationTumo::Walk_Whistle;
    using Fawn = AnimationFawn;

    // Three sections use this view: the first eases the camera to it, the two later ones cut to it
    // behind a fade. Sharing the value keeps the forest framed alike each time.
    static constexpr Vec2 ForestCamera{-0.7f, 0};
    // Within 0.02 units of {-6.6, -4.08}, where his first walk ends, so he seems not to have moved
    // when the story returns to the forest.
    static constexpr Vec2 TumoInTheForest{-6.58f, -4.06f};
    static constexpr Vec2 DeerBesideTheFawn{6.366f, -4.56f};
    static constexpr float WalkToThePondSpeed = 2;
    // Put between the start of one drinker and the next, so that their heads do not go down in
    // unison.
    static constexpr float DrinkPause = 0.5f;

    void Initialize() override
    {
        // The level names below are written without this prefix, while the checkpoint at the pond
        // spells it out in full. Change both together.
        Defaults.LevelPrefix = "t2_c7_a1_";
        // Read once, as the scene starts: a story resumed at the pond zooms out just as far.
        _pondCameraSize = Context.MainCamera->Size() * 1.2f;
        MeetTheDeer();
        MendThePicture();
        MeetTheFawn();
        GrowTheAntlers();
        MeetHisSister();
        FindTheSpots();
        DrinkAtThePond();
    }

    void MeetTheDeer()
    {
        // The steps run long after this method has returned, so the lambdas capture the pointer by
        // value; a reference to this local would dangle by then.
        toolkit::TrackingCameraParallax* parallax = Context.ParallaxPart1;
        Add(Level(
            "p1_Deer_intro_1",
            {
                Do([parallax] {
                    parallax->Initialize();
                    parallax->SetEnabled(true);
                }),
                Together({
                    MoveCamera(ForestCamera, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                    WalkTo(Context.Tumo, {-6.6f, -4.08f}, Walk_Whistle, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                    Voice(KID_1),
                }),
                Talk(Context.Tumo, KID_2, Idle_Surprise, {.Idle = NameOf(Idle)}),
                AnimateOnce(Context.Deer, AnimationDeer::Tap),
                Animate(Context.Deer, AnimationDeer::Idle),
                Voice(MOM_3),
                Talk(Context.Tumo, KID_4, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                Voice(MOM_5),
                Voice(MOM_6),
                AnimateOnce(Context.Tumo, Win),
                Animate(Context.Tumo, Idle),
                LookAt(Context.Tumo, {-5.1f, 1.31f}),
                Talk(Context.Tumo, KID_7, Idle_Look_Top_Talk, {.Idle = NameOf(Idle)}),
                Voice(MOM_8),
                AnimateOnce(Context.Deer, AnimationDeer::Horn),
                Animate(Context.Deer, AnimationDeer::Idle),
                FadeOut(),
                Do([parallax] {
                    // Comes after the fade-out, so that nobody sees the layers jump back to their
                    // places, and before the next section moves the view to x 47.3.
                    parallax->SetEnabled(false);
                    parallax->ResetParallax();
                }),
            }));
    }

    void MendThePicture()
    {
        // Ends the upward look that LookAt began in the section before.
        Add({
            Checkpoint(),
            LookAway(Context.Tumo),
            FadeInAt({47.3f, 0}),
            Voice(MOM_9),
            Wait(1),
            GameLevel("p2_Deer_puzzle", Play(Context.PuzzleGame)),
            FadeOut(),
        });
    }

    void MeetTheFawn()
    {
        // Pose and places are all set here, so the view does not depend on where the walk of the
        // first section left Tumo.
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            FadeInAt(ForestCamera,
                     [this] {
                         Place(Context.Fawn, {0.93f, -4.26f});
                         Place(Context.Deer, DeerBesideTheFawn);
                         Place(Context.Tumo, TumoInTheForest);
                     }),
            Level("p3_Deer_intro_2",
                  {
                      Voice(MOM_16),
                      Talk(Context.Tumo, KID_17, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_18),
                      FadeOut(),
                  }),
        });
    }

    void GrowTheAntlers()
    {
        // The fawn is moved to its own view and enlarged to 2.4 for tracing; MeetHisSister brings
        // it back to size 1. No task is spoken here, because HornsGame plays its own before it
        // accepts touches.
        Add({
            Checkpoint(),
            FadeInAt({75, 0},
                     [this] {
                         Place(Context.Fawn, {76.47f, -9.74f}, 2.4f);
                     }),
            GameLevel("p4_Deer_antlers", Play(Context.HornsGame, {Context.Fawn})),
            Voice(MOM_20),
            FadeOut(),
        });
    }

    void MeetHisSister()
    {
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            FadeInAt(ForestCamera,
                     [this] {
                         // The antlers grown in HornsGame are separate sprites in the close-up.
                         // From here on the fawn's own skeleton has to show them.
                         Context.FawnHorns->SetVisible(true);
                         // Lifted 17.19 units at the same x as DeerBesideTheFawn, since the second
                         // fawn now takes almost exactly that spot.
                         Place(Context.Deer, {6.366f, 12.63f});
                         Place(Context.Fawn_2, {6.41f, -4.47f});
                         Place(Context.Tumo, TumoInTheForest);
                         Place(Context.Fawn, {2.78f, -4.26f}, 1);
                     }),
            Level("p5_Deer_intro_3",
                  {
                      Animate(Context.Tumo, Idle),
                      Animate(Context.Fawn, Fawn::Idle),
                      Animate(Context.Fawn_2, Fawn::Idle),
                      Voice(MOM_21),
                      AnimateOnce(Context.Fawn, Fawn::Tap),
                      Animate(Context.Fawn, Fawn::Idle),
                      Talk(Context.Tumo, KID_22, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_23),
                      Wait(1),
                      Talk(Context.Tumo, KID_24, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_25),
                  }),
            FadeOut(),
        });
    }

    void FindTheSpots()
    {
        Add({
            Checkpoint(),
            FadeInAt({100, 0},
                     [this] {
                         // SpotsGame ends by walking this fawn 26 units left, from x 101.22 to
                         // 75.22, and leaves it there at this size. The pond section therefore has
                         // to set both its place and its size again.
                         Place(Context.Fawn_2, {101.22f, -11.56f}, 4.53796f);
                     }),
            Voice(MOM_26_2),
            Task(MOM_26_1),
            GameLevel("p6_Deer_spots", Play(Context.SpotsGame, {Context.Fawn_2})),
            FadeOut(),
        });
    }

    void DrinkAtThePond()
    {
        // At 2 units a second the deer covers its 18 units in 9 seconds and Tumo his 19.2 in about
        // 9.6, so the camera's 10 seconds keep it moving for as long as they walk.
        const WalkOptions pace{.Speed = WalkToThePondSpeed, .NormalSpeed = WalkToThePondSpeed};
        // LevelStart and LevelEnd enclose the whole section and must carry the same name. The zoom
        // takes no time and stands before the fade-in, so the change of size is not seen.
        Add({
            Checkpoint("t2_c7_a1_Deer_played"),
            LevelStart("final_intro"),
            FaceLeft(Context.Tumo),
            Animate(Context.Tumo, Idle),
            Animate(Context.Fawn, Fawn::Idle),
            Animate(Context.Fawn_2, Fawn::Idle),
            Animate(Context.Deer, AnimationDeer::Idle),
            ZoomCamera(_pondCameraSize, {.Time = 0}),
            FadeInAt({0.39f, -26.31f},
                     [this] {
                         // Shows on the skeleton the spots found in SpotsGame, just as the antlers
                         // were switched on after theirs.
                         Context.FawnSpots->SetVisible(true);
                         Place(Context.Deer, {1.27f, -30.17f});
                         Place(Context.Fawn, {-4.03f, -27.37f});
                         Place(Context.Tumo, {7.51f, -28.27f}, 0.8f);
                         Place(Context.Fawn_2, {-7.6f, -27.03f}, 1);
                     }),
            Together({
                WalkTo(Context.Deer, {-16.73f, -29.12f}, AnimationDeer::Walk, NameOf(AnimationDeer::Idle), pace),
                WalkTo(Context.Fawn, {-19.75f, -27.49f}, Fawn::Walk, NameOf(Fawn::Idle), pace),
                WalkTo(Context.Fawn_2, {-22.26f, -27.03f}, Fawn::Walk, NameOf(Fawn::Idle), pace),
                Voice(MOM_34),
                Wait(1),
                WalkTo(Context.Tumo, {-11.58f, -30.36f}, Walk, NameOf(Idle), pace),
                MoveCamera({-19.31f, -25.8f}, {.Time = 10, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            }),
            Animate(Context.Fawn, Fawn::Drink_Water),
            Wait(DrinkPause),
            Animate(Context.Fawn_2, Fawn::Drink_Water),
            Wait(DrinkPause),
            Animate(Context.Deer, AnimationDeer::Drink_Water),
            Wait(DrinkPause),
            Animate(Context.Tumo, Idle),
            Voice(MOM_35),
            LevelEnd("final_intro"),
        });
    }

    // DrinkAtThePond copies this into its zoom step while the story is being built, so it must be
    // set before that call. A camera of size 5 gives 6.
    float _pondCameraSize = 0;
};

REGISTER_TYPE(DeerGameScenario);

} // namespace content::deer
