/*
 * Builds the episode's script in playing order: Initialize sets the defaults and calls five
 * methods, which add their steps one after another. The methods describe the steps; the lambdas
 * among them run when the story reaches them. The stages share the figures, the camera and one
 * Clouds node, and lie side by side along x, from about 0 at the doghouse to 133.85 at the lake.
 * Three parallax objects serve the doghouse, the fetch and the lake, each switched on by its own
 * stage.
 */
#include "content/cast/cat.h"
#include "content/farm/dog/find_dog.h"
#include "content/farm/dog/find_stick.h"
#include "content/farm/dog/select_dog_by_size.h"
#include "content/farm/dog/select_reflection.h"
#include "minigame/story/game_scenario.h"
#include "toolkit/parallax/parallax.h"

namespace content::dog {

struct DogGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Cat), (SkeletonRenderer*, Dog),
            (SkeletonRenderer*, DogBig), (SkeletonRenderer*, DogSmall), (Node*, Clouds), (Node*, DogSearchCloudsPoint),
            (Node*, DogSelectionCloudPoint), (Node*, StickSearchCloudsPoint), (Node*, ReflectionSelectionCloudsPoint),
            (toolkit::TrackingCameraParallax*, TrackCameraPart1), (toolkit::TrackingCameraParallax*, TrackCameraPart2),
            (toolkit::TrackingCameraParallax*, TrackCameraPart3), (Node*, Doghouse), (dog::FindDog*, FindDog),
            (dog::SelectDogBySize*, SelectDogBySize), (dog::FindStick*, FindStick),
            (dog::SelectReflection*, SelectReflection), (DogGameAudio, GameAudio))
};

/// Tumo and the cat find a dog in its house, meet its big and its small friend, play fetch, and go to the lake.
class DogGameScenario : public GameScenario<DogGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    // Used by two stages: ComeToTheDoghouse turns Tumo's look here, and PlayFetch sets it again
    // after its checkpoint, for a story resumed there.
    static constexpr Vec2 AtTheDog{-5.1f, -1};
    static constexpr int BeforeTheDoghouse = 15;

    void Initialize() override
    {
        // Set before any level is added. With it "p2_dog_intro" reads "t1_c1_a2_p2_dog_intro", the
        // name the first checkpoint spells out in full.
        Defaults.LevelPrefix = "t1_c1_a2_";
        Defaults.WalkSpeed = Defaults.NormalWalkSpeed = 3;
        ComeToTheDoghouse();
        MeetTheDog();
        MeetItsFriends();
        PlayFetch();
        GoToTheLake();
    }

    void ComeToTheDoghouse()
    {
        // The camera move outlasts MOM_01 by 4 seconds. If the line takes 6, the move takes 10: 6
        // under the voice and 4 under the walks, where Wait(4) keeps the group from ending before
        // the camera arrives.
        Add({
            Checkpoint("t1_c1_a2_p2_dog_intro", true),
            Level("p1_dog_preview",
                  {
                      Animate(Context.Tumo, Idle),
                      Do([this] {
                          // The camera starts 11 units to the right of where the drift ends, and
                          // is placed before the parallax is switched on, as in the later set-ups.
                          PlaceCamera({11, 0});
                          PlaceClouds(Context.DogSearchCloudsPoint);
                          Context.TrackCameraPart1->SetEnabled(true);
                      }),
                      // The view drifts towards the doghouse while the mother speaks, and comes to it as Tumo and
                      // the cat get there: the doghouse never waits beside the view.
                      Together({
                          Voice(MOM_01),
                          MoveCamera({0, 0},
                                     {.Time = SecondsOf({MOM_01}) + 4, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                      }),
                      Together({
                          WalkTo(Context.Tumo, {2.72f, -4.41f}, Walk),
                          WalkTo(Context.Cat, {5.94f, -3.94f}, AnimationCat::Walk),
                          Wait(4),
                      }),
                  }),
            LookAt(Context.Tumo, AtTheDog),
            GameLevel("p2_dog_intro",
                      InTurn({
                          Task(MOM_02),
                          Voice(KNOCK, {.Source = Context.CustomSoundSource(), .WaitForEnd = false}),
                          Play(Context.FindDog, {Context.GetMiniGameData(), Context.Doghouse, Voice(MOM_02)}),
                      })),
        });
    }

    void MeetTheDog()
    {
        // Worked out while the script is built, from where the dog stands then: 2 units to its
        // left, so a dog at x = -4 would first walk to x = -6.
        const Vec2 outsideTheDoor = Vec2(Context.Dog->GetNode()->Position()) - Vec2(2, 0);
        // The dog walks out of the door, is then sorted at BeforeTheDoghouse, and only after that
        // crosses in front of the house. Until then it keeps the order it has in the scene.
        Add({
            Level("p2_dog_intro_epilog",
                  {
                      Voice(DOG_03, {.WaitForEnd = false}),
                      Wait(1),
                      WalkTo(Context.Dog, outsideTheDoor, AnimationDog::Walk),
                      FaceRight(Context.Dog),
                      SortAt(Context.Dog, BeforeTheDoghouse),
                      WalkTo(Context.Dog, {-7.46f, -3.88f}, AnimationDog::Walk),
                      FaceRight(Context.Dog),
                      WalkTo(Context.Dog, {-3.71f, -4.6f}, AnimationDog::Walk_Budka),
                      WalkTo(Context.Dog, {-0.22f, -4.33f}, AnimationDog::Walk),
                      Voice(MOM_04),
                      Talk(Context.Tumo, TUMO_01, Idle_Talk),
                      Voice(MOM_16),
                  }),
            FadeOut([this] { Context.TrackCameraPart1->SetEnabled(false); }),
        });
    }

    void MeetItsFriends()
    {
        using enum AnimationDogBig;
        using enum AnimationDogSmall;
        constexpr WalkOptions away{.Speed = 8, .NormalSpeed = 8};
        constexpr WalkOptions back{.Speed = 10, .NormalSpeed = 10};

        // The romp changes the order of the dogs. Before it they stand, from the left, DogBig at
        // 45.1, Dog at 53.28 and DogSmall at 59.28; after it, DogSmall at 44.76, DogBig at 51.13
        // and Dog at 58.45. PlayFetch repeats the last places of DogBig and DogSmall, so change
        // them in both.
        const Script romp{
            Together({
                WalkTo(Context.Dog, {38.13f, -4.35f}, AnimationDog::Run, AnimationDog::Idle, away),
                WalkTo(Context.DogBig, {38.13f, -4.35f}, DOG_L_run, DOG_L_Idle, away),
                FaceRight(Context.DogSmall),
                WalkTo(Context.DogSmall, {64.23f, -4.13f}, DOG_small_run, DOG_small_idle, away),
            }),
            Together({
                FaceRight(Context.Dog),
                WalkTo(Context.Dog, {58.45f, -4.35f}, AnimationDog::Run, AnimationDog::Idle, back),
                FaceRight(Context.DogBig),
                WalkTo(Context.DogBig, {51.13f, -4.35f}, DOG_L_run, DOG_L_Idle, back),
                FaceLeft(Context.DogSmall),
                WalkTo(Context.DogSmall, {44.76f, -4.13f}, DOG_small_run, DOG_small_idle, back),
            }),
            FaceLeft(Context.DogBig),
            FaceLeft(Context.Dog),
        };
        // Only Dog is placed: the big and the small dog walk in from where the scene has them.
        const auto setUp = [this] {
            PlaceClouds(Context.DogSelectionCloudPoint);
            Place(Context.Dog, {53.28f, -4.31f}, 0.86f);
        };
        Add(View(
            {51.9f, 0}, {FaceLeft(Context.Dog)}, setUp,
            {
                Level("p3_dog_size_preview",
                      {
                          Together({WalkTo(Context.DogSmall, {59.28f, -4.13f}, DOG_small_walk, DOG_small_idle),
                                    Voice(MOM_17)}),
                          // He waits beyond every window, and comes in a little quicker, in the same time.
                          Together({WalkTo(Context.DogBig, {45.1f, -4.35f}, DOG_L_walk, DOG_L_Idle, {.Time = 2.5f}),
                                    Voice(MOM_18)}),
                          FaceLeft(Context.DogBig),
                          Voice(MOM_19),
                          romp,
                      }),
                GameLevel("p3_dog_size", Play(Context.SelectDogBySize)),
            }));
    }

    void PlayFetch()
    {
        const auto setUp = [this] {
            // The fade-out in MeetTheDog has done this already, but a story resumed at this
            // checkpoint has not passed through it.
            Context.TrackCameraPart1->SetEnabled(false);
            PlaceClouds(Context.StickSearchCloudsPoint);
            PlaceCamera({82.52f, 0});
            Context.TrackCameraPart2->SetEnabled(true);
            // Where the romp left the other dogs, also in a story resumed here.
            Place(Context.DogBig, {51.13f, -4.35f});
            Place(Context.DogSmall, {44.76f, -4.13f});
        };
        // The braces after FindStick fill FindStickGameData in the order of its fields, Tumo and
        // then Dog. Both are SkeletonRenderer pointers, so a swap would compile unnoticed. The
        // fade-in is not waited for, so the game starts under it.
        Add({
            Checkpoint(),
            LookAt(Context.Tumo, AtTheDog),
            FaceRight(Context.Tumo),
            FadeIn(setUp, {.WaitForEnd = false}),
            GameLevel("p4_dog_stick", Play(Context.FindStick, {Context.Tumo, Context.Dog})),
            FadeOut([this] { Context.TrackCameraPart2->SetEnabled(false); }),
        });
    }

    void GoToTheLake()
    {
        const auto setUp = [this] {
            // Replaces the 0.7 that FindStick has given the dog, so that the three figures share
            // one scale.
            constexpr float fromAfar = 0.6f;
            PlaceClouds(Context.ReflectionSelectionCloudsPoint);
            PlaceCamera({133.85f, -2.75f});
            Context.TrackCameraPart3->SetEnabled(true);
            Place(Context.Tumo, {131.26f, -4.57f}, fromAfar);
            Place(Context.Dog, {126.24f, -5.07f}, fromAfar);
            Place(Context.Cat, {135.31f, -4.61f}, fromAfar);
        };
        // The look is undone before the checkpoint, since a story resumed there has not run the
        // LookAt of PlayFetch. The figures are turned before the fade-in begins.
        Add({
            LookAway(Context.Tumo),
            Checkpoint(),
            FaceRight(Context.Tumo),
            FaceRight(Context.Cat),
            FaceRight(Context.Dog),
            FadeIn(setUp, {.WaitForEnd = false}),
            GameLevel("p5_dog_lake", Play(Context.SelectReflection)),
        });
    }

    // Four stages move the same Clouds node, so it leaves one stage as it comes to the next.
    void PlaceClouds(const Node* anchor) const { Place(Context.Clouds, anchor->Position()); }
};

REGISTER_TYPE(DogGameScenario);

} // namespace content::dog
