/*
 * Builds the step list of a story in five parts: a street scene, a ride, a search for two-wheeled
 * things, a show and a game of pairs. Initialize only lays the steps out in order; what the
 * lambdas do happens later, when their step runs. Speech lengths and most pointers, by contrast,
 * are read while the list is built, so the context must be filled before that. The parts share the
 * actors of the context, such as the car and the motorcycles, so a part places or hides what an
 * earlier one left behind.
 */
#include "content/cast/bus.h"
#include "content/cast/car.h"
#include "content/cast/motorcycle.h"
#include "content/transport/motorcycle/find_motorcycles_couple.h"
#include "content/transport/motorcycle/find_two_wheels_transport.h"
#include "content/transport/motorcycle/motorcycle_light_follower.h"
#include "content/transport/motorcycle/ride_motorcycle.h"
#include "minigame/story/game_scenario.h"
#include "scenario/steps/animator_step.h"
#include "toolkit/parallax/parallax.h"

namespace content::motorcycle {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The lists of vehicles and lamps are read with at(), which throws when they are too short: the
// scenes need at least one bus, six motorcycles and three lamps. The show's lights may be fewer,
// as their use is guarded by the size of the list.
struct MotorcycleGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Bus),
            (std::vector<SkeletonRenderer*>, Motorcycle), (SkeletonRenderer*, Car),
            (SkeletonRenderer*, RidersMotorCycle), (Animator*, Moto1Animator), (Animator*, Moto2Animator),
            (toolkit::TrackingCameraParallax*, City), (motorcycle::RideMotorcycle*, RideMotorcycle),
            (motorcycle::FindTwoWheelsTransport*, FindTwoWheelsTransport),
            (motorcycle::FindMotorcyclesCouple*, FindMotorcyclesCouple), (std::vector<Node*>, Light),
            (AudioSource*, RoadSoundSource), (AudioSource*, MotoShowSource),
            (std::vector<motorcycle::MotorcycleLightFollower*>, MotorcycleShowLights), (SlotVisibility*, ShadowMoto1),
            (SlotVisibility*, ShadowMoto2), (MotorcycleGameAudio, GameAudio))
};

/// Tumo watches a bus, a car and motorcycles stop at a red light and go at green, and then rides a motorcycle through
/// the town himself, stopping at every red light. The child finds the things with two wheels, Tumo watches a
/// motorcycle show, and at the end the child finds the motorcycles of the same colour.
class MotorcycleGameScenario : public GameScenario<MotorcycleGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Moto = AnimationMoto;

    static constexpr float VehicleSpeed = 13;
    static constexpr float ShowMusicVolume = 0.8f;

    // The street.
    static constexpr Vec2 TumoOnThePavement{11.37f, -1.41f};
    static constexpr Vec2 TumoFurtherOn{23.86f, -1.41f};
    static constexpr Vec2 StreetCamera{12.06f, 0};
    static constexpr Vec2 FurtherCamera{22.55f, 0};
    static constexpr Vec2 BusGone{41.44f, -4.52f};
    static constexpr Vec2 MotorcycleGone{-13.45f, -3.1f};
    static constexpr Vec2 CarGone{37.08f, -4.36f};
    static constexpr Vec2 CarComing{-17, -4.36f};
    static constexpr Vec2 MotorcycleAtTheLight{16.06f, -3.15f};
    static constexpr Vec2 CarAtTheLight{3.59f, -4.36f};
    /// Beyond every window of the view further on.
    static constexpr Vec2 CarOffAgain{41.5f, -4.35f};
    static constexpr Vec2 MotorcycleOffAgain{-3, -2.75f};
    // The values are indexes into Context.Light, so its nodes must stand in the order red, green,
    // yellow.
    enum Lamp { Red = 0, Green = 1, Yellow = 2 };

    // The ride.
    static constexpr Vec2 RideCamera{106.88f, 0};
    static constexpr Vec2 TumoOnTheMotorcycle{99.499f, -2.42f};
    static constexpr Vec2 RidersMotorcycleThere{100.155f, -4.009f};
    static constexpr float RiderScale = 0.55f;
    static constexpr Vec2 CarOutOfTheWay{-7.71f, -26.9f};

    // The two wheels, the show and the pairs.
    static constexpr Vec2 TwoWheelsCamera{0, -24.74f};
    static constexpr Vec2 CarAmongTheThings{-6, -27.45f};
    static constexpr Vec2 RidersMotorcycleParked{45.97f, -4.2f};
    static constexpr Vec2 ShowCamera{31.23f, -24.74f};
    static constexpr Vec2 TumoAtTheShow{25.8f, -25.63f};
    static constexpr float TumoScaleAtTheShow = 0.35f;
    /// Where the salto riders wait for their turn, beyond every window of the show.
    static constexpr Vec2 SaltoStart{15.3f, -27.86f};
    static constexpr Vec2 WheelieEnd{12.31f, -29.46f};
    static constexpr Vec2 SecondRiderEnd{12.65f, -30.48f};
    static constexpr Vec2 ThirdRiderEnd{48.92f, -29.5f};
    static constexpr Vec2 TumoCloser{18.9f, -25.63f};
    static constexpr Vec2 PairsCamera{62.56f, -24.74f};

    void Initialize() override
    {
        // Goes before the short level names given next, so p1_Motorcycle_intro_1 becomes
        // t6_c10_a1_p1_Motorcycle_intro_1. The checkpoints do not rely on it: they spell their
        // names in full.
        Defaults.LevelPrefix = "t6_c10_a1_";
        WatchTheStreet();
        RideThroughTown();
        FindTwoWheels();
        WatchTheShow();
        // The pairs use the bare name gameplay_choose_two, so the prefix must go before their
        // steps are built, and not sooner.
        Defaults.LevelPrefix.clear();
        FindThePairs();
    }

    /// Said by Tumo and the mother together, it paces the walk on along the street.
    float GetTumoSpeechTime() { return SecondsOf({KID_3}) + SecondsOf({MOM_4}) + 1; }

    minigame::Step DriveTo(SkeletonRenderer* vehicle, Vec2 to, AnimationId drive, Name then)
    {
        return WalkTo(vehicle, to, std::move(drive), std::move(then),
                      {.Speed = VehicleSpeed, .NormalSpeed = VehicleSpeed});
    }

    minigame::Step Switch(Lamp lamp, bool shown, float seconds) const
    {
        Node* node = Context.Light.at(lamp);
        return shown ? Show(node, seconds) : Hide(node, seconds);
    }

    /// The shadow of a motorcycle in the air goes while it flies, and comes back as it lands.
    static minigame::Step ShadowBeat(SlotVisibility* shadow)
    {
        // The step is over after 1.5 seconds, when next runs, yet the shadow only starts to come
        // back at 2 seconds and is whole at 2.5. Both delays count from the start of the step, so
        // the steps that follow may already be running by then.
        return Custom([shadow](Action next) {
            shadow->Fade(0, 1.5f);
            Delay(shadow, 1.5f, next);
            Delay(shadow, 2, [shadow] { shadow->Fade(1, 0.5f); });
        });
    }

    static minigame::Step Salto(Animator* animator)
    {
        return Make<AnimationScenario>(AnimationScenarioData{
            .AnimationController = animator, .AnimationName = "Salto", .AnimState = EnumAnimState::Exit});
    }

    // The vehicles and the lamps know nothing of each other; the order of the steps alone makes
    // the traffic obey the light. The drives off stand after the green lamp in the same InTurn,
    // and moved out of it they would start at red.
    void WatchTheStreet()
    {
        toolkit::TrackingCameraParallax* city = Context.City;
        AudioSource* road = Context.RoadSoundSource;
        SkeletonRenderer* bus = Context.Bus.at(0);
        SkeletonRenderer* first = Context.Motorcycle.at(0);
        SkeletonRenderer* second = Context.Motorcycle.at(1);
        // The one car makes two passes: it leaves for CarGone, is put back at CarComing, and
        // drives in again to stop at the light. Placing it must wait until the first drive has
        // ended, so that step stands after the whole Together.
        SkeletonRenderer* car = Context.Car;
        // Worked out once, while the steps are built, and used twice: as the time of the camera's
        // move, and to set Tumo's pace as 20 / speech. With 8 seconds of speech he walks at 2.5,
        // with 10 at 2, so longer lines slow him down. The floor of 1 keeps that pace at 20 or
        // less.
        const float speech = std::max(GetTumoSpeechTime(), 1.0f);
        Add({
            Level("p1_Motorcycle_intro_1",
                  {
                      Do([city, road] {
                          // What is started here, the parallax and the road sound, is stopped in
                          // the fade out that closes this part, so the two lambdas must be kept in
                          // step.
                          city->Initialize();
                          city->SetEnabled(true);
                          road->Play();
                      }),
                      Together({
                          InTurn({
                              WalkTo(Context.Tumo, TumoOnThePavement, Walk, NameOf(Idle),
                                     {.Speed = 2.9f, .NormalSpeed = 3}),
                              Do([road] { TweenVolume(road, 0.05f, 2); }),
                          }),
                          Together({
                              DriveTo(bus, BusGone, AnimationBus::Drive_Bus_1_2, NameOf(AnimationBus::Idle)),
                              DriveTo(first, MotorcycleGone, Moto::Drive, NameOf(Moto::Idle_Moto)),
                              MoveCamera(StreetCamera, {.Time = 5, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                              DriveTo(car, CarGone, AnimationCar::Drive, NameOf(AnimationCar::Idle)),
                          }),
                      }),
                      Do([car] { Place(car, CarComing); }),
                      Switch(Green, false, 0),
                      Together({
                          Together({
                              DriveTo(second, MotorcycleAtTheLight, Moto::Stop, NameOf(Moto::Idle_Moto)),
                              DriveTo(car, CarAtTheLight, AnimationCar::Drive, NameOf(AnimationCar::Idle)),
                              Switch(Yellow, false, 0.2f),
                          }),
                          InTurn({Switch(Yellow, true, 0.2f), Switch(Yellow, false, 0.2f), Switch(Red, true, 0.2f)}),
                      }),
                      Talk(Context.Tumo, KID_HELLO, Idle_Hello_Talk, {.Idle = NameOf(Idle_Talk)}),
                      Talk(Context.Tumo, KID_1, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_2),
                      Together({
                          Together({
                              WalkTo(Context.Tumo, TumoFurtherOn, Walk, NameOf(Idle),
                                     {.Speed = 20 / speech, .NormalSpeed = 3}),
                              MoveCamera(FurtherCamera, {.Time = speech, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                          }),
                          InTurn({
                              Switch(Red, false, 0),
                              Switch(Yellow, true, 0),
                              Switch(Yellow, false, 0.3f),
                              Switch(Green, true, 0.3f),
                              Together({
                                  DriveTo(car, CarOffAgain, AnimationCar::Drive, NameOf(AnimationCar::Idle)),
                                  DriveTo(second, MotorcycleOffAgain, Moto::Drive, NameOf(Moto::Idle_Moto)),
                              }),
                          }),
                          InTurn({
                              Talk(Context.Tumo, KID_3, Walk_Talk, {.Idle = NameOf(Idle)}),
                              Voice(MOM_4),
                          }),
                      }),
                      Talk(Context.Tumo, KID_7, Wow_Talk, {.Idle = NameOf(Idle_Surprise)}),
                      Voice(MOM_8),
                      Talk(Context.Tumo, KID_9, Wow_Talk, {.Idle = NameOf(Idle_Surprise)}),
                      Voice(MOM_10),
                  }),
            FadeOut([city, road] {
                city->SetEnabled(false);
                city->ResetParallax();
                road->Stop();
            }),
        });
    }

    void RideThroughTown()
    {
        // Number 5 is the one motorcycle used outside the show's riders: ShowTheRiders covers only
        // 0 to 4, so it leaves this one alone.
        SkeletonRenderer* ridden = Context.Motorcycle.at(5);
        SkeletonRenderer* bus = Context.Bus.at(0);
        Add({
            Checkpoint("t6_c10_a1_p2_Motorcycle_ride"),
            ScaleSkeleton(ridden, -1, 1),
            Animate(Context.Tumo, Idle_Moto, {.Immediate = true}),
            Animate(ridden, Moto::Idle_Moto),
            FadeInAt(RideCamera,
                     [this, bus] {
                         bus->GetNode()->SetActive(false);
                         Place(Context.Car, CarOutOfTheWay, 0.5f);
                         Place(Context.Tumo, TumoOnTheMotorcycle, RiderScale);
                         Place(Context.RidersMotorCycle, RidersMotorcycleThere, RiderScale);
                     }),
            GameLevel("p2_Motorcycle_ride", Play(Context.RideMotorcycle)),
            FadeOut(),
        });
    }

    // The game begins while the view is still fading in, since that fade is not waited for; the
    // game's own StartDelay keeps the task from being spoken at once.
    void FindTwoWheels()
    {
        Add({
            Checkpoint("t6_c10_a1_p3_Motorcycle_twowheels"),
            FadeInAt(TwoWheelsCamera,
                     [this] {
                         // Position and scale are both set here, so this part does not depend on
                         // what the ride left behind.
                         Place(Context.Car, CarAmongTheThings, 0.5f);
                         Place(Context.Motorcycle.at(5), RidersMotorcycleParked, RiderScale);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p3_Motorcycle_twowheels", Play(Context.FindTwoWheelsTransport, {}, MOM_16)),
            FadeOut(),
        });
    }

    /// The show's five riders are there for the show alone: the views beside it would show them waiting.
    void ShowTheRiders(bool shown)
    {
        for (size_t rider = 0; rider < 5; ++rider)
            Context.Motorcycle.at(rider)->GetNode()->SetActive(shown);
    }

    // The riders take their turns in sequence beside the talk: the wheelie, the second rider, the
    // third, then the first salto. The second salto waits until both the talk and those turns are
    // over.
    void WatchTheShow()
    {
        SkeletonRenderer* first = Context.Motorcycle.at(0);
        SkeletonRenderer* second = Context.Motorcycle.at(1);
        AudioSource* music = Context.MotoShowSource;
        // The lambdas capture this reference by value, so they hold their own copy of the list of
        // pointers, taken now and not when they run.
        const auto& lights = Context.MotorcycleShowLights;
        Add({
            Checkpoint("t6_c10_a1_p4_Motorcycle_intro_2"),
            Animate(Context.Tumo, Idle),
            ScaleSkeleton(first, -1, 1),
            ScaleSkeleton(second, -1, 1),
            Custom([this, first, second, music, lights](Action next) {
                // All this is set before FadeIn, while the screen is still dark from the fade out
                // that closed the search. The step ends only when next runs, after the music's
                // rise of one second, so the picture comes up with the music already at 0.8.
                PlaceCamera(ShowCamera);
                ShowTheRiders(true);
                // The two wheels that rode off beside their game would stand beside the show.
                Context.FindTwoWheelsTransport->GetNode()->SetActive(false);
                Place(Context.Tumo, TumoAtTheShow, TumoScaleAtTheShow);
                Place(first, SaltoStart);
                Place(second, SaltoStart);
                Context.Moto1Animator->SetEnabled(true);
                Context.Moto2Animator->SetEnabled(true);
                // The lights come on after the riders are placed, because MotorcycleLightFollower
                // jumps to its target as it is enabled; turned on sooner, it could start from a
                // rider's old place. The first three shine from the start, the fourth comes with
                // the third rider and the fifth with the second salto.
                for (size_t light = 0; light < 3 && light < lights.size(); ++light)
                    lights[light]->GetNode()->SetActive(true);
                // Silent before Play, or the first moment would sound at whatever volume was left
                // before.
                music->SetVolume(0);
                music->Play();
                TweenVolume(music, ShowMusicVolume, 1).OnComplete(next);
            }),
            FadeIn(),
            Level(
                "p4_Motorcycle_intro_2",
                {
                    Together({
                        InTurn({
                            Voice(MOM_17),
                            Talk(Context.Tumo, KID_18, Idle_Talk, {.Idle = NameOf(Idle)}),
                        }),
                        InTurn({
                            DriveTo(Context.Motorcycle.at(4), WheelieEnd, Moto::Wheel, NameOf(Moto::Idle_Moto)),
                            DriveTo(Context.Motorcycle.at(2), SecondRiderEnd, Moto::Drive, NameOf(Moto::Idle_Moto)),
                            Together({
                                DriveTo(Context.Motorcycle.at(3), ThirdRiderEnd, Moto::Wheel, NameOf(Moto::Idle_Moto)),
                                Do([lights] {
                                    // Runs beside the third rider's drive and not after it, so the
                                    // light is on while he rides. A show set up with three lights
                                    // or fewer goes on without it.
                                    if (lights.size() > 3)
                                        lights[3]->GetNode()->SetActive(true);
                                }),
                            }),
                            Together({Salto(Context.Moto1Animator), ShadowBeat(Context.ShadowMoto1)}),
                        }),
                    }),
                    Together({
                        Salto(Context.Moto2Animator),
                        Do([lights] {
                            if (lights.size() > 4)
                                lights[4]->GetNode()->SetActive(true);
                        }),
                        ShadowBeat(Context.ShadowMoto2),
                        WalkTo(Context.Tumo, TumoCloser, Walk, NameOf(Idle), {.Speed = 3, .NormalSpeed = 3}),
                        ScaleSkeleton(Context.Tumo, 1, 1),
                    }),
                }),
            FadeOut([music] { TweenVolume(music, 0, 0.8f).OnComplete([music] { music->Stop(); }); }),
        });
    }

    // The only part that closes without a fade out, as no further view is added after it.
    void FindThePairs()
    {
        const auto& lights = Context.MotorcycleShowLights;
        Add({
            Checkpoint("gameplay_choose_two"),
            Animate(Context.Motorcycle.at(5), Moto::Idle_Moto),
            FadeInAt(PairsCamera,
                     [this, lights] {
                         for (MotorcycleLightFollower* light : lights)
                             light->GetNode()->SetActive(false);
                         ShowTheRiders(false);
                     },
                     {.WaitForEnd = false}),
            GameLevel("gameplay_choose_two", Play(Context.FindMotorcyclesCouple)),
        });
    }
};

REGISTER_TYPE(MotorcycleGameScenario);

} // namespace content::motorcycle
