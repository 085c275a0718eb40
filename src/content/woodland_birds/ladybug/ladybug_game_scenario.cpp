/*
 * Tells a story without games as one script, in five chapters added in the order of the calls in
 * Initialize. The first four end in a fade-out, and the next then fades in at another place, where
 * a lambda puts the actors in position. The same few actors serve in all of them, so a scale,
 * rotation or animation set in one chapter lasts until another sets it anew.
 */
#include "content/cast/cat.h"
#include "content/cast/ladybug.h"
#include "content/woodland_birds/ladybug/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::ladybug {

using namespace minigame;

struct LadybugGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Ladybug), (SkeletonRenderer*, LadybugLittle),
            (SkeletonRenderer*, Hare, optional), (SkeletonRenderer*, Hedgehog, optional), (SkeletonRenderer*, Cat),
            (LadybugGameAudio, GameAudio))
};

/// Tumo watches a ladybug on the grass until she flies away. Her little one cannot fly yet; the cat comes to sniff
/// at it, and at last it flies, onto Tumo, and on to its mother. The child only watches and listens.
class LadybugGameScenario : public GameScenario<LadybugGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Sit_Look_Bottom,
        AnimationTumo::Sit_Look_Bottom_Talk, AnimationTumo::Sit_Confused, AnimationTumo::Sit_Confused_Talk;
    using Ladybug = AnimationLadybug;
    using Little = AnimationLadybugLittle;

    void Initialize() override
    {
        // Each new view clears while the story goes on in it.
        Defaults.WaitForFadeIn = false;
        // The order here is the order of the story, and later chapters rely on it: they undo turns
        // and scales that earlier ones left.
        MeetTheLadybug();
        MeetTheCat();
        LookAtTheLittleOne();
        FlyToTumo();
        TogetherAgain();
    }

    void MeetTheLadybug()
    {
        // The ladybug's take-off plays once and passes into a looped flight, with Tumo speaking a
        // second after it begins. Only when both are done does she move off, slowly at first and
        // then fast, as InQuart gathers speed. The little one then walks in for 3 seconds and ends
        // level, at 0 degrees.
        Add({
            Animate(Context.Ladybug, Ladybug::Walk),
            WalkAndTurn(Context.Ladybug, {1.2f, -2.6f}, -8, 2),
            Animate(Context.Ladybug, Ladybug::Idle),
            Talk(Context.Tumo, LB_KID_1, Sit_Look_Bottom_Talk, {.Idle = Sit_Look_Bottom}),
            Voice(LB_MOM_2),
            Talk(Context.Tumo, LB_KID_3, Sit_Look_Bottom_Talk, {.Idle = Sit_Look_Bottom}),
            Voice(LB_MOM_4),
            Together({
                InTurn({AnimateOnce(Context.Ladybug, Ladybug::Start_Fly), Animate(Context.Ladybug, Ladybug::Fly)}),
                InTurn({Wait(1), Talk(Context.Tumo, LB_KID_5, Sit_Confused_Talk, {.Idle = Sit_Confused})}),
            }),
            Together({
                Animate(Context.Ladybug, Ladybug::Fly),
                Move(Context.Ladybug, {-12, 5}, {.Time = 2, .Ease = Ease::InQuart}),
            }),
            Animate(Context.Tumo, Sit_Look_Bottom),
            Animate(Context.LadybugLittle, Little::Walk),
            WalkAndTurn(Context.LadybugLittle, {1.5f, -2.6f}, 0, 3),
            Animate(Context.LadybugLittle, Little::Try_to_Fly),
            Wait(2),
            Voice(LB_MOM_6),
            FadeOut(),
        });
    }

    void MeetTheCat()
    {
        // The cat sets out 2.8 seconds into the mother's line, and the next line waits until both
        // the voice and the cat's sniffing are over. A change to the cat's path or speed therefore
        // shifts all that follows.
        Add({
            FadeInAt({30, 0},
                     [this] {
                         Place(Context.LadybugLittle, {31.5f, -2.5f});
                     }),
            Animate(Context.LadybugLittle, Little::Idle),
            Together({
                Voice(LB_MOM_7),
                // The cat comes from beyond every window, and sets out sooner for the longer way.
                InTurn({
                    Wait(2.8f),
                    WalkTo(Context.Cat, {28, -4}, AnimationCat::Walk, AnimationCat::Idle,
                           {.Speed = 3, .NormalSpeed = 3}),
                    AnimateOnce(Context.Cat, AnimationCat::Idle_Sniff),
                    Animate(Context.Cat, AnimationCat::Idle),
                }),
            }),
            Voice(LB_MOM_8),
            FadeOut(),
        });
    }

    void LookAtTheLittleOne()
    {
        Add({
            FadeInAt({0, -25},
                     [this] {
                         // Near enough to be seen well.
                         Place(Context.LadybugLittle, {-0.7f, -29}, 0.8f);
                     }),
            Animate(Context.LadybugLittle, Little::Idle),
            Voice(LB_MOM_25),
            Voice(LB_MOM_26),
            FadeOut(),
        });
    }

    void FlyToTumo()
    {
        // The little one flies from (17, -24) to (29, -28), about 12.6 units, which at speed 3
        // takes some 4.2 seconds; Tumo starts to speak 2 seconds into it. It ends just above the
        // place where Tumo is put, so these positions have to be moved together.
        Add({
            FadeInAt({30, -25},
                     [this] {
                         // Takes back the -8 degrees that her walk in the first chapter left her
                         // with.
                         Context.Ladybug->GetNode()->SetRotation(FromEuler({0, 0, 0}));
                         // Both bugs are shown at 0.4 of full size here, and the last chapter sets
                         // them back to 1.
                         Place(Context.Ladybug, {31.5f, -27.25f}, 0.4f);
                         Place(Context.LadybugLittle, {17, -24}, 0.4f);
                         Place(Context.Tumo, {29.5f, -29.5f});
                     }),
            SortAt(Context.LadybugLittle, 45),
            FaceRight(Context.Tumo),
            FaceRight(Context.LadybugLittle),
            Animate(Context.Ladybug, Ladybug::Idle),
            Animate(Context.Tumo, Idle),
            Together({
                WalkTo(Context.LadybugLittle, {29, -28}, Little::Fly, Little::Idle, {.Speed = 3, .NormalSpeed = 3}),
                InTurn({Wait(2), Talk(Context.Tumo, LB_KID_16, Idle_Talk, {.Idle = Idle})}),
            }),
            Voice(LB_MOM_17),
            FadeOut(),
        });
    }

    void TogetherAgain()
    {
        // Sets no animations, so both bugs keep the idle poses that the chapter before left them
        // in. With no fade-out after the last line, the view stays as it is when the script ends.
        Add({
            FadeInAt({60, -25},
                     [this] {
                         Place(Context.Ladybug, {64.04f, -28.44f}, 1);
                         Place(Context.LadybugLittle, {54.54f, -28.79f}, 1);
                     }),
            Voice(LB_MOM_18),
        });
    }

    /// Walks a bug to a place and turns it to an angle on the way, both in the same time.
    static Step WalkAndTurn(SkeletonRenderer* bug, Vec2 to, float degrees, float seconds)
    {
        // Takes the node and the numbers by copy, as the step runs long after this call. Join
        // starts the turn together with the move, and next is called once the whole sequence is
        // done. The angle is an absolute rotation about z, not an addition to the present one.
        return Custom([node = bug->GetNode(), to, degrees, seconds](const Action& next) {
            Sequence(node)
                .Append(TweenMove(node, to, seconds))
                .Join(TweenRotate(node, Vec3{0, 0, degrees}, seconds))
                .OnComplete(next);
        });
    }
};

REGISTER_TYPE(LadybugGameScenario);

} // namespace content::ladybug
