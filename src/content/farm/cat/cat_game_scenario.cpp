/*
 * Builds the script of the cat episode, from tidying up toys to a run through the rain. Initialize
 * calls one method per passage, and each appends its steps with Add, so the order of those calls
 * is the order of the story. The steps drive characters, camera and small games that are reached
 * through the shared Context. Passages that open with a View or a Checkpoint place what they need
 * themselves, while FindTheCat and StrokeTheCat carry on from where the passage before them ended.
 */
#include "content/cast/cat.h"
#include "content/farm/cat/catch_butterflies_game.h"
#include "content/farm/cat/collect_cone_toy_game.h"
#include "content/farm/cat/rain_game.h"
#include "content/farm/cat/room_games.h"
#include "content/farm/cat/rope_game.h"
#include "engine/animator/animator.h"
#include "minigame/story/game_scenario.h"
#include "templates/puzzle_tap/puzzle_tap_game.h"

namespace content::cat {

struct CatGameContext : BaseContext {
    // The game members share their names with their types, so the types are written with a
    // namespace in front: in a C++ class a plain type name must not change its meaning once a
    // member of that name is declared.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Cat),
            (cat::CollectConeToyGame*, CollectConeToyGame), (cat::CleaningGame*, CleaningGame),
            (cat::FindCatGame*, FindCatGame), (cat::RopeGame*, RopeGame), (templates::PuzzleTapGame*, PuzzleGame),
            (cat::CatchButterfliesGame*, CatchButterfliesGame), (cat::RainGame*, RainGame), (Node*, Clouds),
            (Node*, RoomToysContainer), (Collider2D*, CatCollider), (Animator*, CatPictureAnimator),
            (CatGameAudio, GameAudio))
};

/// Tumo tidies his toys, hears a cat in the house, finds it, and learns what cats like and what they do not.
class CatGameScenario : public GameScenario<CatGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // Left of every spot that Tumo is sent to below, so looking at it from the living room, x
    // 52.22, still means looking left.
    static constexpr Vec2 AtTheFloor{-5.1f, -1.31f};
    static constexpr Vec2 TumoInNursery{3.03f, -4};
    static constexpr Vec2 TowerView{25.62f, 0};
    static constexpr Vec2 PlayroomView{72.87f, 0};
    static constexpr Vec2 TumoInPlayroom{77.52f, -4.11f};
    static constexpr Vec2 TumoInLivingRoom{52.22f, -3.72f};
    // RunFromTheRain gives this to the camera and to RainGame, which measures its zones from it:
    // in a view 20 wide the left border is 60 - 10 = 50. Two separate values would shift the zones
    // away from what is seen.
    static constexpr Vec2 RainView{60, -22};
    /// From her nap on. Each later view sets it again, for a story that is resumed there.
    static constexpr float RestedCatScale = 0.7f;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c1_a1_";
        SayHello();
        StackTheRings();
        TidyTheRoom();
        HearTheCat();
        FindTheCat();
        StrokeTheCat();
        PlayWithTheRope();
        LetTheCatSleep();
        MendThePicture();
        WatchTheButterflies();
        RunFromTheRain();
    }

    void SayHello()
    {
        Add({
            Level("p2_cat_intro_1",
                  {
                      LookAt(Context.Tumo, AtTheFloor),
                      WalkTo(Context.Tumo, TumoInNursery, Walk_Look),
                      Talk(Context.Tumo, CAT_TUMO_1, Idle_Show_Talk),
                      Together({
                          InTurn({Wait(1.5f), Voice(CAT_TUMO_2)}),
                          InTurn({Animate(Context.Tumo, Idle_Look_Far), Wait(2.5f),
                                  Animate(Context.Tumo, Idle_Look_Bottom_Talk)}),
                      }),
                      Animate(Context.Tumo, Idle),
                  }),
            FadeOut(),
        });
    }

    void StackTheRings()
    {
        // Tumo stays in the nursery, beside what a wide window shows of the tower.
        Add(View(TowerView, [this] { Place(Context.Tumo, TumoInNursery); },
                 {Task(CAT_TUMO_3), GameLevel("p3_cat_cone_toy", Play(Context.CollectConeToyGame))}));
    }

    void TidyTheRoom()
    {
        // The lead-in of the cleaning level. Camera and Tumo both go left, the camera from 89.25
        // to 72.87 in 4 s and Tumo from 91.02 to 77.52, so he starts 1.77 right of the middle of
        // the view and ends 4.65 right of it.
        const Script seeTheMess{
            Together({
                MoveCamera(PlayroomView, {.Time = 4, .Ease = Ease::InOutSine}),
                WalkTo(Context.Tumo, TumoInPlayroom, Walk),
            }),
            Talk(Context.Tumo, CAT_TUMO_4, Idle_Surprise_Talk),
            Talk(Context.Tumo, CAT_TUMO_5, Idle_Talk),
            Talk(Context.Tumo, CAT_TUMO_6, Idle_Talk),
        };
        Add({
            Checkpoint(),
            FadeInAt({89.25f, 0},
                     [this] {
                         Context.RoomToysContainer->SetActive(true);
                         Place(Context.Tumo, {91.02f, -4.11f});
                     }),
            GameLevel("p4_cat_clean_room", seeTheMess, Play(Context.CleaningGame, {Context.Tumo})),
        });
    }

    void HearTheCat()
    {
        // A story resumed at this checkpoint has not run TidyTheRoom, so the Do step rebuilds its
        // outcome: camera and Tumo where seeTheMess took them, the toys shown and already put
        // away. In the level the cat calls after 5 s, just as the 5 s camera move ends.
        Add({
            Checkpoint(),
            Do([this] {
                PlaceCamera(PlayroomView);
                Place(Context.Tumo, TumoInPlayroom);
                Context.RoomToysContainer->SetActive(true);
                Context.CleaningGame->PutAllAway();
            }),
            Level("p5_cat_find_cat_preview",
                  {
                      Together({
                          InTurn({Wait(5), Voice(CAT_01)}),
                          WalkTo(Context.Tumo, TumoInLivingRoom, Walk),
                          MoveCamera({52.43f, 0}, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      }),
                      Talk(Context.Tumo, CAT_TUMO_7, Wow_Talk),
                      Voice(CAT_01),
                  }),
        });
    }

    void FindTheCat()
    {
        // Nothing is placed here: the passage needs Tumo and the camera in the living room, as
        // HearTheCat leaves them. The cat stops at x 49.87, which is 2.35 to the left of
        // TumoInLivingRoom.
        Add({
            Talk(Context.Tumo, CAT_TUMO_8, Idle_Talk),
            GameLevel("p5_cat_find_cat", Play(Context.FindCatGame, {Context.Tumo})),
            LookAt(Context.Tumo, AtTheFloor),
            WalkTo(Context.Cat, {49.87f, -3.49f}, AnimationCat::Run),
            Talk(Context.Cat, CAT_01, AnimationCat::Spine_Myau),
        });
    }

    void StrokeTheCat()
    {
        Add({
            Level("p6_cat_intro_2",
                  {
                      Together({Voice(MOM_4), Animate(Context.Tumo, Idle_Surprise)}),
                      Together({Animate(Context.Tumo, Idle_Touch_Top), Voice(CAT_06),
                                Animate(Context.Cat, AnimationCat::Murr)}),
                      Voice(MOM_5),
                  }),
            FadeOut(),
        });
    }

    void PlayWithTheRope()
    {
        const Script catReady{LookAway(Context.Tumo), Animate(Context.Cat, AnimationCat::Ready_Jump)};
        const auto setUp = [this] { Place(Context.Cat, {118.51f, -4}, 0.8f); };
        Add(View({121.6f, 0}, catReady, setUp,
                 {
                     Level("p7_cat_rope_preview", {Voice(MOM_8), Wait(1), Task(CAT_MOM_36)}),
                     GameLevel("p7_cat_rope", Play(Context.RopeGame, {Context.Cat})),
                 }));
    }

    void LetTheCatSleep()
    {
        const Script awake{
            Animate(Context.Cat, AnimationCat::Idle),
            FaceLeft(Context.Cat),
            SortAt(Context.Cat, 25),
            Animate(Context.Tumo, Idle),
        };
        // The rope view left the cat at x 118.51 and scale 0.8, so position and scale are both set
        // anew. Tumo is placed too, for a story that starts at this very view.
        const auto setUp = [this] {
            Place(Context.Tumo, TumoInLivingRoom);
            Place(Context.Cat, {44.83f, -0.31f}, RestedCatScale);
        };
        // The way into sleep plays once before the sleeping pose follows. Crash is triggered after
        // MOM_12, and the 1.5 s wait gives it time to show before the level ends.
        Add({
            View({52.65f, 0}, awake, setUp,
                 Level("p8_cat_intro_3",
                       {
                           AnimateOnce(Context.Cat, AnimationCat::Ready_Sleep),
                           Animate(Context.Cat, AnimationCat::Sleep),
                           Animate(Context.Tumo, Idle_Surprise),
                           Voice(MOM_11),
                           Voice(MOM_12),
                           Do([this] { Context.CatPictureAnimator->SetTrigger("Crash"); }),
                           Wait(1.5f),
                       })),
            Animate(Context.Cat, AnimationCat::Idle, {.Loop = false}),
        });
    }

    void MendThePicture()
    {
        // The animator that played Crash is switched off for the puzzle, so that it does not go on
        // driving the picture. Doing this in the set-up covers a resumed story as well.
        Add(View({0, -21}, [this] { Context.CatPictureAnimator->SetEnabled(false); },
                 {Task(MOM_13), GameLevel("p9_cat_puzzle", Play(Context.PuzzleGame))}));
    }

    void WatchTheButterflies()
    {
        const Script sitting{Animate(Context.Cat, AnimationCat::Sit_Butterfly), FaceLeft(Context.Cat)};
        const auto setUp = [this] {
            Place(Context.Cat, {29.17f, -25.72f}, RestedCatScale);
            // With CatCollider on, a tap on it gives CatchButterfliesGame a node to play "Tap Sit"
            // on; without it the same tap would count as one on empty space. RunFromTheRain
            // switches it off again, for a game that picks a zone from the x of the tap.
            Context.CatCollider->SetEnabled(true);
        };
        Add(View({28, -22}, sitting, setUp,
                 {Voice(MOM_32),
                  GameLevel("p10_cat_butterfiles", Play(Context.CatchButterfliesGame, {Context.Cat}, MOM_35))}));
    }

    void RunFromTheRain()
    {
        const auto setUp = [this] {
            Place(Context.Cat, {60.03f, -25.72f}, RestedCatScale);
            Context.Clouds->SetPosition(Vec3(46.9f, -17.1f, -10));
            Context.CatCollider->SetEnabled(false);
        };
        // Looping encloses both the fade-in and the preview, so RAIN goes on under both, while the
        // game level stands outside it. The cat's pose and facing come before the fade-in, so the
        // view opens with them in place.
        Add({
            Checkpoint("cat_clouds_game"),
            Animate(Context.Cat, AnimationCat::Idle),
            FaceLeft(Context.Cat),
            Looping(RAIN,
                    {
                        FadeInAt(RainView, setUp),
                        Level("cat_cloud_preview",
                              {
                                  Voice(CAT_RIDER_MOM_1),
                                  Together({Voice(CAT_RIDER_CAT_2), Animate(Context.Cat, AnimationCat::Spine_Myau)}),
                                  Animate(Context.Cat, AnimationCat::Idle),
                                  Voice(CAT_RIDER_MOM_3),
                                  Task(CAT_RIDER_MOM_4),
                              }),
                    }),
            GameLevel("cat_played", Play(Context.RainGame, {Context.Cat, RainView})),
        });
    }
};

REGISTER_TYPE(CatGameScenario);

} // namespace content::cat
