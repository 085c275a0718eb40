/*
 * Strings the story together as three blocks of steps, added in the order they are to play: the
 * meeting over the feather, the nest game and the hatching game. The steps are built in
 * Initialize, but the lambdas handed to Do and FadeInAt run when their step comes, and that is
 * where the camera and the hens are placed. Both games share one camera point, and the last block
 * seats the hens itself instead of relying on how the nest game left them.
 */
#include "content/cast/hen.h"
#include "content/farm/hen/crash_eggs_game.h"
#include "content/farm/hen/match_eggs_game.h"
#include "minigame/story/game_scenario.h"

namespace content::hen {

// White and brown eggs are kept apart here and joined only for the hatching, where their order
// matters.
struct HenGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, BrownHen), (SkeletonRenderer*, SpottedHen),
            (hen::MatchEggsGame*, MatchEggsGame), (hen::CrashEggsGame*, CrashEggsGame), (Node*, Feather),
            (std::vector<SkeletonRenderer*>, BrownEggs), (std::vector<SkeletonRenderer*>, WhiteEggs),
            (HenGameAudio, GameAudio))
};

/// Tumo finds a feather in the barn and meets the hen who lost it; the child helps two hens back to their eggs, and
/// then the chicks out of them.
class HenGameScenario : public GameScenario<HenGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr WalkOptions HenPace{.Speed = 3, .NormalSpeed = 1.5f};
    /// She comes from beyond every window, hurrying a little, as she looks for her feather.
    static constexpr WalkOptions HenHurries{.Speed = 4.5f, .NormalSpeed = 1.5f};

    // The first scene lies around x 0: the hen comes in to 6.4, crosses to -6.2 and returns to -3,
    // while Tumo ends at -0.6, 2.4 to her right.
    static constexpr Vec2 CameraIntro1{0, 0.2f};
    static constexpr Vec2 BrownHenIntro1{6.4f, -3.1f};
    static constexpr Vec2 BrownHenIntro1_2{-6.2f, -3.1f};
    static constexpr Vec2 BrownHenIntro1_3{-3, -3.1f};
    static constexpr Vec2 TumoIntro1{3.9f, -3.3f};
    static constexpr Vec2 TumoIntro1_2{-0.6f, -3.3f};

    static constexpr Vec2 GameCameraPoint{32, 0.2f};
    static constexpr Vec2 BrownHenMatchEggs{37.9f, -3.1f};
    /// Where the hens sat down on their eggs.
    static constexpr Vec2 BrownHenOnTheNest{25.99f, -1.11f};
    static constexpr Vec2 SpottedHenOnTheNest{34.49f, -1.227f};
    // Each way out leads away from the hen's own nest: from 25.99 left through 22.2 to 12, and
    // from 34.49 right through 38.4 to 52. Both end 20 from the camera's x of 32.
    static constexpr Vec2 BrownHenIntro2[]{{22.2f, -2.4f}, {12, -2.6f}};
    static constexpr Vec2 WhiteHenIntro2[]{{38.4f, -2.4f}, {52, -2.6f}};
    // MatchEggsGame raises its order from 1 before each hen, so its first hen is drawn at 2 and
    // its second at 3. These repeat the same two values for the seated hens.
    static constexpr int BrownHenOrder = 2;
    static constexpr int SpottedHenOrder = 3;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c4_a1_";
        Defaults.WalkSpeed = Defaults.NormalWalkSpeed = 3;
        MeetTheHen();
        FindTheNests();
        HatchTheChicks();
    }

    void MeetTheHen()
    {
        // Tumo's gaze is on the hen from LookAt, before she walks in, to LookAway, after
        // BROWN_HEN_09. Waits inside the Together groups stagger their parts: in the last one the
        // hen turns after one second and Tumo after two, while the mother speaks.
        Add(Level("p2_hen_intro",
                  {
                      Do([this] { PlaceCamera(CameraIntro1); }),
                      Wait(1),
                      Together({AnimateOnce(Context.Tumo, Sit_Feather_Take), Hide(Context.Feather, 0.65f)}),
                      Talk(Context.Tumo, KID_01, Sit_Feather_Talk, {.Idle = Sit_Feather, .HoldPrevious = true}),
                      Voice(MOTHER_02),
                      Talk(Context.Tumo, KID_03, Sit_Feather_Talk, {.Idle = Sit_Feather, .HoldPrevious = true}),
                      Voice(MOTHER_04),
                      LookAt(Context.Tumo, AnyNode(Context.BrownHen),
                             {.Space = BoneOverrideSpace::World, .FadeIn = 0.5f, .FadeOut = 0.5f}),
                      WalkTo(Context.BrownHen, BrownHenIntro1, AnimationHen::Walk, {}, HenHurries),
                      Talk(Context.BrownHen, BROWN_HEN_05, AnimationHen::IdleTalk),
                      Together({
                          Voice(MOTHER_06),
                          InTurn({FaceRight(Context.Tumo), WalkTo(Context.Tumo, TumoIntro1, Walk)}),
                      }),
                      Talk(Context.Tumo, KID_07, Idle_Talk),
                      Together({
                          Voice(MOTHER_08),
                          WalkTo(Context.BrownHen, BrownHenIntro1_2, AnimationHen::Walk, {}, HenPace),
                          InTurn({Wait(1.5f), FaceLeft(Context.Tumo), AnimateOnce(Context.Tumo, Idle_Surprise),
                                  Animate(Context.Tumo, Idle)}),
                      }),
                      Talk(Context.BrownHen, BROWN_HEN_09, AnimationHen::IdleTalk),
                      LookAway(Context.Tumo),
                      Wait(2),
                      Together({
                          Voice(MOTHER_10),
                          InTurn({Wait(1), FaceRight(Context.BrownHen),
                                  WalkTo(Context.BrownHen, BrownHenIntro1_3, AnimationHen::Walk, {}, HenPace),
                                  FaceLeft(Context.BrownHen)}),
                          InTurn({Wait(2), FaceLeft(Context.Tumo), WalkTo(Context.Tumo, TumoIntro1_2, Walk)}),
                      }),
                      Ambience(EnvironmentSoundType::Barn, 2),
                      FadeOut(),
                  }));
    }

    void FindTheNests()
    {
        // The hen is moved in the callback and not while the steps are being built, for that would
        // put her at the nests before the first scene has played.
        Add({
            Checkpoint(),
            FadeInAt(GameCameraPoint, [this] { Place(Context.BrownHen, BrownHenMatchEggs); }),
            GameLevel("p3_hen_nest", Play(Context.MatchEggsGame)),
            Voice(MOTHER_17),
        });
    }

    void HatchTheChicks()
    {
        // A copy, so that joining the lists leaves the context's own as they were. CrashEggsGame
        // opens the first egg of the list by itself, so that is a white one if there are any.
        // Together the eggs may not outnumber the game's chicks, or its OnInitialize throws.
        std::vector<SkeletonRenderer*> eggs = Context.WhiteEggs;
        eggs.insert(eggs.end(), Context.BrownEggs.begin(), Context.BrownEggs.end());
        Add({
            Checkpoint(),
            FadeInAt(GameCameraPoint, [this] { SeatTheHens(); }),
            Together({
                MoveOut(Context.BrownHen, 1, BrownHenIntro2),
                MoveOut(Context.SpottedHen, -1, WhiteHenIntro2),
            }),
            GameLevel("p4_hen_eggs", Play(Context.CrashEggsGame, {std::move(eggs)})),
            Wait(2),
        });
    }

    /// As the egg game left them: on their nests, facing each other, and no longer to be tapped.
    void SeatTheHens()
    {
        // A scale of 1 faces left and -1 faces right, so the brown hen, on the left nest, gets -1.
        // The braced list needs both tuples to be of one type, so the scales must both stay
        // floats.
        for (auto [hen, place, facing, order] :
             {std::tuple{Context.BrownHen, BrownHenOnTheNest, -1.0f, BrownHenOrder},
              std::tuple{Context.SpottedHen, SpottedHenOnTheNest, 1.0f, SpottedHenOrder}}) {
            Place(hen, place);
            hen->SetSkeletonScaleX(facing);
            hen->PlayLooped(AnimationHen::Sit);
            SkeletonOrderInLayerScenarioData{.SkeletonAnimation = hen, .SortingOrder = order}.Apply();
            for (Collider* collider : hen->GetNode()->AllAttached<Collider>())
                collider->SetEnabled(false);
        }
    }

    /// Turns the hen to face the way out and walks her there; done as she sets off on the second stretch.
    minigame::Step MoveOut(SkeletonRenderer* hen, float scaleX, const Vec2 (&waypoints)[2])
    {
        // Only the second stretch goes without waiting. The hen must reach the first waypoint
        // before she starts for the next, but the hatching game need not wait until she has gone
        // all the way.
        WalkOptions lastStretch = HenPace;
        lastStretch.WaitForEnd = false;
        return InTurn({
            ScaleSkeleton(hen, scaleX),
            WalkTo(hen, waypoints[0], AnimationHen::Walk, {}, HenPace),
            WalkTo(hen, waypoints[1], AnimationHen::Walk, {}, lastStretch),
        });
    }
};

REGISTER_TYPE(HenGameScenario);

} // namespace content::hen
