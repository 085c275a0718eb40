/*
 * Scripts the train story in four scenes: the engine's arrival, the smoke drawing and the
 * departure, the coupling of carriages in the yard, and the feeding. Initialize queues the steps
 * in story order, and the lambdas inside them move the actors when their step runs. From the
 * second scene on, each opens with a checkpoint and places its actors anew as it fades in, so it
 * doesn't lean on where the scene before left them. The engine's place and animation speed carry
 * over between scenes unless set again, as does the volume of the train's sound.
 */
#include "content/cast/locomotive.h"
#include "content/cast/monkey.h"
#include "content/transport/train/carriage_game.h"
#include "content/transport/train/eat_game.h"
#include "content/transport/train/smoke_game.h"
#include "minigame/story/game_scenario.h"

namespace content::train {

using namespace engine;
using namespace scenario;
using namespace minigame;

/// Where the train and Tumo stand in each view.
struct TrainGamePointsContext {
    /// At the engine's cab at the station, then in the yard.
    std::vector<Node*> Tumo;
    /// The engine where it stops, where it waits for its smoke, in the yard; then the carriages where the animals eat.
    std::vector<Node*> Train;

    // The scenes read Tumo up to index 1 and Train up to index 5 with at(), which throws on a
    // shorter list.
    RECORD_FIELDS(Required(Tumo), Required(Train))
};

// Monkey must reach index 2, Train index 4 and CounterElements index 5. SmokeGameLine is held by
// value and the smoke game is given its address, so the context must outlive that game.
struct TrainGameContext : BaseContext {
    CONTEXT(BaseContext, (SkeletonRenderer*, Tumo), (SkeletonRenderer*, Elephant), (SkeletonRenderer*, Panda),
            (std::vector<SkeletonRenderer*>, Monkey), (SkeletonRenderer*, Lion),
            (std::vector<SkeletonRenderer*>, Train), (train::SmokeGame*, SmokeGame),
            (train::CarriageGame*, CarriageGame), (train::EatGame*, EatGame), (templates::LineHelper, SmokeGameLine),
            (std::vector<Node*>, CounterElements), (TrainGamePointsContext, PointsContext),
            (AudioSource*, TrainAudioSource), (TrainGameAudio, GameAudio))
};

/// A steam train pulls into the station. The child draws its smoke and Tumo rides off in the engine; in the yard the
/// child couples on the carriages of the zoo train, and at the end feeds the lion, the monkey and the elephant.
class TrainGameScenario : public GameScenario<TrainGameContext> {
    using enum AudioNames;
    using enum AnimationTumo;
    using Train = AnimationTrain;

    static constexpr float ArriveSeconds = 3;
    static constexpr float CallAfterSeconds = 1.5f;
    static constexpr float SoundUpSeconds = 1;
    static constexpr float LeaveSeconds = 3;
    static constexpr float LeaveDistance = 10;
    // One second less than LeaveSeconds, so the call and the fade-out start while the train is
    // still rolling.
    static constexpr float AfterLeavingSeconds = 2;
    static constexpr Vec2 YardCamera{0, -24};
    static constexpr Vec2 DinnerCamera{30, -24};
    static constexpr float PanelDropSeconds = 0.4f;
    static constexpr float ItemSpringSeconds = 0.3f;
    /// The carriages placed for dinner, and the points they stand at.
    static constexpr std::array<std::pair<size_t, size_t>, 3> DinnerCarriages{{{1, 3}, {4, 4}, {2, 5}}};

    void Initialize() override
    {
        // Set before the scenes that use it are built: followed by "p2_Train_steam" it spells that
        // scene's checkpoint, "t6_c10_a1_p2_Train_steam". The feeding scene's level and checkpoint
        // share a name without it, hence the clearing before that call.
        Defaults.LevelPrefix = "t6_c10_a1_";
        ComeIntoTheStation();
        DrawTheSmoke();
        CoupleTheCarriages();
        Defaults.LevelPrefix.clear();
        FeedTheAnimals();
    }

    SkeletonRenderer* Engine() const { return Context.Train.at(0); }
    const TrainGamePointsContext& Points() const { return Context.PointsContext; }
    // Only the point's x scale is passed on, so an uneven y scale on a point has no effect.
    static void PlaceAs(AnyNode thing, const Node* point) { Place(thing, point->Position(), point->LocalScale().x); }

    void ComeIntoTheStation()
    {
        SkeletonRenderer* engine = Engine();
        AudioSource* sound = Context.TrainAudioSource;
        // Read while the script is built and copied into the lambda, which runs after this method
        // has returned.
        const Vec2 stop = Points().Train.at(0)->Position();
        Add(Level("p1_Train_intro_1",
                  {
                      Custom([this, sound](Action next) {
                          // The sound rises from silence, and the next step waits for full volume,
                          // so the rise is over before the fade that goes with the braking begins.
                          sound->SetVolume(0);
                          sound->Play();
                          TweenVolume(sound, 1, SoundUpSeconds).SetTarget(this).OnComplete(std::move(next));
                      }),
                      Together({
                          Custom([engine, sound, stop](Action next) {
                              // The wheels slow to a stop as it pulls in.
                              TweenMove(engine, stop, ArriveSeconds).SetEase(Ease::OutSine).OnComplete([sound, next] {
                                  sound->Stop();
                                  next();
                              });
                              TweenVolume(sound, 0, ArriveSeconds);
                              TweenValue(engine, 1, 0, ArriveSeconds,
                                         [engine](float scale) { engine->SetTimeScale(scale); });
                          }),
                          InTurn({Wait(CallAfterSeconds), Voice(CHU_CHU)}),
                      }),
                      Voice(MOM_01),
                      Talk(Context.Tumo, KID_02, Wow_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_03),
                      Talk(Context.Tumo, KID_04, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_05),
                      Talk(Context.Tumo, KID_06, Idle_Talk, {.Idle = NameOf(Idle)}),
                      Voice(MOM_07),
                  }));
        Add(FadeOut());
    }

    minigame::Step Praise()
    {
        Line praise;
        // The line is picked when the step is built, not when it runs. Its voice isn't waited for,
        // so Tumo's hello can start while the praise is still being spoken.
        praise.Id = Context.GameAudio.GetCorrectKey();
        return Voice(praise, {.WaitForEnd = false});
    }

    void DrawTheSmoke()
    {
        SkeletonRenderer* engine = Engine();
        SkeletonRenderer* tumo = Context.Tumo;
        AudioSource* sound = Context.TrainAudioSource;
        // The task is said before the game is made, which takes it as its own.
        const Script leadIn{Voice(MOM_08), Task(MOM_09), Voice(MOM_10)};
        const minigame::Step game = InTurn({
            Play(Context.SmokeGame, {Context.GetMiniGameData(), &Context.SmokeGameLine}),
            Praise(),
            AnimateOnce(tumo, Idle_Hello, NameOf(Idle)),
        });
        Add({
            Checkpoint("t6_c10_a1_p2_Train_steam"),
            FaceLeft(tumo),
            Animate(engine, Train::Idle),
            FadeIn([this, engine, tumo] {
                Place(tumo, Points().Tumo.at(0)->Position());
                Place(engine, Points().Train.at(1)->Position());
                // It stands as it stopped, however the story came here.
                engine->SetTimeScale(0);
            }),
            GameLevel("p2_Train_steam", leadIn, game),
            Animate(engine, Train::Drive),
            Custom([this, engine, tumo, sound](Action next) {
                // Called first, so that the script goes on to its wait while the tweens below run.
                // Called when they complete, it would put the full 3 seconds of leaving before
                // that wait.
                next();
                sound->SetVolume(1);
                sound->Play();
                // Both go the same distance with the same ease, so Tumo keeps his place in the
                // engine.
                for (Node* rider : {engine->GetNode(), tumo->GetNode()}) {
                    TweenMoveX(rider, rider->Position().x - LeaveDistance, LeaveSeconds)
                        .SetEase(Ease::InSine)
                        .SetTarget(this);
                }
                TweenVolume(sound, 0, LeaveSeconds).SetTarget(this).OnComplete([sound] { sound->Stop(); });
                TweenValue(engine, 0, 1, LeaveSeconds, [engine](float scale) { engine->SetTimeScale(scale); });
            }),
            Wait(AfterLeavingSeconds),
            Voice(CHU_CHU, {.WaitForEnd = false}),
            FadeOut(),
        });
    }

    void CoupleTheCarriages()
    {
        SkeletonRenderer* engine = Engine();
        SkeletonRenderer* tumo = Context.Tumo;
        Add({
            Checkpoint("t6_c10_a1_p3_Train_carriage"),
            FaceLeft(tumo),
            // The train waits in the yard.
            Animate(engine, Train::Idle),
            Animate(tumo, Idle),
            FadeInAt(YardCamera,
                     [this, engine, tumo] {
                         PlaceAs(tumo, Points().Tumo.at(1));
                         PlaceAs(engine, Points().Train.at(2));
                         // The smoke scene freezes the engine at 0. Setting 1 here lets the idle
                         // animation move even when the story starts at this checkpoint.
                         engine->SetTimeScale(1);
                     }),
            GameLevel("p3_Train_carriage", {Voice(MOM_11)}, Play(Context.CarriageGame)),
            FadeOut(),
        });
    }

    /// The panel drops into view, and its picture springs out of it to its place.
    minigame::Step AppearCounter(const std::vector<Node*>& elements)
    {
        if (elements.size() < 2)
            return nullptr;
        Node* panel = elements[0];
        Node* item = elements[1];
        // The panel's height above its parent's origin is how far both things fall: at local y 3
        // and world y -20, the panel's goal is -23.
        const Vec2 drop{0, panel->LocalPosition().y};
        const Vec2 panelGoal = Vec2(panel->Position()) - drop;
        const Vec2 itemGoal = Vec2(item->Position()) - drop;
        // This has to follow the reading of itemGoal, which needs the item's own place; from here
        // on the item waits at its parent's origin.
        item->SetLocalPosition(Vec3(0));
        return InTurn({
            Move(panel, panelGoal, {.Time = PanelDropSeconds, .Ease = Ease::OutBack}),
            Move(item, itemGoal, {.Time = ItemSpringSeconds, .Ease = Ease::OutBack}),
        });
    }

    minigame::Step AppearCounter(size_t pair)
    {
        // The list holds a panel and its picture in turn, so pair 2 takes elements 4 and 5.
        const std::vector<Node*>& all = Context.CounterElements;
        return AppearCounter({all.at(2 * pair), all.at(2 * pair + 1)});
    }

    void FeedTheAnimals()
    {
        const std::vector<SkeletonRenderer*>& monkeys = Context.Monkey;
        // The goals of the counters are worked out here, from where the panels stand while the
        // script is built; the drops themselves run later, between the spoken lines.
        const Script leadIn{
            Voice(MOM_17),    Voice(MOM_18), AppearCounter(0), Voice(MOM_20),
            AppearCounter(1), Voice(MOM_21), AppearCounter(2), Task(MOM_22),
        };
        const minigame::Step game = Play(Context.EatGame);
        Add({
            Checkpoint("gameplay_animals_eat"),
            Wait(0.1f),
            Animate(monkeys.at(2), AnimationMonkey::Idle_Stay),
            Hide(monkeys.at(1)),
            Hide(monkeys.at(0)),
            FadeInAt(DinnerCamera,
                     [this] {
                         // Puts the carriages at their points whatever the yard game did with
                         // them: carriage 1 goes to point 3, carriage 4 to point 4 and carriage 2
                         // to point 5. The engine, index 0, isn't among them and stays where it
                         // was.
                         for (const auto& [carriage, point] : DinnerCarriages) {
                             PlaceAs(Context.Train.at(carriage), Points().Train.at(point));
                             // Coupled on, as the yard left them.
                             if (auto* hold = Context.Train.at(carriage)->GetNode()->Attached<Collider2D>())
                                 hold->SetEnabled(false);
                         }
                     }),
            GameLevel("gameplay_animals_eat", leadIn, game),
        });
    }
};

REGISTER_TYPE(TrainGameScenario);

} // namespace content::train
