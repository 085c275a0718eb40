/*
 * Builds the story as a list of steps: Initialize calls one method for each chapter, and each adds
 * its part to the script in the order of the calls. The steps are only put together here and run
 * later, so whatever must happen at its moment in the story, such as placing actors or starting
 * tweens, sits in a lambda. The chapters share the actors in Context, and their scale, parent,
 * animation and visible shadows carry over from one chapter to the next. Three games are played in
 * between, and the scenario hands two of them the frogs they need.
 */
#include "content/cast/deer.h"
#include "content/woodland_birds/frog/find_frog_game.h"
#include "content/woodland_birds/frog/frog_swimming_game.h"
#include "content/woodland_birds/frog/items_game.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/slot_setters.h"

namespace content::frog {

using namespace minigame;

struct FrogGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Deer), (SkeletonRenderer*, Fawn),
            (SkeletonRenderer*, Fawn_2), (SkeletonRenderer*, Frog), (SkeletonRenderer*, Frog_2),
            (SkeletonRenderer*, Frog_3), (SkeletonRenderer*, Frog_4), (SkeletonRenderer*, Frog_5),
            (SkeletonRenderer*, Froglets), (SkeletonRenderer*, Froglets_2), (ShadowAttachmen*, FrogShadow),
            (std::vector<ShadowAttachmen*>, FrogsShadows), (ParticleSystem*, Intro1Particles),
            (ParticleSystem*, Intro3Particles), (frog::FindFrogGame*, FindFrogGame),
            (frog::FrogSwimmingGame*, FrogSwimmingGame), (frog::ItemsGame*, ItemsGame), (FrogGameAudio, GameAudio))
};

/// A frog croaks by the pond where the deer drink, and the child finds the frogs hidden behind the bushes. Tumo
/// watches two froglets swim, the child helps the frog swim past what is in its way, the frogs jump and dance with
/// Tumo, and the child sorts warm things from cold ones.
class FrogGameScenario : public GameScenario<FrogGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Surprise_Talk, AnimationTumo::Idle_Show_Talk,
        AnimationTumo::Idle_Talk, AnimationTumo::Idle_Look_Top_Talk, AnimationTumo::Idle_Touch_Top, AnimationTumo::Win,
        AnimationTumo::Lie, AnimationTumo::Lie_Surprise_Talk, AnimationTumo::Lie_Talk;
    using Frog = AnimationFrog;

    static constexpr float FirstJumpSeconds = 0.62f;
    // Shorter than the jump itself, so the shadow shows at 0.4 of 0.62 seconds, while the frog is
    // still coming down.
    static constexpr float FirstJumpShadowAfter = 0.4f;
    static constexpr float FrogsJumpSeconds = 1.3f;
    // Counted from the start of the jump, a little past the middle of its 1.3 seconds.
    static constexpr float FrogsShadowsAfter = 0.7f;
    // For half a loop; a froglet is back where its loop began after two legs, 4 seconds.
    static constexpr float FrogletLegSeconds = 2;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t2_c7_a2_";
        Defaults.FadeInDelay = 1;
        // Read once, as the scene starts: a story resumed later zooms just as far.
        _sceneCameraSize = Context.MainCamera->Size();
        // Must come before TheFrogsDance, which puts this step into its level by value of the
        // field; until this line the field is null.
        _frogsJump = PlayFrogsJump();
        TheFrogCroaks();
        FindTheFrogs();
        WatchTheFroglets();
        SwimAlongTheCoast();
        TheFrogsDance();
        WarmAndCold();
    }

    /// Along a smooth curve from where the thing stands, on the clock of the game.
    static Tween Hop(SkeletonRenderer* frog, std::vector<Vec3> points, float seconds)
    {
        // A Catmull-Rom curve passes through all its points, so the last one is the landing place
        // and those before it shape the arc.
        return TweenPath(frog, std::move(points), seconds, PathShape::CatmullRom);
    }

    /// A hop out of the water, in a splash; the shadows show once the frog is over the ground.
    Step JumpOut(SkeletonRenderer* frog, std::vector<Vec3> points, float seconds, ParticleSystem* splash,
                 float shadowsAfter, std::vector<ShadowAttachmen*> shadows)
    {
        // Everything is captured by copy, because the step runs long after the call that built it.
        // The end of the hop calls next and so ends the step; the delay for the shadows runs
        // beside it and holds nothing up, so shadowsAfter should stay below seconds if the shadows
        // are to show before the landing.
        return Custom([=, this](const Action& next) {
            splash->Play();
            Hop(frog, points, seconds).OnComplete(next);
            Delay(this, shadowsAfter, [shadows] {
                for (ShadowAttachmen* shadow : shadows)
                    shadow->SetVisible(true);
            }).Unscaled();
        });
    }

    void TheFrogCroaks()
    {
        SkeletonRenderer* frog = Context.Frog;
        // The frog's shadow is hidden first, since the frog starts in the water. In the jump, the
        // path waits 0.53 seconds for the animation to get going; the shadow then shows at 0.93
        // and the frog lands at 1.15 seconds after the animation began. Each deer raises its head
        // once and then holds a looped pose in a branch of its own, so none waits for another.
        Add(Level(
            "p1_Frog_intro_1",
            {
                Do([this] { Context.FrogShadow->SetVisible(false); }),
                Animate(Context.Tumo, Idle),
                Animate(Context.Deer, AnimationDeer::Drink_Water),
                Animate(Context.Fawn, AnimationFawn::Drink_Water),
                Animate(Context.Fawn_2, AnimationFawn::Drink_Water),
                Talk(frog, FROG_1, Frog::Croaks),
                Together({
                    InTurn({AnimateOnce(Context.Deer, AnimationDeer::Up_Head),
                            Animate(Context.Deer, AnimationDeer::Up_Head)}),
                    InTurn({AnimateOnce(Context.Fawn, AnimationFawn::Up_Head),
                            Animate(Context.Fawn, AnimationFawn::Listeninig)}),
                    InTurn({AnimateOnce(Context.Fawn_2, AnimationFawn::Up_Head),
                            Animate(Context.Fawn_2, AnimationFawn::Listeninig)}),
                }),
                Talk(Context.Tumo, KID_2, Idle_Surprise_Talk, {.Idle = NameOf(Idle)}),
                Voice(MOM_3),
                Together({
                    AnimateOnce(frog, Frog::Jump_Up),
                    InTurn({Wait(0.53f), JumpOut(frog, {{-23.13f, -30.76f, 0}, {-15.12f, -26.93f, 0}}, FirstJumpSeconds,
                                                 Context.Intro1Particles, FirstJumpShadowAfter, {Context.FrogShadow})}),
                }),
                Talk(frog, FROG_1, Frog::Croaks),
                Voice(MOM_5),
                Talk(Context.Tumo, KID_6, Idle_Show_Talk, {.Idle = NameOf(Idle)}),
                Voice(MOM_7),
                AnimateOnce(Context.Tumo, Win),
                FadeOut(),
            }));
    }

    // The task is given before the game starts, and the game cuts its sound short at the first
    // right find.
    void FindTheFrogs() { Add(View({47.3f, 0}, {Task(MOM_8), GameLevel("p2_Frog_find", Play(Context.FindFrogGame))})); }

    void WatchTheFroglets()
    {
        // The froglets start to swim as the view is set up and go on through the whole talk. Their
        // tweens loop without end, so the last step, after the fade-out, has to stop them.
        Add({
            Checkpoint(),
            LookAt(Context.Tumo, Context.Froglets_2->GetNode()),
            Animate(Context.Tumo, Lie),
            SortAt(Context.Tumo, 1),
            FadeInAt({-16.16f, -53.54f},
                     [this] {
                         // Fills _frogletsMovements, which the last step of this chapter empties
                         // again.
                         FrogletsSwimmingProcess();
                         Place(Context.Tumo, {-11.31f, -56.14f});
                         Place(Context.Frog, {-8.82f, -55.79f});
                         // The minus on x mirrors the frog through its node, apart from the
                         // skeleton's own scale that other steps flip.
                         Context.Frog->GetNode()->SetLocalScale(Vec3(-1, 1, 1));
                     }),
            Level("p3_Frog_intro_2",
                  {
                      Talk(Context.Tumo, KID_14, Lie_Surprise_Talk, {.Idle = NameOf(Lie)}),
                      Talk(Context.Tumo, KID_16, Lie_Talk, {.Idle = NameOf(Lie)}),
                      Voice(MOM_17),
                      Talk(Context.Tumo, KID_18, Lie_Talk, {.Idle = NameOf(Lie)}),
                      Voice(MOM_19),
                      Talk(Context.Tumo, KID_20, Lie_Surprise_Talk, {.Idle = NameOf(Lie)}),
                      Wait(1),
                      LookAway(Context.Tumo),
                      Animate(Context.Tumo, Idle),
                      Voice(MOM_34_1),
                      Wait(1),
                      Talk(Context.Frog, FROG_1, Frog::Croaks),
                      FadeOut(),
                      Do([this] {
                          // The exchange leaves the field empty, so no killed tween stays behind
                          // in it.
                          for (const Tween& swim : std::exchange(_frogletsMovements, {}))
                              swim.Kill();
                      }),
                  }),
        });
    }

    /// Each froglet swims a loop round the pond, turning at each end. The loop keeps inside the water, the froglet's
    /// whole picture too, whose middle lies a little above where it swims.
    void FrogletsSwimmingProcess()
    {
        // The loop runs from p0 on the right over p1, its highest point, to p2 on the left, and
        // back under it by p3, its lowest. A new point has to keep the froglet's picture inside
        // the water as well.
        const Vec3 p0{-15, -57.8f, 0}, p1{-20, -57.1f, 0}, p2{-24.5f, -57.8f, 0}, p3{-19.5f, -58.05f, 0};
        // Flies through one point to the next end of the pond and turns the froglet only on
        // arrival, so facing is the direction of the leg that follows.
        const auto leg = [this](SkeletonRenderer* froglet, Vec3 through, Vec3 to, float facing) {
            return Hop(froglet, {through, to}, FrogletLegSeconds).OnComplete([froglet, facing] {
                froglet->SetSkeletonScaleX(facing);
            });
        };
        SkeletonRenderer* first = Context.Froglets;
        SkeletonRenderer* second = Context.Froglets_2;
        // The first froglet takes the upper way to p2 and then the lower way back to p0. Both legs
        // start from wherever it is, so it should stand near p0 beforehand, or the first round
        // differs from the later ones.
        _frogletsMovements.push_back(
            Sequence(this).Append(leg(first, p1, p2, -1)).Append(leg(first, p3, p0, 1)).SetLoops(-1));
        // The same two legs in the other order: the second froglet starts from the p2 end, so the
        // two are always on opposite halves of the loop.
        _frogletsMovements.push_back(
            Sequence(this).Append(leg(second, p3, p0, 1)).Append(leg(second, p1, p2, -1)).SetLoops(-1));
    }

    void SwimAlongTheCoast()
    {
        const Script afloat{
            Animate(Context.Frog, Frog::Idle_Swim),
            Animate(Context.Frog_2, Frog::Idle),
            Animate(Context.Frog_3, Frog::Idle),
        };
        // Hides the shadow that the first jump made visible, as the frog is in the water again;
        // TheFrogsDance shows it once more.
        const auto setUp = [this] {
            Place(Context.Frog, {45.35f, -33.58f}, 1);
            Context.FrogShadow->SetVisible(false);
        };
        // The order of the last two frogs matters: Frog_2 is put on the first obstacle and Frog_3
        // on the second. They become children of those obstacles for the length of the game.
        Add(View({49.1f, -30.5f}, afloat, setUp,
                 {
                     Voice(MOM_35),
                     Task(MOM_36),
                     GameLevel("p4_Frog_coast",
                               Play(Context.FrogSwimmingGame, {Context.Frog, {Context.Frog_2, Context.Frog_3}})),
                 }));
    }

    /// Four frogs jump out of the pond together.
    Step PlayFrogsJump()
    {
        // For each frog, the top of its arc or a point on the way, and then its landing place. The
        // start is not given here: it is where TheFrogsDance places the frog.
        const std::array<std::pair<SkeletonRenderer*, std::array<Vec3, 2>>, 4> jumps{{
            {Context.Frog_2, {Vec3{-23.34f, -82.45f, 0}, Vec3{-21.42f, -83.7f, 0}}},
            {Context.Frog_5, {Vec3{-23.76f, -83.27f, 0}, Vec3{-24.9f, -84.2f, 0}}},
            {Context.Frog_4, {Vec3{-19.58f, -81.94f, 0}, Vec3{-17.7f, -83.2f, 0}}},
            {Context.Frog_3, {Vec3{-19.94f, -91.69f, 0}, Vec3{-14.21f, -83.87f, 0}}},
        }};
        Script together{Wait(0)};
        // Adds one branch for each frog: the jump pose, the path, then the idle pose on landing.
        // All of them share one splash and the full list of shadows, so the first delay to end
        // shows every shadow, not just that of its own frog.
        for (const auto& [frog, points] : jumps) {
            together = {together, InTurn({
                                      Animate(frog, Frog::Jump_Up),
                                      JumpOut(frog, {points[0], points[1]}, FrogsJumpSeconds, Context.Intro3Particles,
                                              FrogsShadowsAfter, Context.FrogsShadows),
                                      Animate(frog, Frog::Idle),
                                  })};
        }
        return Together(together);
    }

    void TheFrogsDance()
    {
        // Ends in a looped idle, so whoever has the shorter dance rests in it while the others go
        // on.
        const auto dance = [](SkeletonRenderer* who, AnimationId move, AnimationId idle) {
            return InTurn({AnimateOnce(who, move), Animate(who, idle)});
        };
        // Sets every pose and place anew rather than counting on the chapters before, because a
        // story resumed at this checkpoint has not played them. The zoom takes no time, so the
        // wider view is there from the start, and it is reckoned from the stored size, so playing
        // the chapter again does not widen it further.
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            Animate(Context.Frog, Frog::Idle),
            Animate(Context.Frog_2, Frog::Idle),
            Animate(Context.Frog_3, Frog::Idle),
            Animate(Context.Frog_4, Frog::Idle),
            Animate(Context.Frog_5, Frog::Idle),
            ZoomCamera(_sceneCameraSize * 1.26f, {.Time = 0}),
            FadeInAt({-17.18f, -85.51f},
                     [this] {
                         // A story resumed here finds them still on the coast's obstacles.
                         for (SkeletonRenderer* frog : {Context.Frog_2, Context.Frog_3})
                             frog->GetNode()->SetParent(nullptr);
                         Place(Context.Tumo, {-11.89f, -86.31f});
                         Place(Context.Frog, {-8.79f, -87.5f});
                         Context.Frog->GetNode()->SetLocalScale(Vec3(-1, 1, 1));
                         // Frogs 2 to 5 are placed at about y -92 to -91, below their landing
                         // places at about -84, so that the jump carries them up out of the pond.
                         Place(Context.Frog_2, {-25.58f, -91.34f}, 0.8f);
                         Place(Context.Frog_4, {-16.35f, -92.27f});
                         // Smaller as well as mirrored: 0.7 of full size, with the minus on x
                         // alone.
                         Context.Frog_3->GetNode()->SetLocalScale(Vec3(-0.7f, 0.7f, 1));
                         Place(Context.Frog_3, {-19.5f, -92.27f});
                         Place(Context.Frog_5, {-22.43f, -91.64f});
                         // JumpOut shows these again as the frogs come over the ground.
                         for (ShadowAttachmen* shadow : Context.FrogsShadows)
                             shadow->SetVisible(false);
                         // This frog is already on land and does not jump, and its shadow was
                         // hidden for the swim.
                         Context.FrogShadow->SetVisible(true);
                     }),
            Level("p5_Frog_intro_3",
                  {
                      _frogsJump,
                      ScaleSkeleton(Context.Frog_4, -1),
                      Talk(Context.Tumo, KID_22, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_23),
                      Wait(1),
                      Voice(MOM_24),
                      Animate(Context.Tumo, Idle_Touch_Top, {.Loop = false}),
                      Talk(Context.Frog_3, FROG_1, Frog::Croaks),
                      Talk(Context.Tumo, KID_25, Idle_Look_Top_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_26),
                      Voice(MOM_27),
                      Animate(Context.Tumo, Idle),
                      Together({
                          dance(Context.Frog, Frog::Dance, Frog::Idle),
                          dance(Context.Frog_2, Frog::Dance, Frog::Idle),
                          dance(Context.Frog_3, Frog::Dance, Frog::Idle),
                          dance(Context.Frog_4, Frog::Dance, Frog::Idle),
                          dance(Context.Frog_5, Frog::Dance, Frog::Idle),
                          dance(Context.Tumo, Win, Idle),
                      }),
                      FadeOut(),
                  }),
        });
    }

    void WarmAndCold()
    {
        // Brings the camera back from 1.26 times its size to the stored one, which is also right
        // when the story is resumed here.
        Add({
            Checkpoint(),
            ZoomCamera(_sceneCameraSize, {.Time = 0}),
            FadeInAt({50.6f, -60.8f},
                     [this] {
                         // The dance chapter has turned this frog too, but a resumed story skips
                         // that step. The frog faces this way until ItemsGame turns it to 1 and
                         // lets it hop 10 to the left, from x 44.15 to 34.15.
                         Context.Frog_4->SetSkeletonScaleX(-1);
                         Place(Context.Frog_4, {44.15f, -64.7f}, 1.5f);
                     }),
            GameLevel("p6_Frog_warm_cold", Play(Context.ItemsGame, {Context.Frog_4})),
        });
    }

    float _sceneCameraSize = 0;
    // Made once in Initialize and used by one level.
    Step _frogsJump = nullptr;
    // Holds the endless swims only from the froglets' fade-in to the end of their level.
    std::vector<Tween> _frogletsMovements;
};

REGISTER_TYPE(FrogGameScenario);

} // namespace content::frog
