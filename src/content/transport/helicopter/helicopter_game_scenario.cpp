/*
 * Lays out the story as a chain of steps: an intro, then four games, each played at its own camera
 * position in one scene. Initialize only queues the steps; the callbacks inside them run later,
 * when the story gets there. From the second part on, each part opens with a checkpoint at which
 * the story can be resumed, so it sets up again what it needs, such as Tumo's headphones, and does
 * not rely on the part before. Tumo and the engine sound are shared and passed from game to game.
 */
#include "content/cast/helicopter.h"
#include "content/transport/helicopter/extinguish_fire.h"
#include "content/transport/helicopter/refuel_helicopter.h"
#include "content/transport/helicopter/repair_helicopter.h"
#include "content/transport/helicopter/sort_helicopter_packages.h"
#include "minigame/story/game_scenario.h"
#include "scenario/companion/skins.h"

namespace content::helicopter {

using namespace engine;
using namespace scenario;
using namespace minigame;

// The helicopter list must hold at least two entries, since First and Second read it with at,
// which throws when an entry is missing.
struct HelicopterGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (std::vector<SkeletonRenderer*>, Helicopter),
            (AudioSource*, HelicopterOnLandSound), (scenario::TumoSkinSetter*, TumoSkinSetter),
            (helicopter::RepairHelicopter*, RepairHelicopter), (helicopter::ExtinguishFire*, ExtinguishFire),
            (helicopter::RefuelHelicopter*, RefuelHelicopter),
            (sort_helicopter_packages::SortHelicopterPackages*, SortHelicopterPackages),
            (HelicopterGameAudio, GameAudio))
};

/// Tumo meets a helicopter, puts on his headphones and goes to help: the child mends helicopters, puts out fires from
/// one with Tumo at the controls, fills helicopters with fuel and sorts parcels onto them.
class HelicopterGameScenario : public GameScenario<HelicopterGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Heli = AnimationHelicopter;

    static constexpr float EngineVolume = 0.3f;
    // Beyond the left of the intro, where Tumo walks off before the fade.
    static constexpr Vec2 TumoGone{-12, -4};
    static constexpr float TumoWalkingSpeed = 3;
    static constexpr Vec2 RepairCamera{30, 25};
    // The fires' view is centred here, and TumoLanded lies 10.83 to the right of it and 10.43
    // below.
    static constexpr Vec2 FireCamera{61.19f, 0};
    static constexpr Vec2 FuelCamera{0, -28};
    static constexpr Vec2 ParcelsCamera{0, -50};
    /// Where the fires' helicopter sets Tumo down, out of every view, until he rides in on the belt.
    static constexpr Vec2 TumoLanded{72.02f, -10.43f};

    // The order of the calls is the order of the story. The level prefix applies to the first four
    // parts, whose checkpoints spell it out: the prefix and "p2_Helicopter_repair" together make
    // the repair checkpoint's name. The parcels' level goes by its bare name, so the prefix is
    // cleared before that part is added.
    void Initialize() override
    {
        Defaults.LevelPrefix = "t6_c23_a1_";
        MeetTheHelicopter();
        MendTheHelicopters();
        PutOutTheFires();
        FillUpTheHelicopters();
        Defaults.LevelPrefix.clear();
        SortTheParcels();
    }

    SkeletonRenderer* First() const { return Context.Helicopter.at(0); }
    SkeletonRenderer* Second() const { return Context.Helicopter.at(1); }

    /// Every view after the first finds Tumo in his headphones, also in a story resumed there.
    void PutOnHeadphones() const { Context.TumoSkinSetter->AppendSkin(TumoSkinType::Headphones); }

    void MeetTheHelicopter()
    {
        // Held in a local so that the callbacks can copy the pointer; they run long after this
        // method has returned.
        AudioSource* engine = Context.HelicopterOnLandSound;
        Add({
            Level("p1_Helicopter_intro_1",
                  {
                      Do([engine] {
                          // Starts silent and fades up over a second, so the engine does not burst
                          // in. The fade-out at the end of this part brings it back to zero before
                          // stopping it.
                          engine->SetVolume(0);
                          engine->Play();
                          TweenVolume(engine, EngineVolume, 1);
                      }),
                      Talk(Context.Tumo, KID_01, Wow_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_02),
                      Do([this] { PutOnHeadphones(); }),
                      AnimateOnce(Context.Tumo, Idle_Headphones_Dress, NameOf(Idle_Headphones_Talk)),
                      Talk(Context.Tumo, KID_05, Idle_Headphones_Talk, {.Idle = NameOf(Idle_Headphones_Talk)}),
                      Together({
                          WalkTo(Context.Tumo, TumoGone, Walk_Headphones, NameOf(Idle_Headphones),
                                 {.Speed = TumoWalkingSpeed, .NormalSpeed = TumoWalkingSpeed}),
                          Voice(MOM_06),
                      }),
                  }),
            FadeOut([engine] { TweenVolume(engine, 0, 0.5f).OnComplete([engine] { engine->Stop(); }); }),
        });
    }

    // The skeleton is scaled and set idle before the fade-in, so that the view does not open on
    // the change. The engine sound, stopped at the end of the intro, is handed to the game.
    void MendTheHelicopters()
    {
        Add({
            Checkpoint("t6_c23_a1_p2_Helicopter_repair"),
            ScaleSkeleton(First(), 1),
            Animate(First(), Heli::Idle),
            FadeInAt(RepairCamera, [this] { PutOnHeadphones(); }, {.WaitForEnd = false}),
            GameLevel("p2_Helicopter_repair",
                      Play(Context.RepairHelicopter,
                           {.Tumo = Context.Tumo, .HelicopterSound = Context.HelicopterOnLandSound})),
            FadeOut(),
        });
    }

    // Tumo and the helicopter are posed and turned before the view opens. The game then seats Tumo
    // in its helicopter and releases him at its end with his own parent and scale, but not his old
    // position or angle.
    void PutOutTheFires()
    {
        Add({
            Checkpoint("t6_c23_a1_p3_Helicopter_extinguish"),
            Animate(Second(), Heli::Fly),
            Animate(Context.Tumo, Idle_Headphones),
            FaceRight(Context.Tumo),
            FaceRight(Second()),
            FadeInAt(FireCamera, [this] { PutOnHeadphones(); }, {.WaitForEnd = false}),
            GameLevel("p3_Helicopter_extinguish", Play(Context.ExtinguishFire, {.Tumo = Context.Tumo})),
            FadeOut(),
        });
    }

    void FillUpTheHelicopters()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("t6_c23_a1_p4_Helicopter_fuel"),
            FaceLeft(Second()),
            FadeInAt(FuelCamera,
                     [this, tumo] {
                         // Runs as part of the fade-in step rather than when the steps are queued,
                         // so it acts on Tumo as the previous game left him.
                         PutOnHeadphones();
                         // Where the fires left him, as a story resumed here finds him too.
                         tumo->GetNode()->SetPosition(TumoLanded);
                         // The fires' game gives back only his parent and scale, so the tilt of
                         // the flight has to be taken off here.
                         tumo->GetNode()->SetAngle(0);
                         tumo->SetSkeletonScaleX(-1);
                     },
                     {.WaitForEnd = false}),
            GameLevel("p4_Helicopter_fuel", Animate(Context.Tumo, Idle),
                      Play(Context.RefuelHelicopter, {.HelicopterEngineSource = Context.HelicopterOnLandSound})),
            FadeOut(),
        });
    }

    // Places Tumo again exactly as the fuel part does, because a story resumed at this checkpoint
    // has not run that part. As the last part, it queues no fade-out of its own.
    void SortTheParcels()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("Helicopter_sort_packages_gameplay"),
            FadeInAt(ParcelsCamera,
                     [this, tumo] {
                         PutOnHeadphones();
                         // He waits here, out of view, until the game brings him in.
                         tumo->GetNode()->SetPosition(TumoLanded);
                         tumo->GetNode()->SetAngle(0);
                         tumo->SetSkeletonScaleX(-1);
                     },
                     {.WaitForEnd = false}),
            GameLevel("Helicopter_sort_packages_gameplay",
                      Play(Context.SortHelicopterPackages, {.Tumo = Context.Tumo})),
        });
    }
};

REGISTER_TYPE(HelicopterGameScenario);

} // namespace content::helicopter
