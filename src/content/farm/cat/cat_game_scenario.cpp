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
    SkeletonRenderer* Tumo = nullptr;
    SkeletonRenderer* Cat = nullptr;
    cat::CollectConeToyGame* CollectConeToyGame = nullptr;
    cat::CleaningGame* CleaningGame = nullptr;
    cat::FindCatGame* FindCatGame = nullptr;
    cat::RopeGame* RopeGame = nullptr;
    templates::PuzzleTapGame* PuzzleGame = nullptr;
    cat::CatchButterfliesGame* CatchButterfliesGame = nullptr;
    cat::RainGame* RainGame = nullptr;
    Node* Clouds = nullptr;
    Node* RoomToysContainer = nullptr;
    Collider2D* CatCollider = nullptr;
    Animator* CatPictureAnimator = nullptr;
    CatGameAudio GameAudio;

    FIELDS(BaseContext, Required(Tumo), Required(Cat), Required(CollectConeToyGame), Required(CleaningGame),
           Required(FindCatGame), Required(RopeGame), Required(PuzzleGame), Required(CatchButterfliesGame),
           Required(RainGame), Required(Clouds), Required(RoomToysContainer), Required(CatCollider),
           Required(CatPictureAnimator), GameAudio)
};

/// Tumo tidies his toys, hears a cat in the house, finds it, and learns what cats like and what they do not.
class CatGameScenario : public GameScenario<CatGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr Vec2 AtTheFloor{-5.1f, -1.31f};
    static constexpr Vec2 PlayroomView{72.87f, 0};
    static constexpr Vec2 TumoInPlayroom{77.52f, -4.11f};
    static constexpr Vec2 TumoInLivingRoom{52.22f, -3.72f};
    static constexpr Vec2 RainView{60, -22};
    /// From her nap on. Each later view sets it again, for a story that is resumed there.
    static constexpr float RestedCatScale = 0.7f;

    void Initialize() override
    {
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
            Level("t1_c1_a1_p2_cat_intro_1",
                  {
                      LookAt(Context.Tumo, AtTheFloor),
                      WalkTo(Context.Tumo, {3.03f, -4}, Walk_Look),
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
        Add({
            Checkpoint("t1_c1_a1_p3_cat_cone_toy"),
            FadeInAt({28.62f, 0}),
            Voice(CAT_TUMO_3),
            GameLevel("t1_c1_a1_p3_cat_cone_toy", Play(Context.CollectConeToyGame, {}, CAT_TUMO_3)),
            FadeOut(),
        });
    }

    void TidyTheRoom()
    {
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
            Checkpoint("t1_c1_a1_p4_cat_clean_room"),
            FadeInAt({89.25f, 0},
                     [this] {
                         Context.RoomToysContainer->SetActive(true);
                         Place(Context.Tumo, {91.02f, -4.11f});
                     }),
            GameLevel("t1_c1_a1_p4_cat_clean_room", seeTheMess, Play(Context.CleaningGame, {Context.Tumo})),
        });
    }

    void HearTheCat()
    {
        Add({
            Checkpoint("t1_c1_a1_p5_cat_find_cat"),
            Do([this] {
                PlaceCamera(PlayroomView);
                Place(Context.Tumo, TumoInPlayroom);
                Context.RoomToysContainer->SetActive(true);
                Context.CleaningGame->PutAllAway();
            }),
            Level("t1_c1_a1_p5_cat_find_cat_preview",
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
        Add({
            Talk(Context.Tumo, CAT_TUMO_8, Idle_Talk),
            GameLevel("t1_c1_a1_p5_cat_find_cat", Play(Context.FindCatGame, {Context.Tumo})),
            LookAt(Context.Tumo, AtTheFloor),
            WalkTo(Context.Cat, {49.87f, -3.49f}, AnimationCat::Run),
            Talk(Context.Cat, CAT_01, AnimationCat::Spine_Myau),
        });
    }

    void StrokeTheCat()
    {
        Add({
            Level("t1_c1_a1_p6_cat_intro_2",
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
        Add({
            Checkpoint("t1_c1_a1_p7_cat_rope"),
            LookAway(Context.Tumo),
            Animate(Context.Cat, AnimationCat::Ready_Jump),
            FadeInAt({121.6f, 0},
                     [this] {
                         Place(Context.Cat, {118.51f, -4}, 0.8f);
                     }),
            Level("t1_c1_a1_p7_cat_rope_preview", {Voice(MOM_8), Wait(1), Voice(CAT_MOM_36)}),
            GameLevel("t1_c1_a1_p7_cat_rope", Play(Context.RopeGame, {Context.Cat}, CAT_MOM_36)),
            FadeOut(),
        });
    }

    void LetTheCatSleep()
    {
        Add({
            Checkpoint("t1_c1_a1_p8_cat_intro_3"),
            Animate(Context.Cat, AnimationCat::Idle),
            FaceLeft(Context.Cat),
            SortAt(Context.Cat, 25),
            Animate(Context.Tumo, Idle),
            FadeInAt({52.65f, 0},
                     [this] {
                         Place(Context.Tumo, TumoInLivingRoom);
                         Place(Context.Cat, {44.83f, -0.31f}, RestedCatScale);
                     }),
            Level("t1_c1_a1_p8_cat_intro_3",
                  {
                      AnimateOnce(Context.Cat, AnimationCat::Ready_Sleep),
                      Animate(Context.Cat, AnimationCat::Sleep),
                      Animate(Context.Tumo, Idle_Surprise),
                      Voice(MOM_11),
                      Voice(MOM_12),
                      Do([this] { Context.CatPictureAnimator->SetTrigger("Crash"); }),
                      Wait(1.5f),
                  }),
            FadeOut(),
            Animate(Context.Cat, AnimationCat::Idle, {.Loop = false}),
        });
    }

    void MendThePicture()
    {
        Add({
            Checkpoint("t1_c1_a1_p9_cat_puzzle"),
            FadeInAt({0, -21}, [this] { Context.CatPictureAnimator->SetEnabled(false); }),
            Voice(MOM_13),
            GameLevel("t1_c1_a1_p9_cat_puzzle", Play(Context.PuzzleGame, {}, MOM_13)),
            FadeOut(),
        });
    }

    void WatchTheButterflies()
    {
        Add({
            Checkpoint("t1_c1_a1_p10_cat_butterfiles"),
            Animate(Context.Cat, AnimationCat::Sit_Butterfly),
            FaceLeft(Context.Cat),
            FadeInAt({28, -22},
                     [this] {
                         Place(Context.Cat, {29.17f, -25.72f}, RestedCatScale);
                         Context.CatCollider->SetEnabled(true);
                     }),
            Voice(MOM_32),
            GameLevel("t1_c1_a1_p10_cat_butterfiles", Play(Context.CatchButterfliesGame, {Context.Cat}, MOM_35)),
            FadeOut(),
        });
    }

    void RunFromTheRain()
    {
        PlaySoundScenario* rain =
            Voice(RAIN, {.Source = Context.EffectSource()->DefaultAudioSource(), .WaitForEnd = false, .Loop = true});
        Add({
            Checkpoint("cat_clouds_game"),
            Animate(Context.Cat, AnimationCat::Idle),
            FaceLeft(Context.Cat),
            rain,
            FadeInAt(RainView,
                     [this] {
                         Place(Context.Cat, {60.03f, -25.72f}, RestedCatScale);
                         Context.Clouds->SetPosition(Vec3(46.9f, -17.1f, -10));
                         Context.CatCollider->SetEnabled(false);
                     }),
            Level("t1_c1_a1_cat_cloud_preview",
                  {
                      Voice(CAT_RIDER_MOM_1),
                      Together({Voice(CAT_RIDER_CAT_2), Animate(Context.Cat, AnimationCat::Spine_Myau)}),
                      Animate(Context.Cat, AnimationCat::Idle),
                      Voice(CAT_RIDER_MOM_3),
                      Voice(CAT_RIDER_MOM_4),
                  }),
            StopSound(rain),
            GameLevel("t1_c1_a1_cat_played", Play(Context.RainGame, {Context.Cat, RainView}, CAT_RIDER_MOM_4)),
        });
    }
};

REGISTER_TYPE(CatGameScenario);

} // namespace content::cat
