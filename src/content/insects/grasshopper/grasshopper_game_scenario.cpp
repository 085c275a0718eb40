/*
 * Lays out the whole grasshopper story as one sequence of steps: talk, three hosted games, and the
 * fades and camera moves between them. Initialize calls one method for each part, and each adds
 * its steps behind those of the part before. The methods only build the sequence, so whatever has
 * to change in the scene later is written as a step or put in the callback of a fade-in. Each part
 * after the first starts with a checkpoint and sets its own view, 40 units further to the right: x
 * 40, 80, 120 and 160.
 */
#include "content/insects/grasshopper/audio_names.h"
#include "content/insects/grasshopper/catch_game.h"
#include "content/insects/grasshopper/count_game.h"
#include "content/insects/grasshopper/lily_pad_game.h"
#include "templates/insect_host/insect_game_host.h"

namespace content::grasshopper {

using namespace scenario;
using namespace minigame;

// What the scenario needs from its scene, as pairs of type and field name. The same Tumo and
// Grasshoper act in the meeting and in the talk about the ride, so the later part has to set their
// places and facing anew. Each game has a context of its own.
struct GrasshoperGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Grasshoper), (GrasshopperGameAudio, GameAudio),
            (AudioSource*, CricketAudioSource), (grasshopper::FirstGameContext, FirstGrasshopperGameContext),
            (grasshopper::SecondGameContext, SecondGrasshopperGameContext),
            (grasshopper::ThirdCameContext, ThirdGrasshopperGameContext),
            (std::vector<VoiceRow<EnumMomAudioType>>, Phrases), (std::vector<Placing>, RidePlaces))
};

/// Tumo walks through the grass and meets a grasshopper. The child counts the grasshoppers hiding in the grass, helps
/// Tumo ride one across a pond from lily pad to lily pad, and catches one that hops about the meadow.
class GrasshoperGameScenario : public InsectGameHost<GrasshoperGameContext, EnumMomAudioType> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk;

private:
    void Initialize() override
    {
        // Comes before the parts are added. The checkpoint names below begin with this same text.
        SetUp("t2_c8_a2_");
        MeetTheGrasshopper();
        CountTheGrasshoppers();
        AskForARide();
        AcrossThePond();
        CatchTheGrasshopper();
    }

    /// The crickets sing in the grass until the grasshopper shows itself.
    Step Crickets()
    {
        // The sound loops, so the sequence must not wait for its end, or the steps after it would
        // be held up.
        return Voice(cricket, {.Source = Context.CricketAudioSource, .WaitForEnd = false, .Loop = true});
    }

    void MeetTheGrasshopper()
    {
        using AnimationTumo::Step, AnimationTumo::Idle_Step, AnimationTumo::Step_2, AnimationTumo::Idle_Look_Bottom;
        // Held in a variable because the sequence needs this very step twice: in the list, where
        // it starts the sound, and in StopSound, which has to be told which sound to end.
        PlaySoundScenario* crickets =
            Voice(cricket, {.Source = Context.CricketAudioSource, .WaitForEnd = false, .Loop = true});
        // The steps run one after another, except inside Together. In the jump, the grasshopper's
        // animation starts at once while the inner InTurn waits 0.76 s before Tumo's surprise and
        // the 0.7 s move, so the move ends about 1.46 s after the animation began. Changing the
        // animation's length means retiming both numbers.
        Add(Level(
            "p1_Grasshopper_intro_1",
            {
                Crickets(),
                Animate(Context.Grasshoper, AnimationGrasshoper::Idle),
                Talk(Context.Tumo, GS_KID_1, Idle_Talk, {.Idle = Idle}),
                Voice(GS_MOM_2),
                AnimateOnce(Context.Tumo, Step),
                Voice(step_on_grass_1, {.Source = Context.EffectSource()->DefaultAudioSource(), .WaitForEnd = false}),
                AnimateOnce(Context.Tumo, Idle_Step),
                AnimateOnce(Context.Tumo, Step_2),
                crickets,
                Animate(Context.Tumo, Idle_Look_Bottom),
                Together({ZoomCamera(_size, {.Time = 6}), Voice(GS_MOM_3)}),
                Talk(Context.Tumo, GS_KID_4, AnimationTumo::Idle_Sneeze, {.Idle = Idle}),
                Together({Animate(Context.Tumo, Idle), Voice(GS_MOM_5)}),
                StopSound(crickets),
                LookAt(Context.Tumo, Context.Grasshoper,
                       {.Space = BoneOverrideSpace::World, .FadeIn = 0.3f, .FadeOut = 0.3f}),
                Together({
                    AnimateOnce(Context.Grasshoper, AnimationGrasshoper::Jump_2),
                    InTurn({
                        Wait(0.76f),
                        Animate(Context.Tumo, AnimationTumo::Idle_Surprise),
                        MoveAlong(Context.Grasshoper, {{-0.24f, -0.37f}, {-3.99f, -4.31f}}, 0.7f),
                    }),
                }),
                Animate(Context.Grasshoper, AnimationGrasshoper::Idle),
                Wait(1),
                Animate(Context.Tumo, Idle),
                Talk(Context.Tumo, GS_KID_6, Idle_Talk, {.Idle = Idle_Look_Bottom}),
                Voice(GS_MOM_7),
                Voice(GS_MOM_8),
                Talk(Context.Tumo, GS_KID_9, Idle_Talk, {.Idle = Idle}),
                Talk(Context.Tumo, GS_KID_9_1, AnimationTumo::Idle_Laugh, {.Idle = Idle}),
                FadeOut(),
            }));
    }

    // The view's middle at x 40 is tied to the game itself: FirstGameController makes the
    // grasshoppers land at x 23 and 57, 17 units to either side of it. If one is moved, the other
    // has to follow.
    void CountTheGrasshoppers()
    {
        Add({
            Checkpoint("t2_c8_a2_p2_Grasshopper_find"),
            ZoomCamera(_size, {.Time = 0, .WaitForEnd = false}),
            FadeInAt({40, 0}, {}, {.Delay = 0}),
            Voice(GS_MOM_9),
            GameLevel("p2_Grasshopper_find",
                      Hosted<FirstGameController>(Context.FirstGrasshopperGameContext, this, this, this)),
            FadeOut(),
        });
    }

    void AskForARide()
    {
        Add({
            Checkpoint("t2_c8_a2_p3_Grasshopper_intro_2"),
            Animate(Context.Grasshoper, AnimationGrasshoper::Idle),
            FadeInAt({80, 0},
                     [this] {
                         // Done in the callback and not in the method's body, which runs while the
                         // sequence is being built, when the meeting that uses the same two
                         // characters has not been played yet.
                         PlaceAll(Context.RidePlaces);
                         // He faces the grasshopper, to his right.
                         Context.Tumo->SetSkeletonScaleX(-1);
                         // An x scale of 1 leaves the grasshopper unmirrored, whichever way it was
                         // turned before.
                         Context.Grasshoper->GetNode()->SetLocalScale(Vec3(1, 1, 0));
                     }),
        });
        Add(Level("p3_Grasshopper_intro_2",
                  {
                      Talk(Context.Tumo, GS_KID_15, AnimationTumo::Idle_Hands_Talk, {.Idle = Idle}),
                      Voice(GS_MOM_16),
                      Talk(Context.Tumo, GS_KID_17, Idle_Talk, {.Idle = Idle}),
                      Voice(GS_MOM_18),
                      Animate(Context.Tumo, AnimationTumo::Idle_Sit),
                      Animate(Context.Grasshoper, AnimationGrasshoper::Ready_Jump),
                      Voice(GS_MOM_19),
                      Talk(Context.Tumo, GS_KID_20, Idle_Talk, {.Idle = Idle}),
                      FadeOut(),
                  }));
    }

    void AcrossThePond()
    {
        // The rider and the grasshopper that jump are the pond's own fields, apart from
        // Context.Tumo and Context.Grasshoper. This reference is used only while the steps are
        // built; the callback below captures this instead.
        const SecondGameContext& pond = Context.SecondGrasshopperGameContext;
        // The zoom of 6 belongs to the pond alone, and the next part sets _size again. The two
        // jump animations before the game play on the spot as a demonstration, and each goes back
        // to its idle form through Then.
        Add({
            Checkpoint("t2_c8_a2_p4_Grasshopper_jump"),
            ScaleSkeleton(Context.Grasshoper, -0.7f, 0.7f),
            Animate(pond.GrassHopper, AnimationGrasshoper::Idle),
            Animate(pond.MainHero, AnimationTumo::Idle_Grasshoper, {.Loop = false}),
            ZoomCamera(6, {.Time = 0, .WaitForEnd = false}),
            FadeInAt({120, 31.41f},
                     [this] {
                         // The place is set in the callback, after the talk about the ride, where
                         // this same grasshopper still has to stand beside Tumo.
                         Place(Context.Grasshoper, {112.16f, -3});
                     }),
            GameLevel("p4_Grasshopper_jump",
                      {
                          Voice(GS_MOM_21),
                          Voice(GS_MOM_22),
                          Voice(GS_MOM_23),
                          Together({
                              Animate(pond.GrassHopper, AnimationGrasshoper::Jump_2,
                                      {.Loop = false, .Then = NameOf(AnimationGrasshoper::Idle)}),
                              Animate(pond.MainHero, AnimationTumo::Jump_Grasshoper,
                                      {.Loop = false, .Then = NameOf(AnimationTumo::Idle_Grasshoper)}),
                          }),
                          Voice(GS_MOM_24),
                          Voice(GS_MOM_25),
                      },
                      Hosted<SecondGameController>(Context.SecondGrasshopperGameContext, this, this, this, this)),
            FadeOut(),
        });
    }

    void CatchTheGrasshopper()
    {
        // Zoom and view are set outright because the pond leaves both changed: it has its own
        // zoom, and each jump there moves the camera 8 units to the right. No fade-out follows
        // this game, the last step of the story, which ends with the tenth catch.
        Add({
            Checkpoint("t2_c8_a2_p5_Grasshopper_intro"),
            ZoomCamera(_size, {.Time = 0, .WaitForEnd = false}),
            FadeInAt({160, 0}),
            GameLevel("p6_Grasshopper_catch", {Voice(GS_MOM_32), Voice(GS_MOM_33)},
                      Hosted<ThirdCameController>(Context.ThirdGrasshopperGameContext, this, this, this, this)),
        });
    }
};

REGISTER_TYPE(GrasshoperGameScenario);

} // namespace content::grasshopper
