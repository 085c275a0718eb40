/*
 * Builds the giraffe episode as one long list of story steps. Initialize calls one method per
 * scene, and each appends its steps with Add, so the order of those calls is the order of the
 * story. The scenes lie side by side along the x axis of one world, from about 0 to 268, and a
 * scene change is a fade with the camera and the actors put in their new places. Lambdas in the
 * steps run when the story gets there, while plain arguments such as positions and camera sizes
 * are worked out as the list is built. Three of the scenes hand control to a mini-game through
 * Play.
 */
#include "content/cast/giraffe.h"
#include "content/savanna/giraffe/age_selection.h"
#include "content/savanna/giraffe/feeding_game.h"
#include "content/savanna/giraffe/flowers_selection.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::giraffe {

using namespace engine;
using namespace scenario;
using namespace minigame;

// Names the scene objects that the steps reach through Context. PickByAge gives GiraffeKid the
// older one's scale and GiraffeKid2 the baby's, so swapping these two entries would swap their
// ages on screen.
struct GiraffeGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Giraffe), (SkeletonRenderer*, GiraffeKid),
            (SkeletonRenderer*, GiraffeKid2), (Node*, Basket), (toolkit::TrackingCameraParallax*, ParallaxPart1),
            (toolkit::TrackingCameraParallax*, ParallaxPart3), (Node*, Part1), (giraffe::GiraffeFeeding*, FeedingGame),
            (giraffe::GiraffeAgeSelection*, AgeSelection), (giraffe::GiraffeFlowersSelection*, FlowersSelection),
            (GiraffeGameAudio, GameAudio))
};

/// Tumo meets a giraffe eating from the top of a tree, catches the leaves she drops in his basket, walks with her to
/// her two young ones, and the child picks the giraffes by their age and flowers by their colour.
class GiraffeGameScenario : public GameScenario<GiraffeGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Look_Top, AnimationTumo::Idle_Look_Top_Talk,
        AnimationTumo::Idle_Talk, AnimationTumo::Idle_Basket, AnimationTumo::Idle_Basket_Top, AnimationTumo::Walk,
        AnimationTumo::Walk_Basket;
    using Giraffe = AnimationGirrafe;
    using Young = AnimationGirrafeKid;

    // Tumo's size in the leaf and flower scenes; MeetTheYoungOnes uses 0.6 instead.
    static constexpr float TumoScale = 0.85f;
    /// Where the camera closes in on the mother and her young ones, low enough for the little one's feet.
    static constexpr Vec2 FamilyCloseUp{134.2f, -3.9f};

    void Initialize() override
    {
        Defaults.LevelPrefix = "t3_c10_a2_";
        // Has to be read before the scenes are added: MeetTheYoungOnes and PickByAge pass sizes
        // based on it by value while the list is built, and would pass 0 otherwise.
        _cameraSize = Context.MainCamera->Size();
        MeetTheGiraffe();
        CatchTheLeaves();
        MeetTheYoungOnes();
        PickByAge();
        WalkToTheFlowers();
        PickTheFlowers();
    }

    // Tumo talks to the giraffe while she eats. When the camera goes up to her head, his lines
    // GF_KID_5 and GF_KID_7 are plain Voice steps with no talking animation; he is animated again
    // for GF_KID_9, after the camera has come down. That upward move does not hold the story: it
    // takes 2 seconds, and the next line starts after the Wait of 1.
    void MeetTheGiraffe()
    {
        const WalkOptions pace{.Speed = 3, .NormalSpeed = 3};
        // Sends Tumo back to looking up between his first lines. The last line of the scene names
        // the plain Idle instead, as the camera is down again.
        const TalkOptions lookingUp{.Idle = NameOf(Idle_Look_Top)};
        Add({
            Checkpoint("t3_c10_a2_p1_Giraffe_intro_1", true),
            Level("p1_Giraffe_intro_1",
                  {
                      Do([this] {
                          Context.ParallaxPart1->SetEnabled(true);
                          Context.ParallaxPart1->Initialize();
                      }),
                      Animate(Context.Giraffe, Giraffe::Tearing_Tree),
                      Together({
                          WalkTo(Context.Tumo, {-6.38f, -3.91f}, Walk, NameOf(Idle), pace),
                          MoveCamera({-1.57f, 0.54f}, {.Time = 3, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      }),
                      Talk(Context.Tumo, GF_KID_1, Idle_Look_Top_Talk, lookingUp),
                      Voice(GF_MOM_2),
                      Talk(Context.Tumo, GF_KID_3, Idle_Look_Top_Talk, lookingUp),
                      Voice(GF_MOM_4),
                      MoveCamera({-1.57f, UpAtTheHead}, {.Time = 2, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      Wait(1),
                      Voice(GF_KID_5),
                      Voice(GF_MOM_6),
                      Voice(GF_KID_7),
                      Voice(GF_MOM_8),
                      MoveCamera({-1.57f, -0.55f}, {.Time = 2, .Ease = Ease::InOutSine}),
                      Talk(Context.Tumo, GF_KID_9, Idle_Talk, {.Idle = NameOf(Idle)}),
                  }),
            FadeOut(),
            Do([this] {
                // Placed after the FadeOut step, so that the layers are switched off and put back
                // out of the child's sight.
                Context.ParallaxPart1->SetEnabled(false);
                Context.ParallaxPart1->ResetParallax();
            }),
        });
    }

    // The feeding game comes first, then Tumo carries the basket to the giraffe. Both walks sit in
    // one Together, and she starts to eat only after it. They stop on either side of the camera's
    // final x of 50.57, he at 48.66 and she at 54.97.
    void CatchTheLeaves()
    {
        const auto setUp = [this] {
            PlaceCamera({40, 0.5f});
            Place(Context.Tumo, {34, -4.17f}, TumoScale);
            // Beyond every window of the game: she steps up to Tumo as he brings her the basket.
            Place(Context.Giraffe, {57.4f, -4.34f}, 1);
        };
        Add({
            Checkpoint(),
            Animate(Context.Giraffe, Giraffe::Idle),
            Animate(Context.Tumo, Idle_Basket),
            FadeIn(setUp),
            Wait(1),
            GameLevel("p2_Giraffe_catch", {Voice(GF_MOM_12)},
                      Play(Context.FeedingGame, {Context.Tumo, Context.Basket}, GF_MOM_12_1)),
            MoveCamera({50.57f, 0.5f}, {.Time = 3, .Ease = Ease::InOutSine, .WaitForEnd = false}),
            Together({
                WalkTo(Context.Tumo, {48.66f, -4.17f}, Walk_Basket, NameOf(Idle_Basket_Top),
                       {.Speed = 3, .NormalSpeed = 3}),
                WalkTo(Context.Giraffe, {54.97f, -4.34f}, Giraffe::Walk, NameOf(Giraffe::Idle),
                       {.Speed = 3, .NormalSpeed = 2}),
            }),
            Animate(Context.Giraffe, Giraffe::Tilts_Neck_Eat),
            Wait(3),
            FadeOut(),
        });
    }

    // The family meets while the camera travels. Tumo covers 13.56 units and the mother 16.42 at
    // the same Speed, so she comes to her place after him. She is turned to the right first
    // because both of her walks here go towards larger x.
    void MeetTheYoungOnes()
    {
        const auto setUp = [this] {
            PlaceCamera({115.1f, -2.5f});
            // Runs after PlaceCamera, so the camera already stands at the start of this scene when
            // the parallax is initialised.
            Context.ParallaxPart3->Initialize();
            Context.ParallaxPart3->SetEnabled(true);
            // The leaves are delivered, so from here on Tumo uses the animations without the
            // basket. None of the later scenes switches it on again.
            Context.Basket->SetActive(false);
            Place(Context.Giraffe, {111.3f, -7.23f}, 0.8f);
            Place(Context.Tumo, {117.8f, -4.16f}, 0.6f);
        };
        const WalkOptions giraffePace{.Speed = 3, .NormalSpeed = 2};
        Add({
            Checkpoint(),
            Animate(Context.Tumo, Idle),
            Animate(Context.Giraffe, Giraffe::Idle),
            FaceRight(Context.Giraffe),
            FadeIn(setUp),
            Level("p3_Giraffe_intro_2",
                  {
                      Together({
                          MoveCamera({133.69f, -2.5f}, {.Time = 7, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                          Voice(GF_MOM_14),
                          WalkTo(Context.Tumo, {131.36f, -4.16f}, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                          WalkTo(Context.Giraffe, {127.72f, -7.23f}, Giraffe::Walk, NameOf(Giraffe::Idle), giraffePace),
                      }),
                      Voice(GF_MOM_15),
                      Talk(Context.Tumo, GF_KID_16, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Together({
                          WalkTo(Context.Giraffe, {134.13f, -6.87f}, Giraffe::Walk, NameOf(Giraffe::Idle), giraffePace),
                          WalkTo(Context.GiraffeKid2, {135.8f, -7.64f}, Young::Walk, NameOf(Young::Mom_Love),
                                 giraffePace),
                          WalkTo(Context.GiraffeKid, {137.39f, -6.89f}, Young::Walk, NameOf(Young::Mom_Love),
                                 giraffePace),
                      }),
                      // The close-up comes down with the camera, so that the little one's legs stay in view.
                      Together({
                          Voice(GF_MOM_19),
                          ZoomCamera(0.8f * _cameraSize, {.Time = SecondsOf({GF_MOM_19})}),
                          MoveCamera(FamilyCloseUp, {.Time = SecondsOf({GF_MOM_19}), .Ease = Ease::InOutSine}),
                      }),
                  }),
            FadeOut(),
            Do([this] {
                // Ends the parallax of this scene in the same way as MeetTheGiraffe does, once the
                // picture has faded out.
                Context.ParallaxPart3->SetEnabled(false);
                Context.ParallaxPart3->ResetParallax();
            }),
        });
    }

    // Undoes the close-up of the last scene with a zoom of zero seconds before the fade in, then
    // runs the age game. Afterwards the mother walks in from the right, which is why she is turned
    // left, and the young ones slide from 178.42 to 176.32 and from 186.55 to 187.52 to leave her
    // room at 183.13.
    void PickByAge()
    {
        constexpr float comingSeconds = 1.5f;
        // Counted from the start of the group, so the particles come one second after the 1.5
        // seconds of walking and sliding are over.
        constexpr float particlesAfter = 2.5f;
        const auto setUp = [this] {
            PlaceCamera({181.8f, 0});
            Context.Part1->SetActive(false);
            Place(Context.GiraffeKid, {178.42f, -4}, OlderYoungScale);
            Place(Context.GiraffeKid2, {186.55f, -4}, BabyScale);
            // Beyond every window of the game, until she comes to her young.
            Place(Context.Giraffe, {199, -4.4f}, 1);
            // When the story runs straight through, the young ones arrive here in Mom_Love from
            // their last walk. The set-up puts all three into an idle loop, ahead of the Animate
            // steps that follow the fade.
            for (SkeletonRenderer* giraffe : {Context.Giraffe, Context.GiraffeKid, Context.GiraffeKid2})
                LoopAnimation(giraffe, Giraffe::Idle);
        };
        Add({
            Checkpoint(),
            ZoomCamera(_cameraSize, {.Time = 0}),
            FaceLeft(Context.Giraffe),
            FadeIn(setUp),
            Animate(Context.Giraffe, Giraffe::Idle),
            Animate(Context.GiraffeKid, Young::Idle),
            Animate(Context.GiraffeKid2, Young::Idle),
            GameLevel("p4_Giraffe_agespots", Play(Context.AgeSelection)),
            Together({
                WalkTo(Context.Giraffe, {183.13f, -4.4f}, Giraffe::Walk, NameOf(Giraffe::Idle),
                       {.Time = comingSeconds, .WaitForEnd = false}),
                Move(Context.GiraffeKid, {176.32f, -3.5f},
                     {.Time = comingSeconds, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                Move(Context.GiraffeKid2, {187.52f, -3.5f},
                     {.Time = comingSeconds, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                Voice(GF_MOM_24),
                Do([this] {
                    // The Do step only starts the delay and does not hold the group, and Unscaled
                    // keeps the wait free of the game's time scale.
                    Delay(this, particlesAfter, [this] {
                        Context.ParticlePlayer->PlayWinParticles(Context.MainCamera);
                    }).Unscaled();
                }),
            }),
            Wait(2),
            FadeOut(),
        });
    }

    // Tumo walks on alone. The camera starts moving without holding the story, so he sets off with
    // it, and the mother speaks when his walk has ended. He begins 5.1 units left of the camera
    // and ends 2.89 left of it.
    void WalkToTheFlowers()
    {
        const auto setUp = [this] {
            PlaceCamera({220, 0});
            Context.Part1->SetActive(false);
            // The scale is given again because MeetTheYoungOnes left him at 0.6.
            Place(Context.Tumo, {214.9f, -4.26f}, TumoScale);
        };
        Add({
            Checkpoint("gameplay_giraffe_flowers"),
            FadeIn(setUp),
            Level("p5_Giraffe_intro_3",
                  {
                      MoveCamera({235.17f, 0}, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      WalkTo(Context.Tumo, {232.28f, -4.26f}, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                      Voice(GF_MOM_25),
                  }),
            FadeOut(),
        });
    }

    // Opens without a checkpoint; the nearest one, with the same name as the level events, stands
    // before Tumo's walk. The level events and the timer are written out as steps around Play,
    // where the two earlier games use GameLevel. The completed event is handed the level timer, so
    // it has to come before the step that stops and resets it.
    void PickTheFlowers()
    {
        Add({
            FadeIn([this] {
                // Part1 is switched off here too, as in the two scenes before, so the flower game
                // does not depend on their set-up for it.
                Context.Part1->SetActive(false);
                PlaceCamera({268, 0});
            }),
            SendLevelStartedEventAsScenario("gameplay_giraffe_flowers"),
            StartNewTimerPeriodAsScenario(),
            Play(Context.FlowersSelection),
            SendLevelCompletedEventAsScenario("gameplay_giraffe_flowers", &LevelTimer()),
            StopAndResetTimerAsScenario(),
        });
    }

    /// Where the camera looks the giraffe in the eye.
    static constexpr float UpAtTheHead = 4.2f;
    /// The young ones differ in size, as in age.
    static constexpr float OlderYoungScale = 1.3f;
    // With 1.3 for the older one, the scales differ by a factor of about one and a half.
    static constexpr float BabyScale = 0.85f;

    // The camera's size before any zoom. The close-up uses 0.8 of it, so a size of 5 would become
    // 4, and PickByAge returns to the full value.
    float _cameraSize = 0;
};

REGISTER_TYPE(GiraffeGameScenario);

} // namespace content::giraffe
