/*
 * Lines up the whole bus story as one list of steps, in which talking scenes take turns with three
 * minigames. Every part but the last closes with a fade-out, so the camera can jump to the next
 * place in the dark. Building the list runs nothing of the story: whatever must happen at a given
 * moment is a step or a lambda handed to one. The parts share one Tumo and one bus, so each begins
 * from what the part before left behind, and those that open with a checkpoint set Tumo's state
 * again for a story resumed there.
 */
#include "content/cast/bus.h"
#include "content/transport/bus/bus_city_trip.h"
#include "content/transport/bus/draw_bus_door.h"
#include "content/transport/bus/repair_bus.h"
#include "minigame/story/game_scenario.h"

namespace content::bus {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The same Bus comes to both stops and then stands parked, so the scenes have to move it between
// places while it is out of view.
struct BusGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Bus), (SlotVisibility*, BusNumber),
            (bus::DrawBusDoor*, DrawBusDoor), (bus::BusCityTrip*, BusCityTrip), (bus::RepairBus*, RepairBus),
            (BusGameAudio, GameAudio))
};

/// Tumo waits at the bus stop. The child gives the bus its doors, Tumo gets on, and the child drives the bus through
/// the town; Tumo gets off and walks on, and at the end the child mends the buses at the workshop.
class BusGameScenario : public GameScenario<BusGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Bus = AnimationBus;

    static constexpr float BusSpeed = 13;
    static constexpr float WalkingSpeed = 3;
    /// Along the walk at the end, which takes as long as what is said on the way.
    static constexpr float WalkDistanceTimesPace = 30;
    static constexpr float EndCameraSeconds = 8;

    static constexpr Vec2 DoorCamera{55.44f, 0};
    static constexpr Vec2 BusAtTheStop{4.94f, -3.03f};
    // At the height of BusAtTheStop, so the bus leaves on a level line to the left, from x 4.94 to
    // -17.74.
    static constexpr Vec2 BusGone{-17.74f, -3.03f};
    static constexpr Vec2 MapCamera{93, -1};
    static constexpr Vec2 StreetCamera{1.62f, -22.97f};
    static constexpr Vec2 BusComing{20.3f, -25.9f};
    static constexpr float BusScaleThere = 0.95f;
    static constexpr Vec2 BusAtTheOtherStop{3.55f, -25.9f};
    static constexpr Vec2 TumoOffTheBus{4.66f, -24.95f};
    static constexpr Vec2 BusGoneAgain{-15.5f, -26.16f};
    static constexpr Vec2 BusParked{36.76f, -25.7f};
    static constexpr Vec2 EndCamera{26.7f, -22.97f};
    // At the height of TumoOffTheBus, so the walk is level: 23.12 units to the right, ending about
    // 9 units short of BusParked.
    static constexpr Vec2 TumoAtTheEnd{27.78f, -24.95f};
    static constexpr Vec2 WorkshopCamera{4.1f, -48.2f};

    void Initialize() override
    {
        // The prefix is read as the level steps are built, so it must be set before the first part
        // is added and cleared before the last, whose level name stands without it. Checkpoints
        // spell their names in full: "t6_c21_a3_p3_Bus_intro_2" goes with the level
        // "p3_Bus_intro_2".
        Defaults.LevelPrefix = "t6_c21_a3_";
        WaitAtTheStop();
        GiveTheBusItsDoors();
        GetOnTheBus();
        DriveThroughTown();
        GetOffAndWalk();
        Defaults.LevelPrefix.clear();
        MendTheBuses();
    }

    minigame::Step DriveBus(Vec2 to)
    {
        // Both speeds are equal here, unlike in Tumo's last walk, where Speed is worked out from
        // the length of the speech.
        return WalkTo(Context.Bus, to, Bus::Drive_Bus_3, NameOf(Bus::Idle),
                      {.Speed = BusSpeed, .NormalSpeed = BusSpeed});
    }

    void WaitAtTheStop()
    {
        // Sit_Stop is also the idle of the spoken line, which keeps Tumo on the bench when he has
        // finished talking.
        Add({
            Level("p1_Bus_intro_1",
                  {
                      Animate(Context.Tumo, Sit_Stop),
                      Wait(1.5f),
                      Talk(Context.Tumo, KID_01, Sit_Stop_Talk_Show, {.Idle = NameOf(Sit_Stop)}),
                  }),
            FadeOut(),
        });
    }

    void GiveTheBusItsDoors()
    {
        // Not waiting for the fade lets the game begin while the picture is still coming in.
        Add({
            FadeInAt(DoorCamera, {}, {.WaitForEnd = false}),
            GameLevel("p2_Bus_door", Play(Context.DrawBusDoor)),
            FadeOut(),
        });
    }

    void GetOnTheBus()
    {
        // Tumo is hidden between the two drives, while the bus stands at the stop, so that he
        // seems to have got on before it leaves.
        Add({
            Checkpoint("t6_c21_a3_p3_Bus_intro_2"),
            // Still waiting on the bench, as a story resumed here finds him too.
            Animate(Context.Tumo, Sit_Stop),
            FadeInAt({0, 0}, {}, {.WaitForEnd = false}),
            Level("p3_Bus_intro_2",
                  {
                      DriveBus(BusAtTheStop),
                      Voice(MOM_04),
                      Hide(Context.Tumo),
                      DriveBus(BusGone),
                  }),
            FadeOut(),
        });
    }

    void DriveThroughTown()
    {
        Add({
            FadeInAt(MapCamera, {}, {.WaitForEnd = false}),
            GameLevel("p4_Bus_city", Play(Context.BusCityTrip)),
            FadeOut(),
        });
    }

    void GetOffAndWalk()
    {
        // The lambdas below run long after this method has returned, so they take copies of these
        // pointers and not references to the locals.
        SkeletonRenderer* bus = Context.Bus;
        SlotVisibility* number = Context.BusNumber;
        // These must be the four lines spoken in turn during the walk, as their total sets its
        // speed: 12 seconds give 30 / 12 = 2.5. The floor of one second below keeps a total of
        // zero from dividing by zero and caps the speed at 30.
        const float speech = SecondsOf({KID_11, MOM_12, KID_13, MOM_14});
        // The bus is placed by the fade-in's lambda. A direct call here would move it while the
        // list is being built, before the first scene has played.
        Add({
            Checkpoint("t6_c21_a3_p5_Bus_intro_3"),
            // Tumo is on the bus.
            Hide(Context.Tumo),
            Animate(Context.Tumo, Idle),
            FadeInAt(StreetCamera, [bus] { Place(bus, BusComing, BusScaleThere); }, {.WaitForEnd = false}),
            Level(
                "p5_Bus_intro_3",
                {
                    DriveBus(BusAtTheOtherStop),
                    Do([this] { Place(Context.Tumo, TumoOffTheBus); }),
                    Show(Context.Tumo),
                    Voice(MOM_08),
                    DriveBus(BusGoneAgain),
                    Do([bus, number] {
                        // The bus has just gone off to the left. It is set down far to the right,
                        // ahead of the walk, where the moving camera comes upon it.
                        Place(bus, BusParked);
                        number->Fade(0);
                    }),
                    Talk(Context.Tumo, KID_09, Idle_Talk, {.Idle = NameOf(Idle)}),
                    Voice(MOM_10),
                    Together({
                        MoveCamera(EndCamera, {.Time = EndCameraSeconds, .Ease = Ease::InOutSine, .WaitForEnd = false}),
                        WalkTo(Context.Tumo, TumoAtTheEnd, Walk, NameOf(Idle),
                               {.Speed = WalkDistanceTimesPace / std::max(speech, 1.0f), .NormalSpeed = WalkingSpeed}),
                        InTurn({
                            Talk(Context.Tumo, KID_11, Walk_Talk, {.Idle = NameOf(Walk)}),
                            Voice(MOM_12),
                            Talk(Context.Tumo, KID_13, Walk_Talk, {.Idle = NameOf(Walk)}),
                            Voice(MOM_14),
                        }),
                    }),
                }),
            FadeOut(),
        });
    }

    void MendTheBuses()
    {
        SkeletonRenderer* bus = Context.Bus;
        SlotVisibility* number = Context.BusNumber;
        // Played straight through, Tumo and the bus already stand here; the lambda matters to a
        // story resumed at this checkpoint. The game gets the fade screen because it covers the
        // view itself between two buses.
        Add({
            Checkpoint("bus_repair_gameplay"),
            // Where the walk left Tumo and the bus.
            Animate(Context.Tumo, Idle),
            FadeInAt(WorkshopCamera,
                     [this, bus, number] {
                         Place(Context.Tumo, TumoAtTheEnd);
                         Place(bus, BusParked, BusScaleThere);
                         number->Fade(0);
                     },
                     {.WaitForEnd = false}),
            GameLevel("bus_repair_gameplay", Play(Context.RepairBus, {.FadeScreen = Context.FadeScreen})),
        });
    }
};

REGISTER_TYPE(BusGameScenario);

} // namespace content::bus
