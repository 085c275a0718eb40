/*
 * Builds the goose episode as one list of steps, chapter by chapter, in the order in which they
 * are played. The characters and the games come from the context, and the chapters share them, so
 * a position, scale or active state set in one chapter lasts into the next until a step changes
 * it. For that reason a chapter that needs a certain cast sets it up in its own fade-in. Most
 * chapters open with a checkpoint and close with a fade to dark, which the next one's fade-in
 * lifts.
 */
#include "content/cast/dog.h"
#include "content/cast/duck.h"
#include "content/cast/goose.h"
#include "content/farm/goose/animal_dancing_game.h"
#include "content/farm/goose/compare_goose_duck_game.h"
#include "content/farm/goose/guess_animal_game.h"
#include "content/farm/goose/lead_geese_game.h"
#include "minigame/story/game_scenario.h"

namespace content::goose {

struct GooseGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Duck), (SkeletonRenderer*, Goose),
            (SkeletonRenderer*, Dog), (goose::CompareGooseDuckGame*, CompareGooseDuckGame),
            (goose::LeadGeeseGame*, LeadGeeseGame), (goose::GuessAnimalGame*, GuessAnimalGame),
            (goose::AnimalDancingGame*, AnimalsDancingGame), (AudioClip*, DancingMusic), (GooseGameAudio, GameAudio))
};

/// Tumo and the dog meet a hissing goose, and the child tells the goose from the duck. Then the goose walks off across
/// the meadow and spreads her wings, and the child leads her flock through the sky. At last all the farm's animals
/// gather in the field: the child finds each one by its name, and then they dance.
class GooseGameScenario : public GameScenario<GooseGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr Vec2 CameraIntro{0, 0};
    // Tumo stops here first, and shrinks back 1.2 to the left, to TumoIntro1_2, when the goose
    // hisses.
    static constexpr Vec2 TumoIntro1{-6.4f, -4};
    static constexpr Vec2 TumoIntro1_2{-7.6f, -4};
    // The dog's three stops: in from outside, 3 closer to the goose, then 2.8 back again when she
    // hisses.
    static constexpr Vec2 DogIntro1_1{-3.6f, -4.3f};
    static constexpr Vec2 DogIntro1_2{-0.6f, -4.3f};
    static constexpr Vec2 DogIntro1_3{-3.4f, -4.3f};
    static constexpr Vec2 GooseMatchBirds{3.2f, -4};
    // Used both beside the duck and in the meadow, so that the goose keeps her size from one
    // chapter to the next.
    static constexpr float GooseScale = 1.15f;
    // Tumo and the goose start the meadow walk from these two points, and AcrossTheMeadow is added
    // to each: Tumo goes from x = -6.5 to 6.5, and the goose from -2.5 to 10.5 with a stop at 4,
    // halfway.
    static constexpr Vec2 TumoIntro2{-6.5f, -4};
    static constexpr Vec2 GooseIntro2{-2.5f, -3.9f};
    /// The second view follows the goose this far across the meadow.
    static constexpr Vec2 AcrossTheMeadow{13, 0};
    /// Where Tumo looks while the story talks to the child.
    static constexpr Vec2 AtTheChild{-5.1f, 1.31f};
    // The sky and the field are places of their own in the same scene, far enough from the first
    // view that changing chapters means moving the camera: 29.5 up for the sky, 60 to the right
    // for the field.
    static constexpr Vec2 CameraSky{0, 29.5f};
    static constexpr Vec2 CameraFields{60, -5.2f};

    // Nothing plays here; the calls only queue steps. Whatever must happen during play, such as
    // moving the camera or hiding a character, therefore sits in a Do or in a fade-in's callback.
    // The prefix has to be set before the first level is added, and DanceInTheField clears it
    // again, so a chapter that needs the prefix must be queued before that one.
    void Initialize() override
    {
        Defaults.LevelPrefix = "t1_c4_a4_";
        MeetTheGoose();
        CompareTheBirds();
        FollowTheGoose();
        LeadTheFlock();
        GuessTheAnimals();
        DanceInTheField();
    }

    void MeetTheGoose()
    {
        SkeletonRenderer* dog = Context.Dog;
        // Steps follow one another except inside Together, where the hiss, the dog's retreat and
        // Tumo's fright go on at once, and the mother speaks when the group is done. The dog barks
        // at 1.7 times its usual speed; the step right after the bark sets the time scale back to
        // 1, or its later animations would run fast too.
        Add(Level(
            "p2_goose_intro_1",
            {
                LookAt(Context.Tumo, AtTheChild),
                Do([this] { PlaceCamera(CameraIntro); }),
                Wait(1),
                Talk(Context.Goose, GOOSE_01, AnimationGoose::Talk),
                Together({
                    WalkTo(Context.Tumo, TumoIntro1, Walk, {}, {.Speed = 3, .NormalSpeed = 3}),
                    // The dog comes from beyond every window, a little faster, so as to arrive when it did.
                    WalkTo(dog, DogIntro1_1, AnimationDog::Walk, NameOf(AnimationDog::Idle),
                           {.Speed = 4, .NormalSpeed = 3}),
                }),
                Talk(Context.Tumo, KID_02, Idle_Talk),
                WalkTo(dog, DogIntro1_2, AnimationDog::Walk, NameOf(AnimationDog::Idle),
                       {.Speed = 3, .NormalSpeed = 3}),
                AnimateOnce(dog, AnimationDog::Idle_Petted),
                Together({
                    Talk(Context.Goose, GOOSE_03, AnimationGoose::Hisses),
                    WalkTo(dog, DogIntro1_3, AnimationDog::BackUp, NameOf(AnimationDog::Scared),
                           {.Speed = 3, .NormalSpeed = 3}),
                    WalkTo(Context.Tumo, TumoIntro1_2, Scare, NameOf(Idle_Surprise), {.Speed = 2, .NormalSpeed = 3}),
                }),
                Voice(MOTHER_04),
                Animate(Context.Tumo, Idle),
                Wait(1),
                Voice(MOTHER_05),
                Do([dog] { dog->SetTimeScale(1.7f); }),
                Talk(dog, DOG_06, AnimationDog::Barking),
                Do([dog] { dog->SetTimeScale(1); }),
                Voice(MOTHER_07),
                Talk(Context.Tumo, KID_07, Shakes),
                Voice(MOTHER_08),
                Talk(Context.Tumo, KID_08, Shakes),
                Wait(1),
                Talk(Context.Tumo, KID_09, Idle_Talk),
                Voice(MOTHER_10),
                FadeOut(),
            }));
    }

    void CompareTheBirds()
    {
        Add({
            Checkpoint(),
            FadeInAt(CameraIntro,
                     [this] {
                         // Tumo and the dog make room for the two birds. The duck is shown for
                         // this game only.
                         Context.Tumo->GetNode()->SetActive(false);
                         Context.Dog->GetNode()->SetActive(false);
                         Context.Duck->GetNode()->SetActive(true);
                         Place(Context.Goose, GooseMatchBirds, GooseScale);
                     }),
            GameLevel("p3_goose_compare", Play(Context.CompareGooseDuckGame)),
            FadeOut(),
            Do([this] {
                // Comes after the fade-out, so the change of cast is not seen. The dog stays
                // hidden, as the meadow does without it.
                Context.Duck->GetNode()->SetActive(false);
                Context.Tumo->GetNode()->SetActive(true);
            }),
        });
    }

    void FollowTheGoose()
    {
        SkeletonRenderer* goose = Context.Goose;
        // The camera, Tumo and the goose cross the meadow side by side in one Together. The
        // goose's part is an InTurn inside it, so that her two walks and the meal between them
        // keep their order. Tumo speaks again once the slowest of the three has finished.
        Add({
            Checkpoint(),
            LookAt(Context.Tumo, AtTheChild),
            FaceRight(Context.Tumo),
            FaceLeft(goose),
            FadeInAt(CameraIntro,
                     [this, goose] {
                         // Already hidden by the comparing game, but set again so that this
                         // chapter does not depend on that one having run.
                         Context.Dog->GetNode()->SetActive(false);
                         Place(Context.Tumo, TumoIntro2);
                         Place(goose, GooseIntro2, GooseScale);
                     }),
            Level("p4_goose_intro_2",
                  {
                      Voice(MOTHER_23),
                      Talk(Context.Tumo, KID_24, Idle_Talk),
                      Voice(MOTHER_25),
                      Together({
                          MoveCamera(CameraIntro + AcrossTheMeadow, {.Time = 5}),
                          WalkTo(Context.Tumo, TumoIntro2 + AcrossTheMeadow, Walk, {}, {.Speed = 2, .NormalSpeed = 3}),
                          InTurn({
                              FaceRight(goose),
                              WalkTo(goose, GooseIntro2 + AcrossTheMeadow / 2.0f, AnimationGoose::Walk,
                                     NameOf(AnimationGoose::Idle), {.Speed = 3, .NormalSpeed = 2}),
                              AnimateOnce(goose, AnimationGoose::Eat),
                              WalkTo(goose, GooseIntro2 + AcrossTheMeadow, AnimationGoose::Walk,
                                     NameOf(AnimationGoose::Idle), {.Speed = 3, .NormalSpeed = 2}),
                              FaceLeft(goose),
                          }),
                      }),
                      Talk(Context.Tumo, KID_26, Idle_Talk),
                      Voice(MOTHER_27),
                      AnimateOnce(goose, AnimationGoose::RaisesWings),
                      Animate(goose, AnimationGoose::Idle),
                      Ambience(EnvironmentSoundType::Sky, 2),
                      FadeOut(),
                  }),
        });
    }

    void LeadTheFlock()
    {
        // The sound of the sky was started at the end of the meadow chapter, before its fade-out.
        // The lawn's returns here in the same way, ahead of the field.
        Add({
            Checkpoint(),
            LookAt(Context.Tumo, AtTheChild),
            FadeInAt(CameraSky),
            GameLevel("p5_goose_lead", Play(Context.LeadGeeseGame, {}, MOTHER_28)),
            Ambience(EnvironmentSoundType::Lawn, 2),
            FadeOut(),
        });
    }

    void GuessTheAnimals()
    {
        // There is no fade-out at the end: the dance takes place in the same field under the same
        // camera, so the picture simply stays.
        Add({
            Checkpoint(),
            FadeInAt(CameraFields),
            GameLevel("p6_goose_guess", Play(Context.GuessAnimalGame)),
        });
    }

    void DanceInTheField()
    {
        // The dance's level has an id of its own, without the episode's prefix.
        Defaults.LevelPrefix.clear();
        // The camera is placed outright, without a fade. Coming from the guessing game it is there
        // already; starting at this checkpoint, it still needs the step. The music then has two
        // seconds to itself before the game begins.
        Add({
            Checkpoint("gameplay_goose_animalconcert"),
            Do([this] { PlaceCamera(CameraFields); }),
            Music(Context.DancingMusic),
            Wait(2),
            GameLevel("gameplay_goose_animalconcert", Play(Context.AnimalsDancingGame, {}, MOTHER_57)),
            Wait(1),
        });
    }
};

REGISTER_TYPE(GooseGameScenario);

} // namespace content::goose
