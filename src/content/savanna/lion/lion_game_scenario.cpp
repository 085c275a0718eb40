/*
 * Builds the lion story as one list of steps: a told scene, then three games, each part behind a
 * checkpoint of its own. Initialize adds the parts in the order they are played, and the steps act
 * on the actors and games held in Context. Parts hand over through a dark screen: one fades out,
 * the next sets its poses and then fades in at its own spot. The helpers for hops and for lying
 * down return steps and move nothing themselves.
 */
#include "content/cast/lion.h"
#include "content/savanna/lion/family_size_selection.h"
#include "content/savanna/lion/jump_learning.h"
#include "content/savanna/lion/sort_lions.h"
#include "minigame/story/game_scenario.h"

namespace content::lion {

using namespace engine;
using namespace scenario;
using namespace minigame;

// LionKid is a list where the other actors are single pointers, so its length has to be checked
// before it is indexed.
struct LionGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, LionKid),
            (SkeletonRenderer*, Bird), (SkeletonRenderer*, Lion), (SkeletonRenderer*, Liones),
            (lion::FamilySizeSelection*, FamilySizeSelection), (lion::SortLions*, SortLions),
            (lion::JumpLearning*, JumpLearning), (LionGameAudio, GameAudio))
};

/// Tumo meets a lion, and the lioness who comes to him; they lie down and doze, a bird visits, and they go home to
/// their cubs. There the child sorts the big lions from the cubs, finds lion families by their size, and helps the
/// cubs learn to jump.
class LionGameScenario : public GameScenario<LionGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Laugh, AnimationTumo::Idle_Show_Talk, AnimationTumo::Idle_Surprise,
        AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Talk, AnimationTumo::Walk, AnimationTumo::Wow_Talk;
    using Lion = AnimationLion;
    using Liones = AnimationLiones;
    using Kid = AnimationLionKid;
    using Bird = AnimationBird;

    // Shared by the walks of Tumo and both lions; the bird's flight gives its own speeds.
    static constexpr WalkOptions Pace{.Speed = 3, .NormalSpeed = 3};
    // Lets the game level after a fade in start while the screen is still clearing.
    static constexpr CutOptions RunsOn{.WaitForEnd = false};
    // Used twice in a jump, as the wait before the hop and as the length of the hop, so a change
    // moves both.
    static constexpr float HopSeconds = 0.495f;

    void Initialize() override
    {
        // LearnToJump takes cubs 0 and 1 by index, so a short list stops the story before any step
        // is added.
        if (Context.LionKid.size() < 2)
            throw std::runtime_error("The lion's story needs two cubs");
        // Level names below are given without this prefix: "p1_lion_intro_1" goes with the
        // checkpoint "t3_c13_a1_p1_lion_intro_1", which is spelled out whole.
        Defaults.LevelPrefix = "t3_c13_a1_";
        MeetTheLions();
        SortTheLions();
        FindTheFamilies();
        LearnToJump();
    }

    /// A hop along a short curve onto a point, as the jump animation lifts off.
    static Step Hop(SkeletonRenderer* who, Vec2 to)
    {
        // The node's z is read when the step runs, not when the story is built, so the hop keeps
        // the depth the actor has by then. The step is over when the tween calls next.
        return Custom([node = who->GetNode(), to](const Action& next) {
            TweenPath(node, {WithZ(to, node->Position().z)}, HopSeconds, PathShape::CatmullRom)
                .SetEase(Ease::Linear)
                .OnComplete(next);
        });
    }

    /// The jump animation, and the hop half way into it.
    template <class Animations>
    static Step JumpOnto(SkeletonRenderer* who, Vec2 to)
    {
        // The animation and the wait start together; the body moves from 0.495 to 0.99 seconds and
        // lands then, whatever the length of the animation.
        return Together({Animate(who, Animations::Jump, {.Loop = false, .WaitForEnd = true}),
                         InTurn({Wait(HopSeconds), Hop(who, to)})});
    }

    Step BothReadyToSleep()
    {
        // Both poses play once and are waited for, so a Sleep loop added after this step does not
        // cut them short.
        return Together({
            Animate(Context.Lion, Lion::Ready_Sleep, {.Loop = false, .WaitForEnd = true}),
            Animate(Context.Liones, Liones::Ready_Sleep, {.Loop = false, .WaitForEnd = true}),
            Voice(lion_sound),
        });
    }

    void MeetTheLions()
    {
        // The camera's six-second move is not waited for, so Tumo walks in while it runs. In the
        // groups, one branch talks while the other moves: the lioness sets off two seconds after
        // Tumo starts KID_5, and both lions leave during KID_11 and MOM_12. The fade out comes
        // after that whole last group.
        Add({
            Checkpoint("t3_c13_a1_p1_lion_intro_1", true),
            Level("p1_lion_intro_1",
                  {
                      MoveCamera({25.6f, 0}, {.Time = 6, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      WalkTo(Context.Tumo, {22.22f, -4}, Walk, Name(Idle), Pace),
                      Talk(Context.Tumo, KID_1, Wow_Talk, {.Idle = Idle}),
                      Voice(MOM_2),
                      Talk(Context.Tumo, KID_3, Idle_Show_Talk, {.Idle = Idle}),
                      Voice(MOM_4),
                      Together({
                          InTurn({Talk(Context.Tumo, KID_5, Idle_Talk, {.Idle = Idle}), Voice(MOM_6)}),
                          InTurn({Wait(2),
                                  WalkTo(Context.Liones, {35.76f, -4.7f}, Liones::Walk, Name(Liones::Idle), Pace)}),
                      }),
                      JumpOnto<Liones>(Context.Liones, {32, -2.66f}),
                      BothReadyToSleep(),
                      Animate(Context.Liones, Liones::Sleep),
                      Animate(Context.Lion, Lion::Sleep),
                      Talk(Context.Tumo, KID_7, Idle_Surprise_Talk, {.Idle = Idle_Surprise}),
                      Voice(MOM_8),
                      Together({InTurn({Animate(Context.Tumo, Idle_Laugh), Wait(1), Animate(Context.Tumo, Idle_Talk)}),
                                Voice(KID_9)}),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_10),
                      WalkTo(Context.Bird, {23.65f, 2.31f}, Bird::Fly, Name(Bird::Sit_Talk),
                             {.Speed = 5, .NormalSpeed = 3}),
                      Voice(bird_sound),
                      Animate(Context.Bird, Bird::Sit),
                      BothReadyToSleep(),
                      Together({
                          InTurn({
                              Together({JumpOnto<Lion>(Context.Lion, {23, -3.75f}),
                                        JumpOnto<Liones>(Context.Liones, {25.34f, -4.64f})}),
                              Together({
                                  WalkTo(Context.Lion, {10.78f, -2.4f}, Lion::Walk, Name(Lion::Idle), Pace),
                                  WalkTo(Context.Liones, {11.66f, -6.67f}, Liones::Walk, Name(Liones::Idle), Pace),
                              }),
                          }),
                          InTurn({Talk(Context.Tumo, KID_11, Idle_Talk, {.Idle = Idle}), Voice(MOM_12)}),
                      }),
                  }),
            FadeOut(),
        });
    }

    void SortTheLions()
    {
        // The lioness is mirrored and both lions are set to idle before the fade in, while the
        // screen is still dark from the part before.
        Add({
            Checkpoint(),
            ScaleSkeleton(Context.Liones, -1, 1),
            Animate(Context.Lion, Lion::Idle),
            Animate(Context.Liones, Liones::Idle),
            FadeInAt({60, 0}, {}, RunsOn),
            GameLevel("p2_lion_different", Play(Context.SortLions)),
            FadeOut(),
        });
    }

    void FindTheFamilies()
    {
        // Undoes the mirroring of the lioness from the sorting part.
        Add({
            Checkpoint(),
            ScaleSkeleton(Context.Liones, 1, 1),
            FadeInAt({90, 0}, {}, RunsOn),
            GameLevel("p3_lion_size", Play(Context.FamilySizeSelection)),
            FadeOut(),
        });
    }

    void LearnToJump()
    {
        // This part has no fade out of its own; the jumping game is handed the fade screen
        // instead.
        Add({
            Checkpoint(),
            Animate(Context.Lion, Lion::Idle),
            Animate(Context.LionKid[0], Kid::Jump_Top),
            ScaleSkeleton(Context.LionKid[0], -1, 1),
            Animate(Context.LionKid[1], Kid::Jump_Top),
            ScaleSkeleton(Context.LionKid[1], -1, 1),
            FadeInAt({130, 0}, {}, RunsOn),
            GameLevel("p4_lion_learnjump", Play(Context.JumpLearning, {.FadeScreen = Context.FadeScreen})),
        });
    }
};

REGISTER_TYPE(LionGameScenario);

} // namespace content::lion
