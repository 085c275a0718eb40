/*
 * Builds the duck story as four chapters of steps, queued by Initialize in the order they play.
 * The methods run once to describe the steps, while the lambdas in them run later, when their step
 * is reached. Each chapter after the first opens with a checkpoint and a fade-in whose callback
 * places the characters it needs, so it doesn't rely on where the previous chapter left them. The
 * two mini games are steps like the others, and the story goes on after them.
 */
#include "content/cast/duck.h"
#include "content/farm/duck/feed_ducklings_game.h"
#include "content/farm/duck/fishing_game.h"
#include "minigame/story/game_scenario.h"

namespace content::duck {

// Holds the scene objects that the chapters share. Ducklings runs from the biggest to the
// smallest, and the scenario's tables of points and scales rely on that order.
struct DuckGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Duck),
            (std::vector<SkeletonRenderer*>, Ducklings), (duck::FeedDucklingsGame*, FeedDucklingsGame),
            (duck::FishingGame*, FishingGame), (Node*, Bubbles), (DuckGameAudio, GameAudio))

    /// The one that swims with its mother.
    SkeletonRenderer* DucklingLarge() const { return Ducklings.front(); }
};

/// Tumo meets a duck on the pond, the child helps her catch fish, she and her big duckling come out of the water and
/// Tumo waddles like a duck, and the child feeds the three ducklings.
class DuckGameScenario : public GameScenario<DuckGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // The chapters are set in different parts of one world: fishing lies far below at y -22,
    // coming ashore around x 30, and feeding around x 60. Moving the camera is what changes the
    // scene, so a camera point and its characters' points have to be shifted together.
    static constexpr Vec2 FishingCameraPoint{0, -22};
    static constexpr Vec2 DuckFishingPoint{0, -22.55f};
    static constexpr Vec2 CameraIntro2{30, 0};
    static constexpr Vec2 TumoIntro2{39.4f, -3.8f};
    static constexpr Vec2 TumoWalk1{36.6f, -4.2f};
    static constexpr Vec2 TumoWalk2{35.6f, -4.1f};
    static constexpr Vec2 DuckIntro2Point{24.4f, -3.3f};
    static constexpr Vec2 DuckBeforeJumpWaterPoint{27.2f, -3.6f};
    static constexpr Vec2 DuckIntoWaterPoint{29.6f, -3.9f};
    static constexpr Vec2 DuckFinishIntro2Point{32.6f, -4.3f};
    static constexpr Vec2 DucklingIntro2Point{22.3f, -3.1f};
    static constexpr Vec2 DucklingIntoWaterPoint{28.2f, -3.5f};
    static constexpr Vec2 DucklingFinishIntro2Point{29.6f, -3.8f};
    // The far scales make the birds look distant on the water. The duck grows from 1.1 to 1.3 as
    // she walks ashore.
    static constexpr float DuckFarScale = 1.1f;
    // A factor on the duckling's own scale, unlike the duck's, which is a final value: 0.9 times
    // 1.8 puts the big duckling at 1.62, and it grows to 1.8 on land.
    static constexpr float DucklingFarScale = 0.9f;
    static constexpr float NearScale = 1.2f;
    static constexpr float DuckScale = 1.3f;
    static constexpr Vec2 FitDucklingsCameraPoint{60, 0};
    static constexpr Vec2 DuckFitGamePoint{52.6f, -3.9f};
    static constexpr Vec2 DuckFinalPoint{46, -3.9f};
    // Read by the same index as DucklingScales and Context.Ducklings: duckling 0 stands at x 67
    // with scale 1.8, and duckling 2 at x 61.5 with scale 1.0. A change of order in one has to be
    // made in the others.
    static constexpr std::array DucklingsFitGamePoints{Vec2{67, -3.9f}, Vec2{64.1f, -4.2f}, Vec2{61.5f, -3.9f}};
    static constexpr std::array DucklingScales{1.8f, 1.35f, 1.0f};

    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c4_a3_";
        Defaults.FadeInDelay = 1;
        // Checked before the chapters are built, because building them already reads ducklings 0,
        // 1 and 2. More than three pass, and the extra ones are not placed by this scenario.
        if (Context.Ducklings.size() < DucklingsFitGamePoints.size())
            throw std::invalid_argument("the duck has three ducklings");
        Defaults.FingerScale = 0.6f;
        MeetTheDuck();
        CatchFish();
        WalkLikeADuck();
        FeedTheDucklings();
    }

    void MeetTheDuck()
    {
        // Tumo's last line here is started without waiting for its end, so that his surprise plays
        // while he speaks. The water ambience begins before the fade-out and so leads into the
        // fishing chapter.
        Add(Level("p2_duck_intro_1",
                  {
                      Animate(Context.Tumo, Idle),
                      Talk(Context.Duck, DUCK_01, AnimationDuck::SwimTalk, {.Idle = NameOf(AnimationDuck::Swim)}),
                      Voice(MOTHER_02),
                      Talk(Context.Tumo, KID_03, Idle_Talk),
                      Voice(MOTHER_04),
                      Talk(Context.Tumo, KID_05, Idle_Talk),
                      Voice(MOTHER_06_1),
                      Voice(MOTHER_06),
                      Voice(KID_07, {.WaitForEnd = false}),
                      AnimateOnce(Context.Tumo, Idle_Surprise),
                      Animate(Context.Tumo, Idle),
                      Voice(MOTHER_08),
                      Ambience(EnvironmentSoundType::Water, 2),
                      FadeOut(),
                  }));
    }

    void CatchFish()
    {
        // The duck is handed to the fishing game as its data, since the game moves and animates
        // her itself. The bubbles belong to this chapter alone: they are switched on during the
        // fade-in and off again before the fade-out.
        Add({
            Checkpoint(),
            FadeInAt(FishingCameraPoint,
                     [this] {
                         Context.Bubbles->SetActive(true);
                         // The duck is put 0.55 below the centre of the camera and takes her full
                         // scale of 1.3. The next chapter sets her back to the far scale.
                         Place(Context.Duck, DuckFishingPoint, DuckScale);
                         LoopAnimation(Context.Duck, AnimationDuck::Swim);
                     }),
            GameLevel("p3_duck_fishing", Play(Context.FishingGame, {Context.Duck}, MOTHER_09)),
            Ambience(EnvironmentSoundType::Lawn, 2),
            Do([this] { Context.Bubbles->SetActive(false); }),
            FadeOut(),
        });
    }

    void WalkLikeADuck()
    {
        // Local copies of the pointers let the callback below capture them by value. It runs after
        // this method has returned, so capturing the locals by reference would leave it with
        // dangling ones.
        SkeletonRenderer* duck = Context.Duck;
        SkeletonRenderer* duckling = Context.DucklingLarge();
        const auto setUp = [this, duck, duckling] {
            Place(duck, DuckIntro2Point, DuckFarScale);
            Place(duckling, DucklingIntro2Point, DucklingFarScale * DucklingScales[0]);
            // Tumo is placed without a scale here. He grows to 1.2 later, during his duck walk.
            Place(Context.Tumo, TumoIntro2);
            LoopAnimation(duck, AnimationDuck::Swim);
            LoopAnimation(duckling, AnimationBigDuckling::Swim);
            LoopAnimation(Context.Tumo, Idle);
        };
        // Two tracks run side by side: the duck swims, jumps, turns and walks, and the duckling
        // does its part a second behind her. Tumo's talk comes after the Together that holds both,
        // so a longer track delays it. The duckling takes its swimming from AnimationBigDuckling
        // and its walking from AnimationDuckling, so both sets must exist on its skeleton.
        Add({
            Checkpoint(),
            FaceLeft(duck),
            FaceLeft(duckling),
            FadeInAt(CameraIntro2, setUp),
            Level("p4_duck_intro_2",
                  {
                      Together({
                          InTurn({
                              WalkTo(duck, DuckBeforeJumpWaterPoint, AnimationDuck::Swim, NameOf(AnimationDuck::Swim),
                                     {.Speed = 4, .NormalSpeed = 4}),
                              WalkTo(duck, DuckIntoWaterPoint, AnimationDuck::Jump, NameOf(AnimationDuck::Idle),
                                     {.Speed = 4, .NormalSpeed = 3}),
                              Wait(1),
                              FaceRight(duck),
                              Together({
                                  Scale(duck, DuckScale, {.Time = 2}),
                                  WalkTo(duck, DuckFinishIntro2Point, AnimationDuck::Walk, NameOf(AnimationDuck::Idle),
                                         {.Speed = 3, .NormalSpeed = 3}),
                              }),
                          }),
                          InTurn({
                              Wait(1),
                              WalkTo(duckling, DucklingIntoWaterPoint, AnimationBigDuckling::Swim,
                                     NameOf(AnimationDuckling::Walk), {.Speed = 3, .NormalSpeed = 3}),
                              FaceRight(duckling),
                              Together({
                                  Scale(duckling, DucklingScales[0], {.Time = 1}),
                                  WalkTo(duckling, DucklingFinishIntro2Point, AnimationDuckling::Walk,
                                         NameOf(AnimationDuckling::Idle), {.Speed = 3, .NormalSpeed = 3}),
                              }),
                          }),
                      }),
                      Talk(Context.Tumo, KID_11, Idle_Talk),
                      Voice(MOTHER_12),
                      Voice(KID_13, {.WaitForEnd = false}),
                      Together({
                          Move(Context.Tumo, TumoWalk1, {.Time = 3}),
                          InTurn({AnimateOnce(Context.Tumo, Walk_Duck_Talk), Animate(Context.Tumo, Walk_Duck)}),
                          Scale(Context.Tumo, NearScale, {.Time = 2, .WaitForEnd = false}),
                      }),
                      Animate(Context.Tumo, Idle),
                      Voice(MOTHER_14),
                      Voice(MOTHER_15),
                      WalkTo(Context.Tumo, TumoWalk2, Walk, {}, {.Speed = 3, .NormalSpeed = 3}),
                      AnimateOnce(duck, AnimationDuck::ShowFoot),
                      Animate(duck, AnimationDuck::Idle),
                      Talk(Context.Tumo, KID_16, Idle_Talk),
                      Wait(0.5f),
                      Talk(Context.Tumo, KID_16_1, Idle_Talk),
                      Voice(MOTHER_17),
                      FadeOut(),
                  }),
        });
    }

    void FeedTheDucklings()
    {
        SkeletonRenderer* duck = Context.Duck;
        const auto setUp = [this, duck] {
            Place(duck, DuckFitGamePoint, DuckScale);
            // The skeletons look left at a positive scale, so -1 turns the duck right, towards the
            // ducklings at x 61.5 to 67. Their scale of 1 turns them left, towards her at x 52.6.
            duck->SetSkeletonScaleX(-1);
            // Bounded by the table of points and not by the ducklings, so that further ducklings
            // can't run the index past the arrays.
            for (size_t i = 0; i < DucklingsFitGamePoints.size(); ++i) {
                Place(Context.Ducklings[i], DucklingsFitGamePoints[i], DucklingScales[i]);
                Context.Ducklings[i]->SetSkeletonScaleX(1);
            }
        };
        // The mother's line comes before the game, so Play gets no voice of its own here, unlike
        // in the fishing chapter. Afterwards the duck, who faced right for the game, turns left
        // and walks from x 52.6 to x 46.
        Add({
            Checkpoint(),
            Wait(0.1f),
            Animate(duck, AnimationDuck::Idle),
            Animate(Context.DucklingLarge(), AnimationDuckling::Idle),
            FadeInAt(FitDucklingsCameraPoint, setUp),
            SortAt(Context.Ducklings[1], 11),
            SortAt(Context.Ducklings[2], 12),
            Voice(MOTHER_18),
            GameLevel("p5_duck_feed", Play(Context.FeedDucklingsGame)),
            Talk(duck, DUCK_27, AnimationDuck::Talk),
            FaceLeft(duck),
            WalkTo(duck, DuckFinalPoint, AnimationDuck::Walk, NameOf(AnimationDuck::Idle),
                   {.Speed = 3, .NormalSpeed = 4}),
        });
    }
};

REGISTER_TYPE(DuckGameScenario);

} // namespace content::duck
