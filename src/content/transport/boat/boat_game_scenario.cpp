/*
 * Builds the story as a list of steps, which Initialize adds part by part in the order of the
 * telling. The parts after the first open with a checkpoint and set their scene in the callback of
 * a fade-in, so that each can also be the place where the story resumes. The boat, Tumo, the water
 * mask and the caught fish are shared by the parts through Context. The swimming fish are started
 * for the fishing part and stopped after it, with _backgroundFishSequences holding their loops in
 * between.
 */
#include "content/transport/boat/boat_sails_game.h"
#include "content/transport/boat/buoy_game.h"
#include "content/transport/boat/fishing_game.h"
#include "engine/core/random.h"
#include "minigame/story/game_scenario.h"

namespace content::boat {

using namespace engine;
using namespace scenario;
using namespace minigame;

struct BoatGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Boat),
            (std::vector<SkeletonRenderer*>, BackgroundFishes), (Node*, BoatWaterMask), (Node*, FishOnBoat),
            (scenario::SlotVisibility*, BoatSail), (std::vector<Node*>, FinalBoats),
            (std::vector<Node*>, BackgroundFishSpawnPoints), (boat::BuoyGame*, BuoyGame),
            (fishing::FishingGame*, FishingGame), (boat::BoatSailsGame*, BoatSailsGame), (BoatGameAudio, GameAudio))
};

/// Tumo jumps into a little boat and paddles it round the buoys, catches fish from it and brings them back to the
/// pier; then the child gives five boats their sails, and a fleet sails away.
class BoatGameScenario : public GameScenario<BoatGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;

    static constexpr Vec2 PierEnd{-2.83f, -3.4f};
    // Given to the walk as both its speed and its normal speed.
    static constexpr float TumoWalkingSpeed = 6;
    /// Over the gap and down into the boat, from the end of the pier.
    static constexpr Vec2 JumpTop{-1.81f, -1.52f};
    // The flight begins 0.15 seconds into the jump step and lasts 0.62, so Tumo lands at 0.77. The
    // boat then rocks for BoatSettlesSeconds, and the step is over at 1.77.
    static constexpr float JumpDelay = 0.15f;
    static constexpr float JumpSeconds = 0.62f;
    static constexpr float BoatSettlesSeconds = 1;
    // The boat takes the higher sorting order during the jump and the lower one once the paddle is
    // up. The later parts that show Tumo set the lower one again for themselves.
    static constexpr int BoatInFrontOfTumo = 41;
    static constexpr int BoatUnderThePaddle = 38;
    /// Where Tumo stands in the boat, behind its rim.
    static constexpr Vec2 TumoInTheBoat{0.7f, 0.45f};
    static constexpr float TumoScale = 0.6f;

    static constexpr Vec2 PierCamera{0, 0};
    static constexpr Vec2 BoatAtThePier{0.3f, -4.45f};
    static constexpr Vec2 RaceCamera{133, 0};
    static constexpr Vec2 RaceStart{128, -4.3f};
    static constexpr float RaceScale = 0.8f;
    static constexpr Vec2 FishingCamera{62, -1};
    static constexpr Vec2 BoatFishing{56.5f, -2.1f};
    static constexpr float FishingScale = 0.85f;
    static constexpr Vec2 SailsCamera{100, 0};
    static constexpr float SailsScale = 0.82f;

    static constexpr float FleetSails = 30;
    static constexpr float FleetSeconds = 15;
    static constexpr float FleetGap = 1.5f;
    static constexpr float StoryEndsAfter = 8;

    void Initialize() override
    {
        // The level names below leave this prefix out, while the checkpoint names spell it in
        // full.
        Defaults.LevelPrefix = "t6_c10_a2_";
        GetIntoTheBoat();
        RoundTheBuoys();
        CatchTheFish();
        BackToThePier();
        GiveTheBoatsTheirSails();
    }

    Node* BoatNode() const { return Context.Boat->GetNode(); }

    /// Tumo in the boat, as every view after the first finds him, also in a story resumed there.
    void SitInTheBoat() const
    {
        Node* tumo = Context.Tumo->GetNode();
        tumo->SetActive(true);
        // The parent is set before the local values, since those count from the boat. Callers may
        // then place and scale the boat afterwards, and Tumo goes along with it.
        tumo->SetParent(BoatNode());
        tumo->SetLocalPosition(TumoInTheBoat);
        tumo->SetLocalScale(TumoScale);
        tumo->SetAngle(0);
        // The mask hangs on the boat so that it follows wherever the boat is placed or paddled.
        Context.BoatWaterMask->SetParent(BoatNode());
    }

    void GetIntoTheBoat()
    {
        SkeletonRenderer* tumo = Context.Tumo;
        IGameScenario* const jump = Custom([this](Action next) {
            Node* tumo = Context.Tumo->GetNode();
            // Tumo becomes the boat's child before he flies, so the rocking after the landing
            // carries him too.
            tumo->SetParent(BoatNode());
            // Here the offset is added in world units, while SitInTheBoat applies it in the boat's
            // own space. There the boat's scale counts: at RaceScale the 0.7 across becomes 0.56.
            const Vec2 inTheBoat = Vec2(BoatNode()->Position()) + TumoInTheBoat;
            Sequence(this)
                .Append(TweenPath(tumo, {Vec3(JumpTop, 0), Vec3(inTheBoat, 0)}, JumpSeconds, PathShape::CatmullRom)
                            .SetEase(Ease::Linear)
                            .SetDelay(JumpDelay))
                .Append(ShakePosition(BoatNode(), Vec3(0, 0.2f, 0), BoatSettlesSeconds, {.Vibrato = 5}))
                .OnComplete(std::move(next));
        });
        // The walk does not hold up the list, so the one-second wait after it decides when the
        // jump begins. Within the jump, the boat's order changes at 0.35 seconds, which is 0.2
        // into the flight, when Tumo is already in the air.
        Add({
            Level("p1_Boat_intro_1",
                  {
                      Voice(BOAT_MOM_1),
                      Talk(tumo, BOAT_KID_2, Idle_Surprise_Talk, {.Idle = NameOf(Idle)}),
                      WalkTo(tumo, PierEnd, Walk, NameOf(Idle),
                             {.Speed = TumoWalkingSpeed, .NormalSpeed = TumoWalkingSpeed, .WaitForEnd = false}),
                      Wait(1),
                      Together({
                          Animate(tumo, Jump, {.Loop = false, .WaitForEnd = true, .Then = NameOf(Idle)}),
                          jump,
                          InTurn({Wait(0.35f), SortAt(Context.Boat, BoatInFrontOfTumo)}),
                      }),
                      Talk(tumo, BOAT_KID_3, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(BOAT_MOM_4),
                      Animate(tumo, Up_Pandle, {.Loop = false, .WaitForEnd = true}),
                      SortAt(Context.Boat, BoatUnderThePaddle),
                      Animate(tumo, Idle_Pandle_Win, {.Loop = false, .WaitForEnd = true}),
                      Talk(tumo, BOAT_MOM_5, Idle_Pandle_Tap, {.Idle = NameOf(Idle_Pandle)}),
                      Wait(1),
                  }),
            FadeOut(),
        });
    }

    void RoundTheBuoys()
    {
        const Script task{Task(BOAT_MOM_6)};
        // The paddling animation and the sorting order are set again, because a story resumed at
        // this checkpoint has not played the first part.
        Add({
            Checkpoint("t6_c10_a2_p2_Boat_buoy"),
            Wait(0.1f),
            Animate(Context.Tumo, Idle_Pandle),
            SortAt(Context.Boat, BoatUnderThePaddle),
            FadeInAt(RaceCamera,
                     [this] {
                         SitInTheBoat();
                         Place(BoatNode(), RaceStart, RaceScale);
                     }),
            GameLevel("p2_Boat_buoy", task, Play(Context.BuoyGame, {BoatNode(), Context.Tumo})),
            FadeOut(),
        });
    }

    void CatchTheFish()
    {
        // Only the second line is the task; the first is plain narration.
        const Script leadIn{Voice(BOAT_MOM_9), Task(BOAT_MOM_9_1)};
        // The fish are stopped after the fade-out, so that they are not seen to freeze.
        Add({
            Checkpoint("t6_c10_a2_p3_Boat_fishing"),
            Animate(Context.Tumo, Idle_Pandle),
            SortAt(Context.Boat, BoatUnderThePaddle),
            FadeInAt(FishingCamera,
                     [this] {
                         InitializeFishesMoving();
                         SitInTheBoat();
                         Place(BoatNode(), BoatFishing, FishingScale);
                     }),
            GameLevel("p3_Boat_fishing", leadIn, Play(Context.FishingGame)),
            FadeOut(),
            Do([this] { StopTheFishes(); }),
        });
    }

    void BackToThePier()
    {
        Add({
            Checkpoint("t6_c10_a2_p4_Boat_intro_2"),
            Animate(Context.Tumo, Idle),
            SortAt(Context.Boat, BoatUnderThePaddle),
            FadeInAt(PierCamera,
                     [this] {
                         SitInTheBoat();
                         // The catch is on board for this part only, and is hidden again once the
                         // view has faded out.
                         Context.FishOnBoat->SetActive(true);
                         Place(BoatNode(), BoatAtThePier, 1);
                     }),
            Level("p4_Boat_intro_2",
                  {
                      Voice(BOAT_MOM_10),
                      Talk(Context.Tumo, BOAT_KID_11, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(BOAT_MOM_12),
                  }),
            FadeOut(),
            Do([this] { Context.FishOnBoat->SetActive(false); }),
        });
    }

    void GiveTheBoatsTheirSails()
    {
        // The first line is the task, which the game says again as a hint.
        const Script leadIn{Task(BOAT_MOM_13), Voice(BOAT_MOM_14)};
        // The closing line does not hold up the list, so the fleet sets off while it is being
        // spoken.
        Add({
            Checkpoint("t6_c10_a2_p5_Boat_sails"),
            FadeInAt(SailsCamera,
                     [this] {
                         // Tumo is not in this part, so SitInTheBoat is not called, and the water
                         // mask has to be hung on the boat separately.
                         Context.Tumo->GetNode()->SetActive(false);
                         // BackToThePier hides the fish at its end, but a story resumed at this
                         // checkpoint has not run that step.
                         Context.FishOnBoat->SetActive(false);
                         Context.BoatWaterMask->SetParent(BoatNode());
                         BoatNode()->SetLocalScale(SailsScale);
                     }),
            GameLevel("p5_Boat_sails", leadIn, Play(Context.BoatSailsGame, {Context.Boat, Context.BoatSail})),
            Voice(BOAT_MOM_15, {.WaitForEnd = false}),
            Custom([this](Action next) {
                SailAway();
                // The step ends after 8 seconds although each boat sails for 15, so the story
                // closes with the fleet still moving.
                After(StoryEndsAfter, std::move(next));
            }),
        });
    }

    /// The fleet sails off, the last boat first.
    void SailAway() const
    {
        const auto count = static_cast<float>(Context.FinalBoats.size());
        for (size_t i = 0; i < Context.FinalBoats.size(); ++i) {
            Node* boat = Context.FinalBoats[i];
            // With five boats the delays are 5, 3.5, 2, 0.5 and 0 seconds; the last would be -1
            // and is raised to 0. All boats move at 30 / 15 = 2 units a second, so a gap of 1.5
            // seconds puts 3 units between the ways two boats have gone.
            const float delay = std::max(0.f, count - FleetGap * static_cast<float>(i));
            TweenMoveX(boat, boat->Position().x + FleetSails, FleetSeconds).SetEase(Ease::Linear).SetDelay(delay);
        }
    }

    /// Fish that swim to and fro in the water under the boat, each in a lane of its own.
    void InitializeFishesMoving()
    {
        // Only the first two points are used. With any fish present there must be at least two, or
        // `at` throws.
        const std::vector<Node*>& ends = Context.BackgroundFishSpawnPoints;
        for (size_t i = 0; i < Context.BackgroundFishes.size(); ++i) {
            SkeletonRenderer* fish = Context.BackgroundFishes[i];
            // The first fish swims 1.5 above the points, the second 3, and so on.
            const Vec2 lane(0, 1.5f * static_cast<float>(i + 1));
            // Even fish start at the first point and odd ones at the second, so neighbouring lanes
            // run in opposite directions.
            const Vec2 from = Vec2(ends.at(i % 2)->Position()) + lane;
            const Vec2 to = Vec2(ends.at(1 - i % 2)->Position()) + lane;
            fish->GetNode()->SetPosition(from);
            // The starting side decides which way the fish faces, so this sign must change
            // together with the choice of `from` and `to`.
            fish->SetSkeletonScaleX(i % 2 == 0 ? -1.f : 1.f);
            // Runs twice in a loop, once at each end, so the fish faces its first way again when
            // the loop restarts.
            const auto turn = [fish] { fish->SetSkeletonScaleX(-fish->SkeletonScale().x); };
            // The random times are drawn once, while the sequence is built: a fish repeats its own
            // pace in every loop, though its way out and its way back may differ. The way back
            // ends at `from`, so the restart causes no jump.
            _backgroundFishSequences.push_back(
                Sequence(this)
                    .Append(
                        TweenMove(fish->GetNode(), to, static_cast<float>(Random::Range(6, 10))).SetEase(Ease::Linear))
                    .AppendCall(turn)
                    .Append(TweenMove(fish->GetNode(), from, static_cast<float>(Random::Range(6, 10)))
                                .SetEase(Ease::Linear))
                    .AppendCall(turn)
                    .SetDelay(static_cast<float>(Random::Range(0, 3)))
                    .SetLoops(Endless, Loop::Restart));
        }
    }

    void StopTheFishes()
    {
        for (SkeletonRenderer* fish : Context.BackgroundFishes)
            KillTweens(fish->GetNode());
        // These sequences are made on the scenario and not on the fish, so they are ended through
        // their kept handles. They loop endlessly and would not stop by themselves.
        for (const Tween& swim : _backgroundFishSequences)
            swim.Kill();
        // Emptied so that a later InitializeFishesMoving does not add to handles that are already
        // dead.
        _backgroundFishSequences.clear();
    }

    // The delay is tied to the scenario, like the sequences above.
    Tween After(float seconds, Action then) { return Delay(this, seconds, std::move(then)); }

    std::vector<Tween> _backgroundFishSequences;
};

REGISTER_TYPE(BoatGameScenario);

} // namespace content::boat
