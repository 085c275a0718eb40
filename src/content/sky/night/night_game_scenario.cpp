/*
 * Builds the night story as one script, from six parts added in the order in which they are
 * played. A part opens with a checkpoint and sets up what it needs after it, so the story can be
 * resumed there. The spoken scenes are written out here, while the games are objects of the
 * context that the script plays and, in two cases, tidies up after the screen has faded out.
 */
#include "content/sky/night/light_on_posts.h"
#include "content/sky/night/light_stars_in_the_sky.h"
#include "content/sky/night/sort_animals_by_habitat.h"
#include "content/sky/night/sort_day_and_night_animals.h"
#include "engine/render/sprite_renderer.h"
#include "minigame/story/game_scenario.h"

namespace content::night {

using namespace engine;
using namespace minigame;

struct NightGameContext : BaseContext {
    // The game types are written with `night::` because their fields bear the same names: inside
    // the struct, a plain `LightOnPosts` would mean the field once it is declared, and no longer
    // the type.
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (Node*, BedShadow), (Node*, SkyStars), (Node*, PutStars),
            (night::LightStarsInTheSky*, LightStarsInTheSky), (night::LightOnPosts*, LightOnPosts),
            (night::SortDayAndNightAnimals*, SortDayAndNightAnimals),
            (night::SortAnimalsByHabitat*, SortAnimalsByHabitat), (AudioSource*, NightNatureAmbientSource),
            (float, NightNatureAmbientVolume), (NightGameAudio, GameAudio))
};

/// Tumo lies on his blanket under the dark sky: the child puts the stars in it, Tumo gets sleepy, the child lights the
/// lamps of the street, and then puts the day animals to sleep and the night animals awake, and every animal home.
class NightGameScenario : public GameScenario<NightGameContext> {
    using enum AudioNames;
    using AnimationTumo::Clouds_Lie_Watching, AnimationTumo::Clouds_Lie_Watching_Talk,
        AnimationTumo::Clouds_Lie_Watching_Talk_Show, AnimationTumo::Sit, AnimationTumo::Sit_Talk,
        AnimationTumo::Sleep_Yawn;

    // These are the spots given to FadeInAt, and they must agree with where the scenery of each
    // place stands. Moving a place means changing both.
    static constexpr Vec2 Garden{0, 0};
    static constexpr Vec2 Sky{30, 0};
    static constexpr Vec2 Street{70, 0};
    static constexpr Vec2 Sleeping{100, 0};
    static constexpr Vec2 Homes{129, 0.27f};
    // The blanket has one place for each pose of Tumo. When he sits up it slides 0.79 to the left,
    // from -0.2 to -0.99, at the same height.
    static constexpr Vec2 BedShadowLying{-0.2f, -0.08f};
    static constexpr Vec2 BedShadowSitting{-0.99f, -0.08f};

    void Initialize() override
    {
        // The names given to Level and GameLevel below leave this prefix off, while the
        // checkpoints spell it out themselves.
        Defaults.LevelPrefix = "t2_c20_a3_";
        LookingUp();
        StarsComeOut();
        Sleepy();
        StreetLamps();
        DayAndNightAnimals();
        AnimalsGoHome();
    }

    /// The blanket under Tumo, who lies on it, and the sky over him.
    void LieDown(bool starry)
    {
        // The blanket is put back each time, because Sleepy leaves it at its place for sitting.
        Place(Context.BedShadow, BedShadowLying);
        Context.SkyStars->SetActive(starry);
    }

    /// Tumo on his back, looking up.
    Step LyingDown() { return Animate(Context.Tumo, Clouds_Lie_Watching, {.Immediate = true}); }

    void LookingUp()
    {
        Add({
            Checkpoint(" t2_c20_a3_p1_Night_intro_1", true),
            LyingDown(),
            Do([this] { LieDown(false); }),
            Level("p1_Night_intro_1",
                  {
                      Voice(NIGHT_MOM_1),
                      Talk(Context.Tumo, NIGHT_KID_2, Clouds_Lie_Watching_Talk_Show, {.Idle = Clouds_Lie_Watching}),
                      Voice(NIGHT_MOM_5),
                      Talk(Context.Tumo, NIGHT_KID_6, Clouds_Lie_Watching_Talk, {.Idle = Clouds_Lie_Watching}),
                      Voice(NIGHT_MOM_7),
                  }),
            FadeOut(),
        });
    }

    void StarsComeOut()
    {
        const Step task = Task(NIGHT_MOM_8);
        const Step game = Play(Context.LightStarsInTheSky);
        // The ambience starts after the checkpoint, so a story resumed here has it too, and it
        // fades out before the screen does.
        Add({
            Checkpoint("t2_c20_a3_p2_Night_stars"),
            Do([this] { FadeSoundIn(Context.NightNatureAmbientSource, Context.NightNatureAmbientVolume); }),
            FadeInAt(Sky),
            GameLevel("p2_Night_stars", task, game),
            Do([this] { FadeSoundOut(Context.NightNatureAmbientSource); }),
            FadeOut(),
        });
    }

    // The lying pose is set again here for a story resumed at this checkpoint, which has not run
    // LookingUp. During the mother's second line Tumo yawns once and passes into Sit, while the
    // blanket slides for 1.1 seconds without holding up the group; his next line then talks and
    // idles in the sitting pose.
    void Sleepy()
    {
        Add({
            Checkpoint("t2_c20_a3_p3_Night_intro_2"),
            LyingDown(),
            FadeInAt(Garden,
                     [this] {
                         LieDown(true);
                         // The stars put in the sky over the hills are seen from here now.
                         Context.PutStars->SetActive(false);
                     }),
            Level("p3_Night_intro_2",
                  {
                      Voice(NIGHT_MOM_9),
                      Talk(Context.Tumo, NIGHT_KID_10, Clouds_Lie_Watching_Talk, {.Idle = Clouds_Lie_Watching}),
                      Together({
                          Voice(NIGHT_MOM_11),
                          AnimateOnce(Context.Tumo, Sleep_Yawn, NameOf(Sit)),
                          Move(Context.BedShadow, BedShadowSitting, {.Time = 1.1f, .WaitForEnd = false}),
                      }),
                      Talk(Context.Tumo, NIGHT_KID_12, Sit_Talk, {.Idle = Sit}),
                      Voice(NIGHT_MOM_13),
                  }),
            FadeOut(),
        });
    }

    void StreetLamps()
    {
        // Two lines lead into the game, and only the second is given as its task.
        const Script leadIn{Voice(NIGHT_MOM_14), Task(NIGHT_MOM_14_1)};
        const Step game = Play(Context.LightOnPosts);
        Add({
            Checkpoint("t2_c20_a3_p4_Night_light"),
            FadeInAt(Street),
            GameLevel("p4_Night_light", leadIn, game),
            FadeOut(),
            Do([this] { Context.LightOnPosts->ParkCars(); }),
        });
    }

    void DayAndNightAnimals()
    {
        // The level does not wait for the fade-in to end. The animals are destroyed only after the
        // closing fade, when they are out of sight.
        const Step game = Play(Context.SortDayAndNightAnimals, {}, NIGHT_MOM_17);
        Add({
            Checkpoint("t2_c20_a3_p6_Night_sleeping"),
            FadeInAt(Sleeping, {}, {.WaitForEnd = false}),
            GameLevel("p6_Night_sleeping", game),
            FadeOut(),
            Do([this] { Context.SortDayAndNightAnimals->DestroyAnimals(); }),
        });
    }

    void AnimalsGoHome()
    {
        // FadeScreen comes from BaseContext and is handed over as the game's data, because the
        // game itself darkens the screen between its steps. No spoken task is given here either:
        // the game says its own opening lines in Introduce.
        const Step game = Play(Context.SortAnimalsByHabitat, {Context.FadeScreen});
        Add({
            Checkpoint("t2_c20_a3_p7_Night_guess_home_1"),
            FadeInAt(Homes, {}, {.WaitForEnd = false}),
            GameLevel("p7_Night_guess_home_1", game),
        });
    }
};

REGISTER_TYPE(NightGameScenario);

} // namespace content::night
