/*
 * Builds the story in advance as a list of steps, five chapters added in the order in which they
 * play. The chapters share one scene, and each after the first opens with a checkpoint and a fade
 * to its own part of it. Tumo and the owl are used again and again, so a chapter first sets the
 * poses, places and scales that an earlier one may have left different. The games are steps like
 * the others, and the two that need the owl receive it from the context.
 */
#include "content/cast/owl.h"
#include "content/woodland_birds/owl/catch_game.h"
#include "content/woodland_birds/owl/owl_animals_dancing_game.h"
#include "minigame/story/game_scenario.h"
#include "templates/puzzle_tap/puzzle_tap_game.h"

namespace content::owl {

using namespace minigame;

struct OwlGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Owl), (SkeletonRenderer*, OwlLittle),
            (SkeletonRenderer*, OwlLittle_2), (owl::CatchGame*, CatchGame),
            (templates::PuzzleTapSteppedGame*, PuzzleGame), (owl::OwlAnimalsDancingGame*, DancingGame),
            (OwlGameAudio, GameAudio))
};

/// Tumo meets an owl asleep in a tree by day; the child catches it as it peeps out of the stumps, meets its two
/// owlets, mends a picture of the owls at night, and the animals sing at a night-time concert.
class OwlGameScenario : public GameScenario<OwlGameContext> {
    using enum AudioNames;
    using AnimationTumo::Sit, AnimationTumo::Sit_Uh, AnimationTumo::Idle_Look_Top_Talk, AnimationTumo::Idle_Look_Top,
        AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Talk_Rotate, AnimationTumo::Idle_Talk,
        AnimationTumo::Idle;
    using Owl = AnimationOwl;
    using Owlet = AnimationOwlLittle;

    // The defaults come first, so that they are in place while the chapters build their steps.
    void Initialize() override
    {
        Defaults.LevelPrefix = "t2_c7_a3_";
        Defaults.FadeInDelay = 1;
        MeetTheOwl();
        CatchTheOwl();
        MeetTheOwlets();
        MendThePicture();
        TheConcert();
    }

    void MeetTheOwl()
    {
        SkeletonRenderer* owl = Context.Owl;
        // Both of the owl's moves share this pace. The second goes from x -21.53 to -29.6, to the
        // left, which is why FaceLeft stands before it.
        const WalkOptions pace{.Speed = 3, .NormalSpeed = 3};
        // Each Talk names the pose that Tumo returns to, and it has to suit the moment: he sits
        // until the owl has landed, looks up while it is in the tree, and from MOM_9 on stands in
        // plain Idle.
        Add(Level("p1_Owl_intro_1", {
                                        Animate(Context.Tumo, Sit),
                                        Voice(OWL_OWL_1),
                                        Voice(MOM_2),
                                        Talk(Context.Tumo, KID_3, Sit_Uh, {.Idle = NameOf(Sit)}),
                                        WalkTo(owl, {-21.53f, -25.86f}, Owl::Fly, NameOf(Owl::Sit), pace),
                                        Animate(owl, Owl::Sit_Sleep),
                                        LookAt(Context.Tumo, {-5.1f, 2.31f}),
                                        Talk(Context.Tumo, KID_4, Idle_Look_Top_Talk, {.Idle = NameOf(Idle_Look_Top)}),
                                        Voice(MOM_5),
                                        Talk(Context.Tumo, KID_6, Idle_Look_Top_Talk, {.Idle = NameOf(Idle_Look_Top)}),
                                        Voice(MOM_7),
                                        Talk(Context.Tumo, KID_8, Idle_Surprise_Talk, {.Idle = NameOf(Idle_Look_Top)}),
                                        AnimateOnce(owl, Owl::Dvesti),
                                        Animate(owl, Owl::Sit),
                                        Voice(MOM_9),
                                        Talk(Context.Tumo, KID_10, Idle_Talk_Rotate, {.Idle = NameOf(Idle)}),
                                        Voice(MOM_11),
                                        Wait(1),
                                        FaceLeft(owl),
                                        WalkTo(owl, {-29.6f, -26.12f}, Owl::Walk, NameOf(Owl::Sit), pace),
                                        Voice(MOM_13),
                                        Talk(Context.Tumo, KID_14, Idle_Talk, {.Idle = NameOf(Idle)}),
                                        FadeOut(),
                                    }));
    }

    void CatchTheOwl()
    {
        // The child hears the task when the view is already open, and the game starts after both
        // voices. The owl in braces becomes the game's data, the Owl that CatchGame compares with
        // the current animal.
        Add({
            Checkpoint(),
            LookAway(Context.Tumo),
            FadeInAt({45.4f, -61.5f}),
            Task(MOM_15),
            Voice(MOM_16),
            GameLevel("p2_Owl_catch", Play(Context.CatchGame, {Context.Owl})),
            FadeOut(),
        });
    }

    void MeetTheOwlets()
    {
        const WalkOptions pace{.Speed = 2, .NormalSpeed = 2};
        // The poses are set before the fade in, so the owl and its owlets already sit when the
        // view opens. The owlets then walk side by side in one Together to x -22.61 and -24.34,
        // and so end in a line to the left of the owl at -21.32.
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            Animate(Context.Owl, Owl::Sit),
            Animate(Context.OwlLittle, Owlet::Sit),
            Animate(Context.OwlLittle_2, Owlet::Sit),
            FadeInAt({-16.7f, -61.3f},
                     [this] {
                         // Done in a callable because the whole story is built before it plays:
                         // placed directly, the owl would be moved here before the first chapter
                         // had begun.
                         Place(Context.Owl, {-21.32f, -62.3f});
                         // CatchGame turns the owl by this scale, to 1 or -1 depending on the
                         // hollow, so it is set back before the node's own scale mirrors the
                         // drawing.
                         Context.Owl->SetSkeletonScaleX(1);
                         // The negative x mirrors the owl, and 0.8 makes it a little smaller than
                         // its full size.
                         Context.Owl->GetNode()->SetLocalScale(Vec3(-0.8f, 0.8f, 1));
                         // CatchGame switches an animal's node off once it has sunk, so after the
                         // catch the owl would stay unseen without this.
                         Context.Owl->GetNode()->SetActive(true);
                         Place(Context.Tumo, {-15.88f, -65.31f});
                     }),
            Level("p3_Owl_intro_2",
                  {
                      Together({
                          WalkTo(Context.OwlLittle, {-22.61f, -62.26f}, Owlet::Walk, NameOf(Owlet::Sit), pace),
                          WalkTo(Context.OwlLittle_2, {-24.34f, -62.2f}, Owlet::Walk, NameOf(Owlet::Sit), pace),
                      }),
                      Voice(MOM_21),
                      Wait(2),
                      FadeOut(),
                  }),
        });
    }

    void MendThePicture()
    {
        // The puzzle is played without any data, unlike the two games that are handed the owl.
        Add({
            Checkpoint(),
            FadeInAt({44.1f, -24.21f}),
            Voice(MOM_21_1),
            GameLevel("p4_Owl_puzzle", Play(Context.PuzzleGame)),
            FadeOut(),
        });
    }

    void TheConcert()
    {
        // The concert is the last chapter and ends with its game, so no fade out follows. The owl
        // starts in Sit, the same pose that its song in the dancing game returns to.
        Add({
            Checkpoint("gameplay_Owl_animalconcert"),
            Animate(Context.Owl, Owl::Sit),
            FadeInAt({-24.5f, -105.2f},
                     [this] {
                         Context.Owl->SetSkeletonScaleX(1);
                         // The last argument is the scale: 1.3 here, against the 0.8 that the owl
                         // has beside its owlets.
                         Place(Context.Owl, {-24.13f, -106}, 1.3f);
                     }),
            Voice(MOM_29),
            GameLevel("p5_Owl_play", Play(Context.DancingGame, {Context.Owl})),
        });
    }
};

REGISTER_TYPE(OwlGameScenario);

} // namespace content::owl
