/*
 * Builds the script of one forest story from scene methods that Initialize calls in story order,
 * each handing its steps to Add. The methods run while the script is put together; the lambdas
 * inside them run later, when their step is reached. The scenes share the characters in Context,
 * so the place, scale, mirroring and visibility that one scene leaves behind is what the next one
 * starts from, unless it sets them anew. GameLevel steps hand control to the mini-games along the
 * way.
 */
#include "content/cast/bear.h"
#include "content/forest/bear/bear_animal_dancing.h"
#include "content/forest/bear/bear_fishing_game.h"
#include "content/forest/bear/feed_bearcubs_game.h"
#include "content/forest/bear/select_bear.h"
#include "minigame/story/game_scenario.h"

namespace content::bear {

struct BearGameContext : BaseContext {
    // Each pair gives the type and the name of a scene object, and the names serve as plain
    // members below. Cubs() makes a new list from three of these pointers at each call, so they
    // must be filled in before a script that uses it is built.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, BearBlack), (SkeletonRenderer*, BearWhite),
            (SkeletonRenderer*, Bear), (SkeletonRenderer*, BearCubBig), (SkeletonRenderer*, BearCubMiddle),
            (SkeletonRenderer*, BearCubLittle), (Node*, Bubbles), (Node*, Elements), (bear::SelectBear*, SelectBear),
            (bear::FeedBearcubsGame*, FeedBearcubsGame), (bear::BearFishingGame*, BearFishingGame),
            (bear::BearAnimalDancing*, BearAnimalDancing), (BearGameAudio, GameAudio))

    /// In the order that they are fed.
    std::vector<SkeletonRenderer*> Cubs() const { return {BearCubLittle, BearCubMiddle, BearCubBig}; }
};

/// Tumo meets a mother bear and her three cubs in the forest, feeds the cubs, sees a black bear, and goes to the cold
/// sea, where the child helps a white bear catch fish; at last all the forest animals play together.
class BearGameScenario : public GameScenario<BearGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Surprise, AnimationTumo::Idle_Talk;

    // In the forest.
    static constexpr Vec2 BearComesTo{4.6f, -3.75f};
    // Matched by index with the local array in MeetTheBear, which runs big, middle, little: the
    // big cub goes to x -3.6 and the little one to x 1.0. This is the reverse of the order of
    // Cubs(), so the two must not be mixed.
    static constexpr std::array CubsComeTo{Vec2{-3.6f, -4.35f}, Vec2{-1.2f, -4.45f}, Vec2{1.0f, -4.55f}};
    // A point for LookAt to aim at, not a place where Tumo stands.
    static constexpr Vec2 TumoLooksAtTheCubs{-5.1f, -1.31f};
    static constexpr float BearScale = 1.2f;
    // By the cubs' meal.
    static constexpr Vec2 FeedingCamera{80, -1};
    // The cubs stand 3.8 apart here (71.8, 75.6, 79.4). FeedBearcubsGame reads a cub's position
    // when its turn starts and walks it back there after the meal, so these are also the places
    // the cubs return to.
    static constexpr Vec2 BigCubAtTheMeal{71.8f, -3.4f};
    static constexpr Vec2 MiddleCubAtTheMeal{75.6f, -3.4f};
    static constexpr Vec2 LittleCubAtTheMeal{79.4f, -3.4f};
    // The talk after the meal uses FeedingCamera again, so this point and the next two have to
    // suit the same view as the meal.
    static constexpr Vec2 BearAfterTheMeal{84.6f, -3.8f};
    static constexpr Vec2 BigCubAfterTheMeal{87.6f, -4.5f};
    static constexpr Vec2 TumoAfterTheMeal{74.2f, -4.2f};
    static constexpr Vec2 TumoLooksAtTheBear{-5.1f, 0.5f};
    // On the logs.
    static constexpr Vec2 LogsCamera{118.47f, -6.49f};
    static constexpr Vec2 BearOnItsLog{114.07f, -8.87f};
    // Used with a minus sign on x in SeeTheBlackBear, which mirrors the bear; the value itself
    // stays positive.
    static constexpr float BearOnItsLogScale = 0.95f;
    // The cold sea.
    static constexpr Vec2 SeaCamera{160.3f, -2.9f};
    /// The white bear stands on the ice there, before it swims.
    static constexpr Vec2 WhiteBearOnTheIce{155.9f, -5.25f};
    static constexpr float WhiteBearOnTheIceScale = 0.85f;
    // Holds back the fade to the sea while the mother is already speaking, so her line starts over
    // the logs.
    static constexpr float SeaCutDelay = 2;
    static constexpr Vec2 FishingCamera{243.6f, -6};
    static constexpr Vec2 WhiteBearStart{236.86f, -5.41f};
    static constexpr Vec2 WhiteBearSwimsAway{262.06f, -5.42f};
    // The dance.
    static constexpr Vec2 DanceCamera{201.1f, -5.8f};
    static constexpr Vec2 BearAtTheDance{208.4f, -9.91f};
    static constexpr float BearAtTheDanceScale = 1.1f;
    static constexpr Vec2 BigCubAtTheDance{200.3f, -9.32f};
    static constexpr Vec2 MiddleCubAtTheDance{202.9f, -9.32f};
    static constexpr Vec2 LittleCubAtTheDance{205.2f, -9.35f};

    // The order of the calls is the order of the story, and later scenes rely on earlier ones:
    // DanceTogether, for one, shows the two cubs that TalkAboutWinter hides. A scene that is moved
    // or dropped needs its set-up checked against its neighbours.
    void Initialize() override
    {
        // Set before any scene is added. The level names below leave this prefix out, while the
        // first checkpoint spells it in full: the prefix and "p2_bear_intro_1" together give
        // "t2_c1_a3_p2_bear_intro_1".
        Defaults.LevelPrefix = "t2_c1_a3_";
        MeetTheBear();
        FeedTheCubs();
        TalkAboutWinter();
        SeeTheBlackBear();
        GoToTheColdSea();
        FishWithTheWhiteBear();
        DanceTogether();
    }

    void MeetTheBear()
    {
        // The task line given to the game is the same one that closes the level before it, so the
        // request the child has just heard belongs to the game as well.
        const templates::SelectGameData findTheBear(Context.GetMiniGameData(), Context.Bear, Voice(MOM_03),
                                                    Context.Tumo);
        // The loop plays nothing yet. Each pass wraps the script so far and one more walk into a
        // new script, so after three passes it holds the walks of the big, the middle and the
        // little cub, which Together takes further down.
        Script cubsComeIn;
        const std::array cubs{Context.BearCubBig, Context.BearCubMiddle, Context.BearCubLittle};
        for (size_t i = 0; i < cubs.size(); ++i) {
            cubsComeIn = {cubsComeIn, WalkTo(cubs[i], CubsComeTo[i], AnimationBearCub::Walk,
                                             NameOf(AnimationBearCub::Idle), {.Speed = 2, .NormalSpeed = 1.5f})};
        }
        Add({
            Checkpoint("t2_c1_a3_p2_bear_intro_1", true),
            Level("p2_bear_intro_1",
                  {
                      Animate(Context.Tumo, Idle),
                      Talk(Context.Tumo, KID_01, Idle_Talk),
                      Voice(MOM_02),
                      Voice(MOM_03),
                  }),
            GameLevel("p3_bear_game", Start(Context.SelectBear, findTheBear)),
            Level("p4_bear_intro_2",
                  {
                      Together({
                          WalkTo(Context.Bear, BearComesTo, AnimationBear::Walking_Hind_Legs,
                                 NameOf(AnimationBear::Idle), {.Speed = 2, .NormalSpeed = 2}),
                          Animate(Context.Tumo, Idle_Surprise),
                          Voice(MOM_04),
                      }),
                      AnimateOnce(Context.Bear, AnimationBear::Growling),
                      Voice(BEAR_05),
                      Wait(0.33f),
                      Animate(Context.Bear, AnimationBear::Idle),
                      Talk(Context.Tumo, KID_06, Idle_Talk),
                      Voice(MOM_07),
                      Talk(Context.Tumo, KID_08, Idle_Talk),
                      // The cubs wait well beyond the view, so they set off as the mother says they come.
                      Together({
                          InTurn({Voice(MOM_09), LookAt(Context.Tumo, TumoLooksAtTheCubs)}),
                          InTurn({Wait(1), Together(cubsComeIn)}),
                      }),
                      Voice(MOM_10),
                      Ambience(EnvironmentSoundType::Lawn, 2),
                      FadeOut(),
                  }),
        });
    }

    void FeedTheCubs()
    {
        // The cubs are put in place as part of the fade-in, and the game comes after it because it
        // takes its starting positions from where they stand. Cubs() must keep its order of
        // little, middle, big: the game deals out food and voice lines by index.
        Add({
            Checkpoint(),
            FadeInAt(FeedingCamera,
                     [this] {
                         Place(Context.BearCubBig, BigCubAtTheMeal);
                         // Mirrors the big cub alone; the game gives this same scale back when the
                         // cub returns from eating, so it lasts until TalkAboutWinter sets it to
                         // 1.
                         Context.BearCubBig->SetSkeletonScaleX(-1);
                         Place(Context.BearCubMiddle, MiddleCubAtTheMeal);
                         Place(Context.BearCubLittle, LittleCubAtTheMeal);
                     }),
            SortAt(Context.BearCubBig, 8),
            GameLevel("p5_bear_feed", Play(Context.FeedBearcubsGame, {Context.Cubs()})),
            FadeOut(),
        });
    }

    void TalkAboutWinter()
    {
        // LevelStart and LevelEnd enclose just the talk, leaving both fades outside the level, and
        // they must carry the same name.
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            LookAt(Context.Tumo, TumoLooksAtTheBear),
            FadeInAt(FeedingCamera,
                     [this] {
                         Place(Context.Bear, BearAfterTheMeal, BearScale);
                         Context.Bear->SetSkeletonScaleX(1);
                         Place(Context.BearCubBig, BigCubAfterTheMeal);
                         // Undoes the mirroring from the meal.
                         Context.BearCubBig->SetSkeletonScaleX(1);
                         Place(Context.Tumo, TumoAfterTheMeal);
                         Context.Elements->SetActive(false);
                         // The little and the middle cub leave the picture here, and their nodes
                         // stay inactive until DanceTogether turns them on again. Elements is not
                         // turned on again by any later scene.
                         Context.BearCubLittle->GetNode()->SetActive(false);
                         Context.BearCubMiddle->GetNode()->SetActive(false);
                     }),
            LevelStart("p6_bear_intro_3"),
            Talk(Context.Tumo, KID_23, Idle_Talk),
            Voice(MOM_24),
            LevelEnd("p6_bear_intro_3"),
            FadeOut(),
        });
    }

    void SeeTheBlackBear()
    {
        // The bear takes its log pose before the fade-in, so it is not first seen standing.
        Add({
            Animate(Context.Bear, AnimationBear::Idle_Log),
            FadeInAt(LogsCamera,
                     [this] {
                         Context.Bear->GetNode()->SetPosition(BearOnItsLog);
                         // The minus on x mirrors the whole node, (-0.95, 0.95, 0.95), rather than
                         // the skeleton. The level then sets the skeleton's own scale to 1, so the
                         // node alone decides which way the bear looks. This scene adds no fade at
                         // its end; the next one fades out under its first line.
                         Context.Bear->GetNode()->SetLocalScale(
                             Vec3(-BearOnItsLogScale, BearOnItsLogScale, BearOnItsLogScale));
                     }),
            Level("p7_bear_intro_4",
                  {
                      ScaleSkeleton(Context.Bear, 1),
                      Animate(Context.BearBlack, AnimationBearBlack::Idle_Log),
                      Animate(Context.Bear, AnimationBear::Waving_Paw),
                      Voice(BEAR_05),
                      Animate(Context.BearBlack, AnimationBearBlack::Waving_Paw),
                      Voice(BEAR_05),
                  }),
        });
    }

    void GoToTheColdSea()
    {
        // The cut to the sea sits inside the level: the voice and the pair of fades run side by
        // side, so the mother's line carries over from the logs to the ice. InTurn keeps the
        // fade-in behind the delayed fade-out.
        Add(Level("p8_bear_intro_5",
                  {
                      Ambience(EnvironmentSoundType::Water, 2),
                      Together({
                          Voice(MOM_25),
                          InTurn({
                              FadeOut({.Delay = SeaCutDelay}),
                              FadeInAt(SeaCamera,
                                       [this] {
                                           Place(Context.BearWhite, WhiteBearOnTheIce, WhiteBearOnTheIceScale);
                                           LoopAnimation(Context.BearWhite, AnimationBearWhite::Idle);
                                       }),
                          }),
                      }),
                      Wait(0.5f),
                      Voice(MOM_26),
                      Voice(KID_27),
                      Wait(1),
                      FadeOut(),
                  }));
    }

    void FishWithTheWhiteBear()
    {
        // One local pointer serves both the steps and the lambda, which captures it by value
        // because this method has returned by the time the lambda runs.
        SkeletonRenderer* bear = Context.BearWhite;
        // FaceRight comes again after the game, so that the bear leaves to the right, from about x
        // 236.86 towards 262.06, however the game left it turned. WaitForEnd is false, so the
        // script does not wait for the swim to finish, and Wait(4) sets how long it is watched
        // before the fade. The bubbles go off after FadeOut, so they do not vanish in plain view.
        Add({
            Checkpoint(),
            Animate(bear, AnimationBearWhite::Swim),
            FaceRight(bear),
            FadeInAt(FishingCamera,
                     [this, bear] {
                         // Puts the scale back to 1 after the 0.85 used on the ice.
                         Place(bear, WhiteBearStart, 1);
                         Context.Bubbles->SetActive(true);
                     }),
            GameLevel("p9_bear_fishing", Play(Context.BearFishingGame, {bear}, MOM_28)),
            FaceRight(bear),
            WalkTo(bear, WhiteBearSwimsAway, AnimationBearWhite::Swim, NameOf(AnimationBearWhite::Idle),
                   {.Speed = 3, .NormalSpeed = 2, .WaitForEnd = false}),
            Wait(4),
            Ambience(EnvironmentSoundType::Lawn, 2),
            FadeOut(),
            Do([this] { Context.Bubbles->SetActive(false); }),
        });
    }

    void DanceTogether()
    {
        // The four sort orders are all different, which gives the overlapping bears a fixed order;
        // the big cub moves from the 8 it had at the meal to 6, and the little cub takes 8.
        Add({
            Checkpoint(),
            Animate(Context.Bear, AnimationBear::Idle, {.Immediate = true}),
            SortAt(Context.BearCubBig, 6),
            SortAt(Context.BearCubMiddle, 7),
            SortAt(Context.BearCubLittle, 8),
            SortAt(Context.Bear, 9),
            FadeInAt(DanceCamera,
                     [this] {
                         Place(Context.Bear, BearAtTheDance, BearAtTheDanceScale);
                         Context.Bear->SetSkeletonScaleX(1);
                         Place(Context.BearCubBig, BigCubAtTheDance);
                         Context.BearCubBig->SetSkeletonScaleX(1);
                         Place(Context.BearCubMiddle, MiddleCubAtTheDance);
                         // Without this the middle cub, and likewise the little one below, would
                         // be missing from the dance, since their nodes have been inactive since
                         // the talk after the meal.
                         Context.BearCubMiddle->GetNode()->SetActive(true);
                         Place(Context.BearCubLittle, LittleCubAtTheDance);
                         Context.BearCubLittle->GetNode()->SetActive(true);
                     }),
            Voice(MOM_29),
            GameLevel("p10_bear_actions", Play(Context.BearAnimalDancing, {Context.Bear, Context.Cubs()})),
            Wait(3),
        });
    }
};

REGISTER_TYPE(BearGameScenario);

} // namespace content::bear
