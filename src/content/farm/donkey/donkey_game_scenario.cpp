/*
 * Builds the episode as one list of steps: a talk with the donkey, the watering game, the search
 * by sound and the concert. Initialize sets the defaults and then calls four methods, which add
 * their steps in playing order. The parts share the scene through Context, so a place reached in
 * one part, such as Tumo's beside the donkey or the camera stop at the animals, is used again in
 * the next.
 */
#include "content/cast/cow.h"
#include "content/cast/donkey.h"
#include "content/cast/goat.h"
#include "content/cast/horse.h"
#include "content/farm/donkey/donkey_game_context.h"
#include "minigame/story/game_scenario.h"

namespace content::donkey {

/// Tumo meets the donkey, waters the dry meadow until it flowers, finds the farm animals by their calls, and listens
/// to their concert.
class DonkeyGameScenario : public GameScenario<DonkeyGameContext> {
    using enum AudioNames;
    using AnimationTumo::Idle, AnimationTumo::Idle_Look_Far, AnimationTumo::Idle_Touch,
        AnimationTumo::Idle_Touch_Top_Talk, AnimationTumo::Walk_Look;

    // Used twice: Tumo walks here in the intro and is placed here again when the watering fades
    // in, so both must stay the same point.
    static constexpr Vec2 TumoBesideTheDonkey{-2.32f, -3.17f};
    // The camera glides here after the watering, and the search for the animals fades in at the
    // same point, so the view does not jump between the two parts.
    static constexpr Vec2 AtTheAnimals{45.85f, -1.91f};
    static constexpr Vec2 HorseOnTheFarm{40.5f, -4};
    static constexpr float HorseScaleOnTheFarm = 0.6f;
    static constexpr Vec2 CowOnTheFarm{51.2f, -4.1f};
    static constexpr float CowScaleOnTheFarm = 0.75f;

    void Initialize() override
    {
        // The level names below leave this prefix out, while the intro's checkpoint spells it in
        // full.
        Defaults.LevelPrefix = "t1_c3_a3_";
        Defaults.WalkSpeed = Defaults.NormalWalkSpeed = 3;
        // The order of these four calls is the order of the episode, as each one only adds its own
        // steps.
        MeetTheDonkey();
        WaterTheMeadow();
        FindTheAnimals();
        ListenToTheConcert();
    }

    void MeetTheDonkey()
    {
        Add({
            Checkpoint("t1_c3_a3_p2_donkey_intro", true),
            Level("p2_donkey_intro",
                  {
                      Together({
                          Voice(MOM_01),
                          WalkTo(Context.Tumo, TumoBesideTheDonkey, Walk_Look, Idle),
                          MoveCamera({0, 0}, {.Time = 3, .Ease = Ease::InOutSine}),
                      }),
                      FaceRight(Context.Tumo),
                      Talk(Context.Donkey, DONKEY_02, AnimationDonkey::Talk),
                      Voice(MOM_03),
                      Talk(Context.Tumo, KID_04, Idle_Touch_Top_Talk),
                      Together({Voice(MOM_05), InTurn({Animate(Context.Tumo, Idle_Touch), Wait(4),
                                                       Animate(Context.Tumo, Idle_Look_Far)})}),
                  }),
            FadeOut(),
        });
    }

    void WaterTheMeadow()
    {
        Add({
            Checkpoint(),
            FadeInAt({24.1f, -4.58f},
                     [this] {
                         // CloudsParticles is a single node shared by two games, so it is moved
                         // here for the watering and moved again for the concert. The lambda reads
                         // the point's position when it runs, not while the list of steps is being
                         // built.
                         Place(Context.CloudsParticles, Context.WateringCloudParticlesPoint->Position());
                         Place(Context.Tumo, TumoBesideTheDonkey);
                     }),
            GameLevel("p3_donkey_watering", {Voice(MOM_06)}, Play(Context.WaterFlowers, {}, MOM_06)),
            Together({
                Voice(MOM_11),
                MoveCamera(AtTheAnimals, {.Time = 3, .Ease = Ease::InOutSine}),
                WalkTo(Context.Goat, {46, -3.57f}, AnimationGoat::Walk, AnimationGoat::Idle,
                       {.Speed = 6, .NormalSpeed = 3}),
                // The horse and the cow leave the meadow that they ate on for their places on the farm, where a wide
                // window would otherwise show them at its side.
                WalkTo(Context.Horse, HorseOnTheFarm, AnimationHorse::Walk, AnimationHorse::Idle,
                       {.Speed = 6, .NormalSpeed = 3}),
                Scale(Context.Horse, HorseScaleOnTheFarm, {.Time = 2}),
                WalkTo(Context.Cow, CowOnTheFarm, AnimationCow::Walk, AnimationCow::Idle,
                       {.Speed = 7, .NormalSpeed = 3}),
                Scale(Context.Cow, CowScaleOnTheFarm, {.Time = 2.5f}),
            }),
        });
    }

    void FindTheAnimals()
    {
        Add({
            Checkpoint(),
            FaceLeft(Context.Goat),
            Animate(Context.Donkey, AnimationDonkey::Idle),
            // The animals that ate on the meadow come to the farm: a wide window would show them beside it.
            FadeInAt(AtTheAnimals, [this] { Context.SelectAnimalBySound->PlaceAnimals(); }, {.WaitForEnd = false}),
            GameLevel("p4_donkey_guesssound", Play(Context.SelectAnimalBySound, {}, MOM_13)),
            FadeOut(),
        });
    }

    void ListenToTheConcert()
    {
        Add({
            Checkpoint(),
            FadeInAt({131, -4.7f},
                     [this] {
                         Place(Context.CloudsParticles, Context.ConcertCloudParticlesPoint->Position());
                         // TrackPart is switched off as the concert fades in, and no later step of
                         // this script switches it on again.
                         Context.TrackPart->SetEnabled(false);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p4_donkey_concert", Play(Context.AnimalsConcert)),
        });
    }
};

REGISTER_TYPE(DonkeyGameScenario);

} // namespace content::donkey
