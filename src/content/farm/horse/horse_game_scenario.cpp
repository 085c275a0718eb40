/*
 * Builds the horse story as a queue of steps: Initialize calls six builders in turn, and the steps
 * they add run later, in that order. Five of the six end by covering the view, and the next one
 * opens it with FadeInAt, so poses can change unseen in between. Later parts repeat set-up such as
 * the Shod skin, since a story resumed at a checkpoint has not run the earlier steps. Lambdas in
 * Do and FadeInAt read Context when their step runs, whereas plain arguments are fixed while the
 * queue is built.
 */
#include "content/cast/dog.h"
#include "content/cast/horse.h"
#include "content/farm/horse/avoid_obstacles_on_horse.h"
#include "content/farm/horse/collect_horse_shoe.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::horse {

struct HorseGameContext : BaseContext {
    // The horse:: prefix tells the two game types from the members that bear the same names.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Dog), (SkeletonRenderer*, Horse),
            (toolkit::TrackingCameraParallax*, IntroParallax), (Node*, CloudsParticle), (Node*, Intro1CloudsPoint),
            (Node*, FinalIntroCloudsPoint), (Node*, AvoidObstaclesCloudsPoint),
            (horse::CollectHorseShoe*, CollectHorseShoe), (horse::AvoidObstaclesOnHorse*, AvoidObstaclesOnHorse),
            (HorseGameAudio, GameAudio))
};

/// The dog runs off across the meadow to show Tumo his tricks, and then his friend the horse, who has lost a
/// horseshoe. Mended, she gives Tumo a ride, and falls asleep after it.
class HorseGameScenario : public GameScenario<HorseGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Dog = AnimationDog;
    using Horse = AnimationHorse;

    static constexpr Vec2 MeadowView{65, 0};
    static constexpr Vec2 TumoBesideTheHorse{57.42f, -4.55f};
    // The dog stands 1.5 units to the right of Tumo (58.92 - 57.42) and 0.67 higher.
    static constexpr Vec2 DogBesideTheHorse{58.92f, -3.88f};
    // Given to Place as Tumo's scale in the meadow and in the last scene, where the horse gets 1.
    static constexpr float SmallTumo = 0.7f;
    // The two gaze points mirror each other in height: below while Tumo sits stroking the dog,
    // ahead once he is on his feet.
    static constexpr Vec2 AtTheDogBelow{-5.1f, -1.31f};
    static constexpr Vec2 AtTheDogAhead{-5.1f, 1.31f};
    /// Behind Tumo, who stands nearer.
    static constexpr int DogBehindTumo = -1;

    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c2_a2_";
        // Must come before MeetTheHorse and ThankTumo: it stores the camera size that
        // BesideTheHorse reads while building its zoom.
        RunAfterTheDog();
        MeetTheHorse();
        MendTheHorseshoe();
        ThankTumo();
        RideTheHorse();
        FallAsleep();
    }

    void RunAfterTheDog()
    {
        // Read while the queue is built, before a zoom in it has run. The close-up takes 0.8 of
        // it, so a size of 5 would become 4.
        const float initialSize = Context.MainCamera->Size();
        // Builds one trick: the spoken line and the pose start together, and the dog returns to
        // sitting, ready for the next.
        const auto trick = [this](AudioNames line, Dog pose) {
            return Together({Voice(line), AnimateOnce(Context.Dog, pose, Dog::Idle_Sit)});
        };
        Add({
            Checkpoint("t1_c2_a2_p2_horse_intro", true),
            Level("p1_horse_intro",
                  {
                      LookAt(Context.Tumo, AtTheDogBelow, {.FadeIn = 0.3f, .FadeOut = 0.3f}),
                      Do([this] {
                          // On for this part alone; a step after the level turns it off before the
                          // view is covered.
                          Context.IntroParallax->SetEnabled(true);
                          Context.CloudsParticle->SetPosition(Context.Intro1CloudsPoint->Position());
                      }),
                      Animate(Context.Dog, Dog::Idle_Petted),
                      Animate(Context.Tumo, Sit_Stroking),
                      Wait(2),
                      Animate(Context.Dog, Dog::Idle),
                      Talk(Context.Tumo, KID_01, Sit_Talk),
                      LookAway(Context.Tumo),
                      Together({
                          InTurn({WalkTo(Context.Dog, {35.95f, -4.39f}, Dog::Run, Dog::Idle,
                                         {.Speed = 13, .NormalSpeed = 13}),
                                  FaceLeft(Context.Dog)}),
                          Wait(1),
                          // Far enough to watch the dog's tricks from inside the closer view.
                          WalkTo(Context.Tumo, {29.5f, -4.32f}, Run_Talk, Idle, {.Speed = 4, .NormalSpeed = 4}),
                          Voice(KID_02),
                          MoveCamera({34.2f, 0}, {.Time = 7, .Ease = Ease::InOutSine}),
                      }),
                      LookAt(Context.Tumo, AtTheDogAhead, {.FadeIn = 1, .FadeOut = 1}),
                      Voice(MOM_03),
                      Talk(Context.Dog, DOG_04, Dog::Talk, {.Idle = Dog::Idle_Sit}),
                      ZoomCamera(initialSize * 0.8f, {.Time = 1, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      MoveCamera({36.33f, -1.46f}, {.Time = 1, .Ease = Ease::InOutSine}),
                      trick(MOM_05_1, Dog::Idle_Sit_Lapa_1),
                      trick(MOM_05_2, Dog::Idle_Sit_Lapa_2),
                      trick(MOM_05_3, Dog::Idle_Sit_Lapa_3),
                      trick(MOM_05_4, Dog::Idle_Sit_Lapa_4),
                  }),
            Do([this] { Context.IntroParallax->SetEnabled(false); }),
            FadeOut(),
        });
        _initialCameraSize = initialSize;
    }

    /// Tumo and the dog stand before the horse. The view is covered when this begins.
    Script BesideTheHorse(float gazeFadeIn)
    {
        // Everything is set afresh, from sort order to zoom, as the two callers arrive
        // differently: MeetTheHorse from the close-up on the dog, ThankTumo from the horseshoe
        // game or a resumed checkpoint.
        return {
            SortAt(Context.Dog, DogBehindTumo),
            FaceRight(Context.Dog),
            FaceRight(Context.Tumo),
            Animate(Context.Tumo, Idle, {.Immediate = true}),
            Animate(Context.Dog, Dog::Idle),
            Animate(Context.Horse, Horse::Idle),
            ZoomCamera(_initialCameraSize, {}),
            LookAt(Context.Tumo, AtTheDogAhead, {.FadeIn = gazeFadeIn, .FadeOut = 0.3f}),
            FadeInAt(MeadowView,
                     [this] {
                         Place(Context.Tumo, TumoBesideTheHorse, SmallTumo);
                         Place(Context.Dog, DogBesideTheHorse);
                         // Matters on the second use, which follows the horseshoe game and its
                         // celebration.
                         Context.ParticlePlayer->StopWinParticles();
                     }),
        };
    }

    void MeetTheHorse()
    {
        // This part has no checkpoint of its own, so it belongs to the stretch begun in
        // RunAfterTheDog. The horse ends with her leg up, which leads into the horseshoe game.
        Add({
            BesideTheHorse(1),
            Level("p2_horse_intro",
                  {
                      Together({AnimateOnce(Context.Horse, Horse::Emotion, Horse::Idle), Voice(HORSE_06)}),
                      AnimateOnce(Context.Dog, Dog::Jump, Dog::Idle),
                      Talk(Context.Dog, DOG_07, Dog::Talk),
                      Voice(MOM_08),
                      AnimateOnce(Context.Horse, Horse::Mane, Horse::Idle),
                      Animate(Context.Dog, Dog::Smile),
                      Talk(Context.Tumo, KID_09, Idle_Laugh),
                      Animate(Context.Dog, Dog::Idle),
                      Voice(MOM_10),
                      Talk(Context.Tumo, KID_11, Horse_Style),
                      Animate(Context.Horse, Horse::LegUp),
                      Talk(Context.Tumo, KID_12, Idle_Show_Bottom_Talk),
                      Talk(Context.Horse, HORSE_13, Horse::LegUpTalk),
                  }),
            FadeOut(),
        });
    }

    /// Her horseshoe is mended: from then on it shows on her hoof, also in a story resumed later.
    IGameScenario* Shod()
    {
        // A step rather than a direct call, so the skin changes when the story gets here and not
        // while it is built. Running it again just sets the same skin.
        return Do([this] { Context.Horse->SetSkin("Shod"); });
    }

    void MendTheHorseshoe()
    {
        // Shod is left out here: a story resumed at this checkpoint still has the shoe to mend.
        Add({
            Checkpoint(),
            FadeInAt({90, 0}),
            GameLevel("p3_horse_shoe", Play(Context.CollectHorseShoe, {}, HORSE_14)),
            FadeOut(),
        });
    }

    void ThankTumo()
    {
        Add({
            Checkpoint(),
            Shod(),
            Level("horse_introshoe",
                  {
                      BesideTheHorse(0),
                      Talk(Context.Horse, HORSE_15, Horse::LegUpTalk),
                  }),
            FadeOut(),
        });
    }

    void RideTheHorse()
    {
        // Poses change while the view is still covered by the previous part's fade. LookAway ends
        // the gaze that BesideTheHorse began, and the ride does not wait for the fade-in to end.
        Add({
            Checkpoint(),
            Shod(),
            LookAway(Context.Tumo),
            Animate(Context.Tumo, Horse_Walk, {.Immediate = true}),
            Animate(Context.Horse, Horse::Walk),
            FaceRight(Context.Horse),
            FaceRight(Context.Tumo),
            FadeInAt({0, -20},
                     [this] { Context.CloudsParticle->SetPosition(Context.AvoidObstaclesCloudsPoint->Position()); },
                     {.WaitForEnd = false}),
            GameLevel("p4_horse_ride", Play(Context.AvoidObstaclesOnHorse)),
            FadeOut(),
        });
    }

    void FallAsleep()
    {
        Add({
            Checkpoint("t1_c2_a2_horse_introfinish"),
            Shod(),
            Animate(Context.Horse, Horse::Sleep),
            Animate(Context.Tumo, Idle, {.Immediate = true}),
            FaceLeft(Context.Horse),
            FaceRight(Context.Tumo),
            FadeInAt({115, 0},
                     [this] {
                         Context.CloudsParticle->SetPosition(Context.FinalIntroCloudsPoint->Position());
                         // They face each other on either side of the view's 115: Tumo 4.16 to the
                         // left, the horse 2.23 to the right.
                         Place(Context.Tumo, {110.84f, -3.7f}, SmallTumo);
                         Place(Context.Horse, {117.23f, -3.78f}, 1);
                     }),
            Level("horse_final_intro",
                  {
                      Talk(Context.Tumo, KID_21, Idle_Surprise_Talk, {.Idle = Idle_Surprise}),
                      Voice(MOM_22),
                      Talk(Context.Tumo, KID_23, Wow_Talk, {.Idle = Idle_Wow}),
                      Together({
                          InTurn({Voice(MOM_24), Voice(MOM_25)}),
                          InTurn({AnimateOnce(Context.Tumo, Idle_Sleep_Fall),
                                  AnimateOnce(Context.Tumo, Idle_Sleep_Fall2), Animate(Context.Tumo, Sit)}),
                      }),
                  }),
        });
    }

    float _initialCameraSize = Camera::DefaultSize;
};

REGISTER_TYPE(HorseGameScenario);

} // namespace content::horse
