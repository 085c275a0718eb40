/*
 * Builds the episode as one row of steps: Initialize calls five methods in story order, and each
 * adds a checkpoint, its scene and its level or game. The lambdas inside the steps do their work
 * later, when the story gets to them. Since play can begin at a checkpoint, scenes set places,
 * clothes and sounds anew. Sounds carry over from one scene to the next, so switching them on and
 * off has to match between neighbouring methods.
 */
#include "content/cast/car.h"
#include "content/weather/snow/car_in_snow_labyrinth.h"
#include "content/weather/snow/clean_snow.h"
#include "content/weather/snow/select_pictures_on_window.h"
#include "engine/tween/tweens.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skeleton_extensions.h"
#include "scenario/companion/skins.h"

namespace content::snow {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The scene objects, sounds and games the scenario directs, as pairs of type and name. Three
// fields are named like their classes, so those types are written with snow:: to be found past the
// field.
struct SnowGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Car), (Node*, SnowOnCar),
            (AudioSource*, WindAudioSource), (float, WindSoundVolume), (AudioSource*, InCarAudioSource),
            (float, InCarSoundVolume), (TumoSkinSetter*, TumoClothesSwitcher), (snow::CleanSnow*, CleanSnow),
            (snow::SelectPicturesOnWindow*, SelectPicturesOnWindow), (snow::CarInSnowLabyrinth*, CarInSnowLabyrinth),
            (SnowGameAudio, GameAudio))
};

/// Tumo goes out into the snow and finds the car under it. The child rubs the car clean, finds the pictures on its
/// window as they ride, and drives it home along the snowy roads.
class SnowGameScenario : public GameScenario<SnowGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Car = AnimationCar;

    // The camera's place outdoors: the pan of the first level ends here, and the next two scenes
    // fade in at it.
    static constexpr Vec2 Outdoors{-13.47f, 0};
    // Tumo's first walk ends here, so placing him here again in the next scene makes no jump when
    // the story is played straight on.
    static constexpr Vec2 TumoOutdoors{-7.5f, -1.78f};

    void Initialize() override
    {
        // Must come before the other calls, as DriveHome joins the prefix to a name while the
        // steps are being built; the result there is t2_c17_a1_Snow_played.
        Defaults.LevelPrefix = "t2_c17_a1_";
        WalkIntoTheSnow();
        FindTheCar();
        DriveOff();
        LookAtTheWindow();
        DriveHome();
    }

    /// A line of Tumo's: his talk animation while the clip plays, then the idle one.
    minigame::Step Say(AudioNames line, AnimationTumo talk, AnimationTumo idle)
    {
        return Talk(Context.Tumo, line, talk, {.Idle = NameOf(idle)});
    }

    /// The car plays the animation to its end and then drives on the spot.
    static minigame::Step CarAnimation(SkeletonRenderer* car, Car animation)
    {
        // Looping is off because the step waits for the animation's end, which a looped one would
        // not reach.
        return Animate(car, animation, {.Loop = false, .WaitForEnd = true, .Then = NameOf(Car::Drive)});
    }

    void WindOn() const { FadeSoundIn(Context.WindAudioSource, Context.WindSoundVolume); }
    void WindOff() const { FadeSoundOut(Context.WindAudioSource); }
    void InCarOn() const { FadeSoundIn(Context.InCarAudioSource, Context.InCarSoundVolume); }

    // Called twice when the ride is played through, from DriveOff and from LookAtTheWindow,
    // because the second scene may also be entered on its own.
    void InSweater() const
    {
        Context.TumoClothesSwitcher->RemoveSkin(TumoSkinType::Winter);
        Context.TumoClothesSwitcher->AppendSkin(TumoSkinType::Sweater);
    }

    // The car's shadow is hidden here and comes back in DriveOff. The closing fade leaves the wind
    // blowing for the next scene.
    void WalkIntoTheSnow()
    {
        Add({
            Checkpoint("t2_c17_a1_p1_Snow_intro_1", true),
            Level("p1_Snow_intro_1",
                  {
                      Do([this] {
                          SpineExtensions::SetShadowVisibility(Context.Car, false);
                          WindOn();
                      }),
                      Together({
                          MoveCamera(Outdoors, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                          WalkTo(Context.Tumo, TumoOutdoors, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                      }),
                      Say(SNOW_KID_1, Idle_Hand_Snow_Talk, Idle_Hand_Snow),
                      // The mother speaks while Tumo looks at the snow in his paw.
                      Say(SNOW_MOM_2, Idle_Hand_Snow, Idle),
                      Say(SNOW_KID_3, Idle_Talk, Idle),
                      Voice(SNOW_MOM_4),
                      FadeOut(),
                  }),
        });
    }

    void FindTheCar()
    {
        Add({
            Checkpoint(),
            FadeInAt(Outdoors,
                     [this] {
                         // After the first level the wind is still on; entered from the
                         // checkpoint, the scene is silent. The check starts the wind in the
                         // second case without fading it in anew in the first.
                         if (!Context.WindAudioSource->IsPlaying())
                             WindOn();
                         Place(Context.Tumo, TumoOutdoors);
                     }),
            GameLevel("p2_Snow_clean",
                      {
                          Voice(SNOW_MOM_12),
                          Say(SNOW_KID_13, Idle_Talk, Idle),
                          Voice(SNOW_MOM_14),
                          FadeOut([this] { WindOff(); }),
                          FadeInAt({47.09f, 1.58f},
                                   [this] {
                                       Place(Context.Car, {46.96f, -2.63f}, 1.343f);
                                   },
                                   {.WaitForEnd = false}),
                          Voice(SNOW_MOM_14_1),
                          Voice(SNOW_MOM_14_2),
                      },
                      Play(Context.CleanSnow, {}, SNOW_MOM_14_2)),
            FadeOut(),
        });
    }

    // Tumo climbs into the car, both move off together, and the scene changes to the inside. The
    // two moves last 2.5 seconds but are not waited for; the two-second wait holds the step, so
    // the fade begins while they are still rolling.
    void DriveOff()
    {
        // Copied into locals so that the lambdas can capture them by value: they run after this
        // method has returned.
        SkeletonRenderer* car = Context.Car;
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint(),
            FadeInAt(Outdoors,
                     [this, car, tumo] {
                         SpineExtensions::SetShadowVisibility(car, true);
                         WindOn();
                         Place(tumo, TumoOutdoors);
                         Place(car, {-18.08f, -3.65f}, 1);
                         Context.SnowOnCar->SetActive(false);
                     },
                     {.WaitForEnd = false}),
            Level(
                "p3_Snow_intro_2",
                {
                    WalkTo(tumo, {-16.75f, -1.6f}, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                    // Tumo climbs in.
                    Together({
                        WalkTo(tumo, {-16.75f, -2.92f}, Bend_Touch, NameOf(Bend_Touch), {.Speed = 2, .NormalSpeed = 2}),
                        CarAnimation(car, Car::Sit),
                    }),
                    CarAnimation(car, Car::Start),
                    Together({
                        Wait(2),
                        Move(car, {8, -3.65f}, {.Time = 2.5f, .Ease = Ease::InQuad, .WaitForEnd = false}),
                        Move(tumo, {6.67f, -2.48f}, {.Time = 2.5f, .Ease = Ease::InQuad, .WaitForEnd = false}),
                    }),
                    FadeOut([this] { WindOff(); }),
                    // Inside the car, at once seated.
                    FaceRight(tumo),
                    Animate(tumo, Sit, {.Immediate = true}),
                    FadeInAt({92, 0},
                             [this, tumo] {
                                 InSweater();
                                 InCarOn();
                                 Place(tumo, {86.4f, -8.19f}, 1.5f);
                             }),
                    Say(SNOW_KID_15, Sit_Talk, Sit),
                    Voice(SNOW_MOM_16),
                    Say(SNOW_KID_17, Sit_Talk_Show, Sit),
                    Voice(SNOW_MOM_18),
                }),
            FadeOut(),
        });
    }

    void LookAtTheWindow()
    {
        Add({
            Checkpoint(),
            FaceRight(Context.Tumo),
            Animate(Context.Tumo, Sit),
            FadeInAt({124.82f, 0},
                     [this] {
                         // DriveOff ends with the sound inside the car still on, so it is started
                         // here only when the story begins at this checkpoint.
                         if (!Context.InCarAudioSource->IsPlaying())
                             InCarOn();
                         InSweater();
                         Place(Context.Tumo, {119.41f, -8.2f}, 1.33f);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p4_Snow_guess", Play(Context.SelectPicturesOnWindow)),
            FadeOut([this] { FadeSoundOut(Context.InCarAudioSource); }),
        });
    }

    // The order around the game matters: the timer starts before it, the completion event takes
    // the timer, and only then is it stopped and reset. Reset any sooner, it would have lost the
    // time the event is to report.
    void DriveHome()
    {
        Add({
            Checkpoint(),
            FadeInAt({157.7f, 0}, [this] { WindOn(); }, {.WaitForEnd = false}),
            LevelStart("p5_Snow_labyrinth"),
            StartNewTimerPeriodAsScenario(),
            Play(Context.CarInSnowLabyrinth, {}, SNOW_MOM_26),
            // The whole episode is played: its last level is reported under a name of its own.
            SendLevelCompletedEventAsScenario(Defaults.LevelPrefix + "Snow_played", &LevelTimer()),
            StopAndResetTimerAsScenario(),
        });
    }
};

REGISTER_TYPE(SnowGameScenario);

} // namespace content::snow
