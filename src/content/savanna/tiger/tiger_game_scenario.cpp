/*
 * Tells a story without any play, as a list of steps built scene by scene and handed to Add. The
 * scenes lie side by side along one long world, with views near x = 0, 50, 100, 160, 200, 265 and
 * 300, and the same four characters are carried from one to the next. Most scenes end in a fade
 * out, and the next one sets scales, poses and places before its view opens. Position, scale and
 * animation therefore carry over between scenes, and a scene that needs another value has to set
 * it itself.
 */
#include "content/cast/tiger.h"
#include "content/savanna/tiger/audio_names.h"
#include "minigame/story/game_scenario.h"

namespace content::tiger {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The scenes reach the characters through these names, as in Context.Tiger; the cubs are told
// apart by size, since both use the same set of animations.
struct TigerGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Tiger), (SkeletonRenderer*, Tiger_Cub_medium),
            (SkeletonRenderer*, Tiger_Cub_small), (TigerGameAudio, GameAudio))
};

/// Tumo finds a tiger resting in the grass. She gets up, calls her two cubs, and they drink at the water hole; then
/// they walk on with Tumo and at last lie down to sleep. The child only watches and listens.
class TigerGameScenario : public GameScenario<TigerGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Talk, AnimationTumo::Idle_Rub_Head,
        AnimationTumo::Idle_Sit_Talk_Hand, AnimationTumo::Idle_Look_Far, AnimationTumo::Idle_Surprise,
        AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Walk, AnimationTumo::Walk_Talk;
    using Mother = AnimationTiger;
    using Cub = AnimationTiger_Cub;

    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};
    // The same pace as above, but the story doesn't wait for the walker to arrive. It serves the
    // family's departure from the water, which the fade out cuts short.
    static constexpr WalkOptions OnTheirWay{.Speed = 3, .NormalSpeed = 3, .WaitForEnd = false};

    void Initialize() override
    {
        // The order of these calls is the order of the story. It matters beyond the telling:
        // FollowingThem finishes walks begun in the scene before it, and WalkingTogether relies on
        // that when it places the tigers.
        TheTigerInTheGrass();
        CloseUp();
        TheCubsAndTheWaterHole();
        FollowingThem();
        WalkingTogether();
        Dusk();
        Asleep();
    }

    std::vector<SkeletonRenderer*> Tigers() const
    {
        // Steps that treat the whole family alike go through this list, so an animation named for
        // all of them must exist in the mother's rig and in both cubs' rigs.
        return {Context.Tiger, Context.Tiger_Cub_medium, Context.Tiger_Cub_small};
    }

    // Builds a new step at each call, so it can stand in several groups; the mother returns to her
    // idle after the growl.
    Step Growl() { return Talk(Context.Tiger, TIGER_2, Mother::Idle_growl, {.Idle = Name(Mother::Idle)}); }

    void TheTigerInTheGrass()
    {
        // The negative x scale mirrors the tiger. Tumo's walk and his first line share a group, so
        // the mother's answer waits until both are done.
        Add({
            ScaleSkeleton(Context.Tiger, -1, 1),
            Do([this] {
                PlaceCamera({0, 0});
            }),
            Animate(Context.Tiger, Mother::Lies),
            Together({WalkTo(Context.Tumo, {-2.05f, -4.32f}, Walk_Talk, Name(Idle), Pace), Voice(TIGER_KID_1)}),
            Voice(TIGER_MOM_2),
            Talk(Context.Tumo, TIGER_KID_3, Idle_Talk, {.Idle = Idle}),
            Together({Animate(Context.Tiger, Mother::Lies_tail), Voice(TIGER_MOM_4)}),
            Talk(Context.Tumo, TIGER_KID_5, Idle_Talk, {.Idle = Idle_Rub_Head}),
            Voice(TIGER_1),
            Voice(TIGER_MOM_7),
            Talk(Context.Tumo, TIGER_KID_8, Idle_Sit_Talk_Hand, {.Idle = Idle_Look_Far}),
            Voice(TIGER_MOM_9),
            Animate(Context.Tiger, Mother::Idle),
            Talk(Context.Tumo, TIGER_KID_10, Idle_Surprise_Talk, {.Idle = Idle_Surprise}),
            Voice(TIGER_MOM_11),
            FadeOut(),
        });
    }

    void CloseUp()
    {
        // The tiger is already standing and mirrored when the view opens, as both are set while
        // the previous fade out still covers her.
        Add({
            Animate(Context.Tiger, Mother::Idle),
            ScaleSkeleton(Context.Tiger, -1, 1),
            FadeInAt({50, 0},
                     [this] {
                         // The 1.2 is meant for this view alone; the next scene places the same
                         // tiger with 1, so the two values belong together.
                         Place(Context.Tiger, {50.2f, -4.6f}, 1.2f);
                     },
                     {.Delay = 0.3f}),
            Voice(TIGER_MOM_12),
            Voice(TIGER_MOM_13),
            FadeOut(),
        });
    }

    void TheCubsAndTheWaterHole()
    {
        // One name serves all three animals: it comes from the mother's list, but the cubs are
        // told to play it too when they reach the water.
        const Name drinking(Mother::Leans_to_drink);
        // The camera's 9 seconds run beside the walk to the water. At speed 3 the mother covers
        // about 18 units in 6 seconds and the small cub about 35 in nearly 12, and the drinking
        // waits for the last of them. On the way back the mother needs over 8 seconds, but the
        // fade out starts after 3, so those walks are still running when this scene ends.
        Add({
            Each(Tigers(), [](SkeletonRenderer* tiger) { return ScaleSkeleton(tiger, -1, 1); }),
            ScaleSkeleton(Context.Tumo, 0.7f, 0.7f),
            FadeInAt({100, 0},
                     [this] {
                         Place(Context.Tiger, {102.6f, -2.37f}, 1);
                         // Tumo is put at the water hole from the start, far outside the opening
                         // view at 100, so that he is there when the camera arrives. The cubs are
                         // not placed: they walk in from where they stand.
                         Place(Context.Tumo, {132.07f, -2.41f});
                     }),
            Together({
                Growl(),
                WalkTo(Context.Tiger_Cub_medium, {97.4f, -2.82f}, Cub::Walk, Name(Cub::Idle_with_tiger), Pace),
                WalkTo(Context.Tiger_Cub_small, {94.2f, -2.69f}, Cub::Walk, Name(Cub::Idle_with_tiger), Pace),
            }),
            Voice(TIGER_MOM_17),
            Voice(TIGER_KID_18),
            MoveCamera({125.45f, 0}, {.Time = 9, .Ease = Ease::InOutQuad, .WaitForEnd = false}),
            Together({
                WalkTo(Context.Tiger, {120.8f, -3.46f}, Mother::Walk, drinking, Pace),
                WalkTo(Context.Tiger_Cub_medium, {126.2f, -4.15f}, Cub::Walk, drinking, Pace),
                WalkTo(Context.Tiger_Cub_small, {129.5f, -4.35f}, Cub::Walk, drinking, Pace),
            }),
            Animate(Context.Tiger, Mother::Drink),
            Animate(Context.Tiger_Cub_medium, Cub::Drink),
            Animate(Context.Tiger_Cub_small, Cub::Drink),
            Voice(TIGER_MOM_19),
            Talk(Context.Tumo, TIGER_KID_20, Idle_Sit_Talk_Hand, {.Idle = Idle}),
            Voice(TIGER_MOM_21),
            Talk(Context.Tumo, TIGER_KID_22, Idle_Talk, {.Idle = Idle}),
            Together({
                Growl(),
                Animate(Context.Tiger_Cub_medium, Cub::Idle_with_tiger, {.Loop = false, .WaitForEnd = true}),
                Animate(Context.Tiger_Cub_small, Cub::Idle_with_tiger, {.Loop = false, .WaitForEnd = true}),
            }),
            Each(Tigers(), [](SkeletonRenderer* tiger) { return FaceLeft(tiger); }),
            WalkTo(Context.Tiger, {95.43f, -3.16f}, Mother::Walk, Name(Mother::Idle), OnTheirWay),
            WalkTo(Context.Tiger_Cub_medium, {106.35f, -3.25f}, Cub::Walk, Name(Cub::Idle), OnTheirWay),
            WalkTo(Context.Tiger_Cub_small, {102.9f, -3.86f}, Cub::Walk, Name(Cub::Idle), OnTheirWay),
            Wait(3),
            FadeOut(),
        });
    }

    void FollowingThem()
    {
        // Finishing the walks here matters for the next scene too: a walk still running would go
        // on moving a tiger after it had been placed there.
        Add({
            FadeInAt({160, 0},
                     [this] {
                         // The walks away from the water end where they were going.
                         for (SkeletonRenderer* tiger : Tigers())
                             CompleteTweens(tiger->GetNode());
                     }),
            Voice(TIGER_MOM_23),
            FadeOut(),
        });
    }

    void WalkingTogether()
    {
        // The spoken lines form a sequence of their own inside the group, so they follow one
        // another while everybody walks. Tumo's line falls back to Walk instead of Idle, or he
        // would slide along standing still. The group lasts until both the slowest walk, about 15
        // seconds for Tumo's 46 units, and the speech are over.
        Add({
            ScaleSkeleton(Context.Tumo, -0.6f, 0.6f),
            Each(Tigers(), [](SkeletonRenderer* tiger) { return ScaleSkeleton(tiger, -1, 1); }),
            FadeInAt({200, 0},
                     [this] {
                         // Each start has the same y as the end of that character's walk, so all
                         // four move level and keep their depth in the group.
                         Place(Context.Tumo, {192.54f, -3.52f});
                         Place(Context.Tiger, {201.25f, -3.33f});
                         Place(Context.Tiger_Cub_medium, {196.0f, -4.6f});
                         Place(Context.Tiger_Cub_small, {206.6f, -4.21f});
                     }),
            MoveCamera({225.4f, 0}, {.Time = 10, .Ease = Ease::InOutQuad, .WaitForEnd = false}),
            Together({
                WalkTo(Context.Tumo, {238.52f, -3.52f}, Walk, Name(Idle), Pace),
                WalkTo(Context.Tiger, {243.61f, -3.33f}, Mother::Walk, Name(Mother::Idle), Pace),
                WalkTo(Context.Tiger_Cub_medium, {235.93f, -4.6f}, Cub::Walk, Name(Cub::Idle), Pace),
                WalkTo(Context.Tiger_Cub_small, {250.73f, -4.21f}, Cub::Walk, Name(Cub::Idle), Pace),
                InTurn({
                    Voice(TIGER_MOM_30),
                    Talk(Context.Tumo, TIGER_KID_31, Walk_Talk, {.Idle = Walk}),
                    Voice(TIGER_MOM_32),
                    Voice(TIGER_MOM_33),
                }),
            }),
            FadeOut(),
        });
    }

    // A passing view with no characters placed and no speech; it opens and closes again at once, a
    // little lower than the other views.
    void Dusk() { Add({FadeInAt({265, -1.27f}), FadeOut()}); }

    void Asleep()
    {
        // Full size has to be set again for Tumo, who was at 0.6 on the walk. The small cub alone
        // keeps a positive x scale and so faces the other way. No fade out follows the last line,
        // so this view stays as the story ends.
        Add({
            ScaleSkeleton(Context.Tumo, -1, 1),
            ScaleSkeleton(Context.Tiger, -1, 1),
            ScaleSkeleton(Context.Tiger_Cub_medium, -1, 1),
            ScaleSkeleton(Context.Tiger_Cub_small, 1, 1),
            // Found already asleep.
            Each(Tigers(), [](SkeletonRenderer* tiger) { return Animate(tiger, Name("Lies_sleep")); }),
            Animate(Context.Tumo, Idle_Surprise),
            FadeInAt({300, 0},
                     [this] {
                         // The places are set around the view's centre at 300, Tumo to the left
                         // and the cubs to the right of their mother.
                         Place(Context.Tumo, {291.8f, -4.94f});
                         Place(Context.Tiger, {298.3f, -3.14f});
                         Place(Context.Tiger_Cub_medium, {307.9f, -2.9f});
                         Place(Context.Tiger_Cub_small, {304.0f, -3.3f});
                     },
                     {.Delay = 0.3f}),
            Voice(TIGER_MOM_29),
        });
    }
};

REGISTER_TYPE(TigerGameScenario);

} // namespace content::tiger
