#include "engine/collision/collider.h"
#include "engine/collision/collision.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigame/finger.h"
#include "minigame/mini_game.h"
#include "playtest/play.h"
#include "playtest/player/eyes.h"
#include "playtest/processes.h"
#include "playtest/sandbox.h"
#include "scenario/abstract_game_scenario.h"
#include "support/engine_test.h"

#include <csignal>
#include <fmt/ranges.h>

namespace play_test {

using namespace playtest;
using namespace scenario;
using testing::ElementsAre;
using testing::HasSubstr;

ENUM(Flaw, None, Stall, CompletesTwice, LogsError, Throws, MissingAsset, LateError, DarkForABreath, DarkForLong);

/// Waits for a touch, as a mini-game does, and then shows its flaw.
class FlawedStep final : public Component, public IGameScenario {
    void StartScenario(Action completeAction) override { _complete = std::move(completeAction); }
    void TerminateScenario() override {}

    void OnFrame() override
    {
        if (!_complete || !Input::WasPointerPressed() || _flaw == Flaw::Stall)
            return;
        const Action complete = std::exchange(_complete, nullptr);
        complete();
        switch (_flaw) {
        case Flaw::CompletesTwice: return complete();
        case Flaw::LogsError: return Log::Error("The ball is lost");
        case Flaw::Throws: throw std::out_of_range("No such ball");
        case Flaw::MissingAsset: Assets::Load<Prefab>("prefabs/ball"); return;
        case Flaw::LateError: Delay(this, 3, [] { Log::Error("Too late"); }); return;
        case Flaw::DarkForABreath: return CoverView(1.5f);
        case Flaw::DarkForLong: return CoverView(2.5f);
        default: return;
        }
    }

    void CoverView(float seconds)
    {
        Node* dark = FindNode("Dark", Inactive::Include);
        dark->SetActive(true);
        Delay(this, seconds, [dark] { dark->SetActive(false); });
    }

    Action _complete;
    Flaw _flaw = Flaw::None;

    FIELDS(Component, _flaw)
};

class FlawedStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }

    void Initialize() override
    {
        Scenario = {Make<SkipScenario>(SkipScenarioData{"start"}), SendLevelStartedEventAsScenario("ball"),
                    Attached<FlawedStep>(), Make<SkipScenario>(SkipScenarioData{"afterwards"}),
                    Make<WaitScenario>(WaitScenarioData{1})};
    }
};

/// Rolls the ball out of view before its checkpoint. Only a story that sets up its view puts it there again when
/// resumed.
class RollingStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }

    void Initialize() override
    {
        const auto rollAway = [ball = FindNode("Ball")] { ball->SetPosition({30, 0}); };
        Scenario = {Make<WaitScenario>(WaitScenarioData{1}), CustomScenario::Immediate(rollAway),
                    Make<SkipScenario>(SkipScenarioData{"rolled"}),
                    CustomScenario::Immediate(_setsUp ? rollAway : Action([] {})),
                    Make<WaitScenario>(WaitScenarioData{2})};
    }

    bool _setsUp = false;

    FIELDS(AbstractGameScenario, _setsUp)
};

/// Shows the finger on the ball now and then, and ends when a touch reaches the ball.
class PointedStep final : public Component, public IGameScenario {
    void StartScenario(Action completeAction) override { _complete = std::move(completeAction); }
    void TerminateScenario() override {}

    void OnFrame() override
    {
        if (!_complete)
            return;
        Node* ball = FindNode("Ball");
        if (Input::WasPointerPressed()) {
            const Hit hit = Collision::FirstAt2D(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
            if (hit && hit.GetNode() == ball)
                return std::exchange(_complete, nullptr)();
        }
        constexpr float secondsBetweenHints = 6;
        if ((_untilHint -= Time::Delta()) <= 0) {
            _untilHint = secondsBetweenHints;
            FindNode("Finger")->Attached<minigame::Finger>()->TapOnceAt(ball->Position(), 2);
        }
    }

    Action _complete;
    float _untilHint = 1;
};

class PointedStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override { Scenario = {Attached<PointedStep>()}; }
};

/// Ends at a press on its ball, or on what lies on the ball.
class BallGame final : public minigame::MiniGame<> {
    void OnStartScenario() override { BaseInput.IsLock = false; }

    void OnFrame() override
    {
        const minigame::FingerHit* press = TakePress();
        if (const Node* pressed = press ? press->Hit2D.GetNode() : nullptr; pressed && pressed->IsWithin(_ball))
            GameOver();
    }

    Node* _ball = nullptr;
    /// What else it answers a touch on, with nothing to do about it.
    std::vector<Node*> _others;

    FIELDS(MiniGame, Required(_ball), _others)
};

class BallStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override
    {
        Scenario = {SendLevelStartedEventAsScenario("ball"),
                    Attached<BallGame>()->Initialize({}, minigame::IMiniGameData{})};
    }
};

REGISTER_TYPE(BallGame);
REGISTER_TYPE(BallStory);

/// Ends at a press on its ball, to which the finger points as its scene's idle hints say; unless its idle clock starts
/// again in every frame, so that no hint ever comes. It may first hold the taps, and its clock, for a while, and roll
/// the ball round meanwhile.
class HintedBallGame final : public minigame::MiniGame<> {
    void OnStartScenario() override
    {
        BaseInput.IsLock = false;
        AllowInput(_holdsFor <= 0);
    }

    void OnFrame() override
    {
        if (_startsIdleClockAgain)
            TimeHelpInvoker.Reset();
        if (IsInputLocked && (_held += Time::Delta()) >= _holdsFor)
            AllowInput(true);
        if (IsInputLocked && _rollsMeanwhile) {
            constexpr float radius = 2;
            _ball->SetPosition(Vec2(std::cos(_held), std::sin(_held)) * radius);
        }
        const minigame::FingerHit* press = TakePress();
        if (const Node* pressed = press ? press->Hit2D.GetNode() : nullptr; pressed && pressed->IsWithin(_ball))
            GameOver();
    }

    void FingerHelp() override { FindNode("Finger")->Attached<minigame::Finger>()->TapOnceAt(_ball->Position(), 2); }

    Node* _ball = nullptr;
    bool _startsIdleClockAgain = false;
    float _holdsFor = 0;
    bool _rollsMeanwhile = false;
    float _held = 0;

    FIELDS(MiniGame, Required(_ball), _startsIdleClockAgain, _holdsFor, _rollsMeanwhile)
};

class HintedBallStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override
    {
        Scenario = {SendLevelStartedEventAsScenario("ball"),
                    Attached<HintedBallGame>()->Initialize({}, minigame::IMiniGameData{})};
    }
};

REGISTER_TYPE(HintedBallGame);
REGISTER_TYPE(HintedBallStory);

/// Goes its way, so far a second.
class Walking final : public Component {
    void OnFrame() override { GetNode()->Translate(_way * Time::Delta()); }

    Vec2 _way;

    FIELDS(Component, _way)
};

/// Takes touches, unseen, for all but that share of each second.
class Shutting final : public Component {
    void OnFrame() override
    {
        GetNode()->Attached<engine::Collider>()->SetEnabled(std::fmod(Time::Now(), 1.f) >= _open);
    }

    float _open = 0;

    FIELDS(Component, _open)
};

class WaitingStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override { Scenario = {Make<WaitScenario>(WaitScenarioData{3})}; }
};

REGISTER_TYPE(Walking);
REGISTER_TYPE(Shutting);
REGISTER_TYPE(WaitingStory);
REGISTER_TYPE(FlawedStep);
REGISTER_TYPE(PointedStep);
REGISTER_TYPE(PointedStory);
REGISTER_TYPE(FlawedStory);
REGISTER_TYPE(RollingStory);

/// Its ground covers a window of any shape unless it is given a size.
PlayResult PlayFlawed(Flaw flaw, PlayRequest request = {}, std::string_view groundSize = "[60, 40]")
{
    const Sandbox sandbox;
    Log::SetPrinting(false);
    request.Scene = "ExampleFlaw";
    request.StallSeconds = 60;
    request.LoadScene = [flaw, groundSize] {
        const std::string story =
            fmt::format("play_test::FlawedStory: , play_test::FlawedStep: {{flaw: {}}}", NameOf(flaw));
        const std::string ground = fmt::format("Ground: {{ColorRenderer: {{size: {}}}, layer: Background}}, Dark: "
                                               "{{active: false, ColorRenderer: {{size: [90, 50]}}, layer: Curtain}}",
                                               groundSize);
        Scenes::LoadNow(Data::ParseYaml(
            "{scene: ExampleFlaw, objects: {Story: {Camera: , " + story + "}, " + ground + "}}", "test.yaml"));
    };
    return Play(request);
}

TEST(Referee, FailsOnEachKindOfFlawAndOnlyThen)
{
    const std::pair<Flaw, std::string> cases[] = {
        {Flaw::Stall, "step 2 play_test::FlawedStep (level ball): stalled"},
        {Flaw::CompletesTwice, "Step 2 (play_test::FlawedStep) completed a second time"},
        {Flaw::LogsError, "The ball is lost"},
        {Flaw::Throws, "No such ball"},
        {Flaw::MissingAsset, "prefabs/ball"},
        {Flaw::LateError, "Too late"},
    };
    for (const auto& [flaw, complaint] : cases)
        EXPECT_THAT(PlayFlawed(flaw).Failure, HasSubstr(complaint));
    EXPECT_EQ(PlayFlawed(Flaw::None).Failure, "");
}

TEST(Referee, FailsOnAViewThatStaysDarkForLongerThanABreath)
{
    const PlayResult breath = PlayFlawed(Flaw::DarkForABreath);
    EXPECT_EQ(breath.Failure, "");
    EXPECT_NEAR(breath.LongestCoverSeconds, 1.5f, 0.1f);
    EXPECT_THAT(PlayFlawed(Flaw::DarkForLong).Failure,
                AllOf(HasSubstr("the view stayed dark for more than 2 s, from "), HasSubstr("(level ball)")));
}

TEST(Referee, FailsOnAViewThatShowsTheEdgeOfItsSceneryInAWindowOfAnotherShape)
{
    // The fixed screen shows 21.65 x 10 units; a window of 16:9 shows 12.2 units of height, one of 4:3 16.2, and one
    // of 21:9 28.4 units of width.
    EXPECT_THAT(PlayFlawed(Flaw::None, {}, "[28.6, 10.2]").Failure,
                AllOf(HasSubstr("(level ball): at 16x9, "),
                      HasSubstr("% of the view is bare, beyond the edge of its scenery")));
    EXPECT_THAT(PlayFlawed(Flaw::None, {}, "[24, 16.4]").Failure, HasSubstr("at 21x9, "));
    EXPECT_THAT(PlayFlawed(Flaw::None, {}, "[28.6, 14]").Failure, HasSubstr("at 4x3, "));
    EXPECT_EQ(PlayFlawed(Flaw::None, {}, "[28.6, 16.4]").Failure, "");
}

/// Plays, in a sandbox of its own, a scene of those objects.
PlayResult PlayScene(std::string_view scene, const std::string& objects)
{
    const Sandbox sandbox;
    Log::SetPrinting(false);
    PlayRequest request{.Scene = std::string(scene), .StallSeconds = 60};
    request.LoadScene = [&] {
        Scenes::LoadNow(Data::ParseYaml(fmt::format("{{scene: {}, objects: {}}}", scene, objects), "test.yaml"));
    };
    return Play(request);
}

/// A lantern two units wide, with what it does, standing in the right margin of a window of 21:9 where the passage
/// beside the one in view begins; and what the camera does.
PlayResult PlayWithLanternBeside(std::string_view lantern, std::string_view camera = "")
{
    // The fixed screen shows 10.8 units at each side of the camera, a window of 21:9 14.2.
    return PlayScene("ExampleLantern",
                     fmt::format("{{Story: {{Camera: , play_test::WaitingStory: {}}}, Ground: {{ColorRenderer: "
                                 "{{size: [60, 40]}}, layer: Background}}, Here: {{Backdrop: {{width: 24}}}},"
                                 " There: {{Backdrop: {{width: 24}}, at: [24, 0]}}, Lantern: {{ColorRenderer: "
                                 "{{size: [2, 2]}}, color: \"#f80\", order: 5, {}}}}}",
                                 camera, lantern));
}

TEST(Referee, FailsOnAThingThatWaitsInAMarginWhereAnotherPassageBeginsButNotOnOneOnItsWayIn)
{
    const std::pair<std::string_view, bool> cases[] = {
        {"at: [13, 0]", true},
        // A walk of a unit a second comes more than half a unit nearer between planning a picture and taking it.
        {"at: [14.5, 0], play_test::Walking: {way: [-1, 0]}", false},
        {"at: [12.5, 0], play_test::Walking: {way: [1, 0]}", false},
        // One that rises and falls beside the view, as a boat on the waves, waits there.
        {"at: [13, -1], play_test::Walking: {way: [0, 1]}", true},
        // One that shows only inside a mask draws nothing where no mask lies.
        {"at: [13, 0], mask: VisibleInsideMask", false},
    };
    for (const auto& [lantern, isFound] : cases) {
        const std::string failure = PlayWithLanternBeside(lantern).Failure;
        if (isFound)
            EXPECT_THAT(failure, AllOf(HasSubstr("at 21x9, "), HasSubstr("shows things of another passage (Lantern)")))
                << lantern;
        else
            EXPECT_EQ(failure, "") << lantern;
    }
    // A camera that eases slowly towards it brings it in, though it comes far less than half a unit nearer between
    // planning a picture and taking it.
    EXPECT_EQ(PlayWithLanternBeside("at: [13, 0]", ", play_test::Walking: {way: [0.2, 0]}").Failure, "");
}

/// A passage in view, the one beside it, and those things, in a window of 21:9 that shows 3.4 units beyond the fixed
/// screen at each side.
std::string PlayBesidePassages(std::string_view here, std::string_view things)
{
    return PlayScene("ExampleBeside",
                     fmt::format("{{Story: {{Camera: , play_test::WaitingStory: }}, Ground: {{ColorRenderer: "
                                 "{{size: [60, 40]}}, layer: Background}}, {}, There: {{Backdrop: {{width: 24}}, "
                                 "at: [24, 0]}}{}}}",
                                 here, things))
        .Failure;
}

TEST(Referee, FindsWhatWaitsBesideTheFixedScreenByItsPassageWhereverItsMiddleLiesAndHoweverSmall)
{
    const std::string here = "Here: {Backdrop: {width: 24}}";
    const std::string found = "shows things of another passage";
    const struct {
        std::string Here;
        std::string Things;
        std::string Found;
    } cases[] = {
        // A hailstone of a later passage, waiting where the backdrop in view still reaches, a few pixels of the view.
        {here, ", Stone: {ColorRenderer: {size: [0.3, 0.3]}, at: [11.4, -2], order: 5}", "(Stone)"},
        // A character that waits beside the view to come in, where the backdrop in view still reaches.
        {"Here: {Backdrop: {width: 30}}",
         ", Cub: {rig: characters/lion, skin: Cub, animation: Idle, at: [13, -2], scale: 0.5}", "(Cub)"},
        // A car of the passage's own that stands at the end of its road, while a lamp of the passage is in view.
        {"Street: {children: {Here: {Backdrop: {width: 24}}, Lamp: {ColorRenderer: {size: [1, 3]}, order: 5}, Car: "
         "{ColorRenderer: {size: [2, 1]}, at: [12.5, -3], order: 5}}}",
         "", "(Street)"},
        // A cub that climbs out over the top of the fixed screen, its feet just beyond it, is on its way out: it has
        // come the way from inside too.
        {here,
         ", Cub: {rig: characters/lion, skin: Cub, animation: Idle, at: [0, 4.4], scale: 0.5, play_test::Walking: "
         "{way: [0, 1]}}",
         ""},
        // The same car partly in view is the passage's own.
        {"Street: {children: {Here: {Backdrop: {width: 24}}, Car: {ColorRenderer: {size: [2, 1]}, at: [10.5, -3], "
         "order: 5}}}",
         "", ""},
        // The scenery of a passage beside, taller than the one in view, reaches into the fixed screen: its hills are
        // drawn over the wall in view, though its sky lies behind the wall.
        {"Here: {Backdrop: {width: 24}, children: {Wall: {ColorRenderer: {size: [24, 20]}, color: \"#db9\", order: "
         "1}}}",
         ", Beyond: {Backdrop: {width: 24, height: 30}, at: [-22, 0], children: {Sky: {ColorRenderer: {size: [24, "
         "30]}, "
         "color: \"#9cf\", order: -5}, Hills: {strip: scenery/land/grass, order: 3}}}",
         "(Beyond)"},
    };
    for (const auto& [passage, things, part] : cases) {
        const std::string failure = PlayBesidePassages(passage, things);
        if (part.empty())
            EXPECT_EQ(failure, "") << passage << things;
        else
            EXPECT_THAT(failure, AllOf(HasSubstr(found), HasSubstr(part))) << passage << things;
    }
}

/// A view that reaches a few units over the seam between two backdrops, the one beside repeating that strip.
std::string PlayAcrossASeamInto(std::string_view strip)
{
    // The camera stands 8 units from the seam, where the fixed screen shows 10.8 units at each side.
    return PlayScene("ExampleSeam",
                     fmt::format("{{Story: {{at: [4, 0], Camera: , play_test::WaitingStory: }}, Ground: "
                                 "{{ColorRenderer: {{size: [60, 40]}}, layer: Background}}, Here: {{Backdrop: "
                                 "{{width: 24}}, children: {{Grass: {{strip: scenery/land/grass, order: 1}}}}}}, "
                                 "There: {{Backdrop: {{width: 24}}, at: [24, 0], children: {{Strip: {{strip: {}, "
                                 "order: 1}}}}}}}}",
                                 strip))
        .Failure;
}

TEST(Referee, FindsNoOtherPassageWhereTheSameSceneryGoesOnAcrossASeam)
{
    EXPECT_EQ(PlayAcrossASeamInto("scenery/land/grass"), "");
    EXPECT_THAT(PlayAcrossASeamInto("scenery/farm/picket_fence"), HasSubstr("shows things of another passage (There)"));
}

/// A ball of a picture three units wide, which the finger shows, with that collider and what else lies over it.
std::string PlayPointedAt(std::string_view ball, std::string_view over = "")
{
    return PlayScene("ExamplePointed",
                     fmt::format("{{Story: {{Camera: , play_test::PointedStory: , play_test::PointedStep: "
                                 "}}, Finger: {{prefab: prefabs/finger}},"
                                 " Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: Background}},"
                                 " Ball: {{sprite: noto:tomato, scale: 3, order: 5, {}}}{}}}",
                                 ball, over))
        .Failure;
}

TEST(Referee, FailsWhereTheFingerShowsAThingThatDoesNotAnswerWhereItIsDrawn)
{
    EXPECT_EQ(PlayPointedAt("HitBox2D: {}"), "");
    EXPECT_THAT(PlayPointedAt("HitBox2D: {size: [0.25, 0.25], region: true}"),
                AllOf(HasSubstr("the hint finger showed Ball, but a part of its picture "),
                      HasSubstr("does not answer a touch")));
    // Something unseen over it takes the touch.
    EXPECT_THAT(PlayPointedAt("HitBox2D: {}", ", Lid: {ColorRenderer: {size: 4, color: \"#ffffff00\"}, order: 9, "
                                              "HitBox2D: {}}"),
                HasSubstr("the hint finger's tip showed Ball at (0.0, 0.0), but a touch there reaches Lid"));
    // The finger's tip lies on the ball as it is drawn, but off what answers for it, or on its rim, where a touch
    // under the same fingertip reaches nothing.
    EXPECT_THAT(PlayPointedAt("HitBox2D: {size: [0.7, 1.4], offset: [0.4, 0], region: true}"),
                HasSubstr("the hint finger's tip showed Ball at (0.0, 0.0), but a touch there reaches nothing"));
    EXPECT_THAT(PlayPointedAt("HitBox2D: {size: [0.77, 1.4], offset: [0.37, 0], region: true}"),
                AllOf(HasSubstr("the hint finger's tip showed Ball at (0.0, 0.0), but a touch at ("),
                      HasSubstr("under the same fingertip, reaches nothing")));
}

/// A game that answers on a ball, of that picture and collider, and on the others that it names, with what else lies in
/// front of the ball or beside it.
std::string PlayBallGame(std::string_view ball, std::string_view beside, std::string_view others)
{
    return PlayScene(
               "ExampleBall",
               fmt::format(
                   "{{Story: {{Camera: , play_test::BallStory: , play_test::BallGame: {{ball: /Ball, others: {}}}}},"
                   " Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: Background}},"
                   " Ball: {{{}}}{}}}",
                   others, ball, beside))
        .Failure;
}

/// A cub beside the ball, with areas to tap on it that show nothing of their own, of those sizes.
std::string CubWithTapAreas(std::initializer_list<std::string_view> sizes)
{
    std::vector<std::string> areas;
    for (const std::string_view size : sizes)
        areas.push_back(fmt::format("Tap{}: {{HitBox2D: {{size: [{}], offset: [0, 1.3]}}}}", areas.size(), size));
    return fmt::format(", Cub: {{rig: characters/lion, skin: Cub, animation: Idle, at: [6, -2], scale: 0.75, children: "
                       "{{{}}}}}",
                       fmt::join(areas, ", "));
}

TEST(Referee, FailsAGameWhoseThingsDoNotAnswerWhereTheyAreDrawn)
{
    const std::string judged = "in ball (BallGame), what the game answers a touch on must answer on its picture";
    // What answers is a box, and the ball's picture a tomato's, or a tomato and a tail, on a node of its own that
    // draws nothing.
    const std::string tomato = "sprite: noto:tomato, scale: 3, order: 5, ";
    const std::string tailed = "children: {Body: {sprite: noto:tomato, scale: 3, order: 5}, Tail: {sprite: "
                               "noto:tomato, at: [2.6, 0.2], scale: [1.4, 0.3], order: 5}}, ";
    // Unseen, over the ball's upper right, it takes the touches there.
    const auto lid = [](std::string_view size, std::string_view more = "") {
        return fmt::format(", Lid: {{ColorRenderer: {{size: {}, color: \"#ffffff00\"}}, at: [0.8, 0.8], order: 9, "
                           "HitBox2D: {{}}{}}}",
                           size, more);
    };
    const struct {
        std::string Ball;
        std::string Beside;
        std::string Others;
        std::string Failure;
    } cases[] = {
        {tomato + "HitBox2D: {}", "", "[]", ""},
        {tomato + "HitBox2D: {size: [0.3, 0.3], region: true}", "", "[]", "Ball: a part of its picture "},
        // A box a little narrower than the picture leaves a soft edge dead.
        {tomato + "HitBox2D: {size: [1.34, 1.34], region: true}", "", "[]", ""},
        // A tail under a tenth of the picture, beside the box.
        {tailed + "HitBox2D: {size: [4.2, 4.1], region: true}", "", "[]", "Ball: a part of its picture "},
        {tailed + "HitBox2D: {size: [5.7, 4.1], offset: [0.75, 0], region: true}", "", "[]", ""},
        // A speck narrower than a fingertip, where something else takes the touch, and a wider one.
        {tomato + "HitBox2D: {}", lid("0.2"), "[]", ""},
        {tomato + "HitBox2D: {}", lid("0.6"), "[]", "a touch there reaches Lid"},
        // Where a picture is drawn in front, the ball is not seen: there it is judged on nothing.
        {tomato + "HitBox2D: {size: [1, 1.4], offset: [-0.25, 0], region: true}", "", "[]", "Ball: "},
        {tomato + "HitBox2D: {size: [1, 1.4], offset: [-0.25, 0], region: true}",
         ", Cup: {sprite: noto:tomato, at: [2, 0], scale: 3, order: 9}", "[]", ""},
        // The ball stands still, and the lid over it is open at some looks, and shut at most: a child aims at it
        // as it stands.
        {tomato + "HitBox2D: {}", lid("0.8", ", play_test::Shutting: {open: 0.25}"), "[]",
         "Ball, as it stands still: a part of its picture "},
        // An area that shows nothing of its own is judged on the character that it lies on, unless it is one of
        // several parts of it.
        {tomato + "HitBox2D: {}", CubWithTapAreas({"2.8, 2.6"}), "[/Cub/Tap0]", ""},
        {tomato + "HitBox2D: {}", CubWithTapAreas({"1, 1"}), "[/Cub/Tap0]", "Cub/Tap0: "},
        {tomato + "HitBox2D: {}", CubWithTapAreas({"1, 1", "0.5, 0.5"}), "[/Cub/Tap0, /Cub/Tap1]", ""},
    };
    for (const auto& [ball, beside, others, failure] : cases) {
        const std::string played = PlayBallGame(ball, beside, others);
        if (failure.empty())
            EXPECT_EQ(played, "") << ball << beside;
        else
            EXPECT_THAT(played, AllOf(HasSubstr(judged), HasSubstr(failure))) << ball << beside;
    }
}

TEST(Referee, PhotographsAStall)
{
    const tests::TemporaryFolder folder;
    const PlayResult result = PlayFlawed(Flaw::Stall, {.Seed = 7, .FailureFolder = folder.Path()});
    ASSERT_THAT(result.Pictures, ElementsAre(folder.Path() + "/ExampleFlaw-patient-7-failure.png"));
    EXPECT_TRUE(Files::Exists(result.Pictures.front()));
}

TEST(Referee, StartsAtACheckpointButNotAtAnUnknownOne)
{
    EXPECT_EQ(PlayFlawed(Flaw::Stall, {.Checkpoint = "afterwards"}).Failure, "");
    EXPECT_THAT(PlayFlawed(Flaw::None, {.Checkpoint = "nowhere"}).Failure, HasSubstr("no checkpoint 'nowhere'"));
}

TEST(Referee, FindsWhereAResumedStoryLooksOtherwiseThanOneThatGotThere)
{
    for (const bool setsUp : {false, true}) {
        const PlayRequest request{
            .Scene = "ExampleRoll", .RecordViewsAfterCheckpoints = true, .LoadScene = [setsUp] {
                Scenes::LoadNow(Data::ParseYaml(
                    fmt::format("{{scene: ExampleRoll, objects: {{Story: {{Camera: , play_test::RollingStory: "
                                "{{setsUp: {}}}}}, Ball: {{sprite: scenery/sky/cloud}}, "
                                "Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: Background}}}}}}",
                                setsUp),
                    "test.yaml"));
            }};
        PlayResult reached;
        {
            const Sandbox sandbox;
            Log::SetPrinting(false);
            reached = Play(request);
        }
        ASSERT_EQ(reached.Failure, "");
        ASSERT_EQ(reached.ViewsAfterCheckpoints.size(), 1u);
        const std::vector<std::string> differences = ResumeDifferences(request, reached);
        if (setsUp)
            EXPECT_THAT(differences, testing::IsEmpty());
        else
            EXPECT_THAT(differences,
                        ElementsAre("resumed at rolled, 0.0 s on, these are shown as they were not: Ball"));
    }
}

TEST(PlayLog, DependsOnTheSeedAndNotOnPictures)
{
    const auto logOf = [](uint64_t seed, std::string shotsFolder = "") {
        const Sandbox sandbox(seed);
        return Play({.Scene = "ExampleFindSimilar",
                     .Player = Temper::restless,
                     .Seed = seed,
                     .ShotsFolder = shotsFolder})
            .Log;
    };
    const tests::TemporaryFolder folder;
    const std::string log = logOf(1);
    EXPECT_THAT(log, HasSubstr(R"("speaker":"mother","words":"Find two)"));
    EXPECT_THAT(log, HasSubstr(R"("event":"level_completed")"));
    EXPECT_EQ(log, logOf(1, folder.Path()));
    EXPECT_NE(log, logOf(2));
    EXPECT_THAT(Files::List(folder.Path()), testing::Contains("ExampleFindSimilar-restless-1-sheet-4x3-01.png"));
}

TEST(Players, OnlyTheMasherUsesTwoFingersAndOnlyTheRestlessOnePauses)
{
    for (const Temper temper : ValuesOf<Temper>()) {
        const Sandbox sandbox;
        bool usedTwoFingers = false;
        bool paused = false;
        const Action runFrame = [&] {
            Runtime::Step();
            paused |= FindNode("ResumeButton") != nullptr;
            usedTwoFingers |= Input::Touches().size() == 2 && temper != Temper::restless; // That one pauses with it.
        };
        EXPECT_EQ(Play({.Scene = "ExampleFindSimilar", .Player = temper, .RunFrame = runFrame}).Failure, "");
        EXPECT_EQ(usedTwoFingers, temper == Temper::masher);
        EXPECT_EQ(paused, temper == Temper::restless);
    }
}

TEST(Players, TheStillOneTouchesNothingUntilHelpedAndTimesEachGamesSilence)
{
    const Sandbox sandbox;
    std::optional<Attention> attention;
    std::optional<float> firstHelp;
    std::optional<float> firstTouch;
    const Action runFrame = [&] {
        Runtime::Step();
        if (!attention)
            attention.emplace();
        attention->Update();
        if (!firstHelp && (attention->IsFingerShown() || attention->LinesHeard() > 0))
            firstHelp = Time::Now();
        if (!firstTouch && !Input::Touches().empty())
            firstTouch = Time::Now();
    };
    const PlayResult result = Play({.Scene = "ExampleFindSimilar", .Player = Temper::still, .RunFrame = runFrame});
    EXPECT_EQ(result.Failure, "");
    ASSERT_TRUE(firstHelp && firstTouch);
    EXPECT_GE(*firstTouch, *firstHelp);
    ASSERT_EQ(result.LongestSilences.size(), 1u);
    EXPECT_THAT(result.LongestSilences.front().Game, HasSubstr("PairsGame"));
    EXPECT_GT(result.LongestSilences.front().Seconds, 1);
    EXPECT_LT(result.LongestSilences.front().Seconds, 20);
}

/// The still player in a game whose scene gives it those hints, and whose idle clock may start again in every frame, or
/// stand while the game first holds its taps (`holdsFor: 10, rollsMeanwhile: true`).
PlayResult PlayStillInHintedGame(std::string_view hints, bool startsIdleClockAgain, std::string_view holding = "")
{
    const Sandbox sandbox;
    Log::SetPrinting(false);
    PlayRequest request{.Scene = "ExampleHinted", .Player = Temper::still, .StallSeconds = 200};
    request.LoadScene = [&] {
        Scenes::LoadNow(Data::ParseYaml(
            fmt::format("{{scene: ExampleHinted, objects: {{Story: {{Camera: , play_test::HintedBallStory: , "
                        "play_test::HintedBallGame: {{ball: /Ball, hints: {}, startsIdleClockAgain: {}{}}}}}, Finger: "
                        "{{prefab: prefabs/finger}}, Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: Background}}, "
                        "Ball: {{sprite: noto:tomato, scale: 3, order: 5, HitBox2D: {{}}}}}}}}",
                        hints, startsIdleClockAgain, holding.empty() ? "" : fmt::format(", {}", holding)),
            "test.yaml"));
    };
    return Play(request);
}

TEST(Players, TheStillOneFailsAGameThatLeavesItWaitingLongerThanItsIdleHintsSay)
{
    EXPECT_EQ(PlayStillInHintedGame("{idle: {finger: 3, restart: 4}}", false).Failure, "");
    EXPECT_THAT(PlayStillInHintedGame("{idle: {finger: 3, restart: 4}}", true).Failure,
                AllOf(HasSubstr("(level ball): 8 s passed without a word or a finger while the player kept still"),
                      HasSubstr("give one within 4 s")));
    // Without an idle rung that says or shows something, the game leaves the child to try: the player does, at last.
    EXPECT_EQ(PlayStillInHintedGame("{idle: [{every: 3, give: [Pulse]}]}", true).Failure, "");
}

TEST(Players, TheStillOneWaitsFromWhenAGameThatShowsSomethingAsksForItAgain)
{
    // The ball rolls round while the game holds the taps and its clock: the child watches, and its wait begins when
    // the game opens.
    const PlayResult watched =
        PlayStillInHintedGame("{idle: {finger: 3, restart: 4}}", false, "holdsFor: 12, rollsMeanwhile: true");
    EXPECT_EQ(watched.Failure, "");
    ASSERT_EQ(watched.LongestSilences.size(), 1u);
    EXPECT_LT(watched.LongestSilences.front().Seconds, 5);
    // Held as long with nothing to see, it leaves the child waiting.
    EXPECT_THAT(PlayStillInHintedGame("{idle: {finger: 3, restart: 4}}", false, "holdsFor: 12").Failure,
                HasSubstr("8 s passed without a word or a finger while the player kept still"));
}

TEST(Players, TheStillOneTimesAGameThatTheStoryHostsToo)
{
    const Sandbox sandbox;
    const PlayResult result = Play({.Scene = "Ant", .Player = Temper::still, .Checkpoint = "t2_c8_a1_p5_Ant_teamwork"});
    EXPECT_EQ(result.Failure, "");
    ASSERT_EQ(result.LongestSilences.size(), 1u);
    EXPECT_EQ(result.LongestSilences.front().Game, "t2_c8_a1_p5_Ant_teamwork (hosted game)");
    EXPECT_GT(result.LongestSilences.front().Seconds, 1);
    EXPECT_LT(result.LongestSilences.front().Seconds, 20);
}

/// Counts one of its three after so many seconds, and ends after so many, whatever the child does; 0 never.
class SelfPlayingGame final : public minigame::MiniGame<> {
    void OnStartScenario() override
    {
        BaseInput.IsLock = false;
        Moves.Needed = 3;
        Moves.Show();
    }

    void OnFrame() override
    {
        _played += Time::Delta();
        if (_countsAfter > 0 && _played >= _countsAfter && Moves.Done == 0)
            Moves.Count();
        if (_endsAfter > 0 && _played >= _endsAfter)
            GameOver();
    }

    float _countsAfter = 0;
    float _endsAfter = 0;
    float _played = 0;

    FIELDS(MiniGame, _countsAfter, _endsAfter)
};

class SelfPlayingStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override
    {
        Scenario = {SendLevelStartedEventAsScenario("ball"),
                    Attached<SelfPlayingGame>()->Initialize({}, minigame::IMiniGameData{})};
    }
};

REGISTER_TYPE(SelfPlayingGame);
REGISTER_TYPE(SelfPlayingStory);

TEST(Referee, FailsAGameThatCountsOrEndsWhileNobodyTouchesIt)
{
    const struct {
        std::string_view Game;
        std::string Failure;
    } cases[] = {
        {"endsAfter: 30", "ball (SelfPlayingGame) ended 30 s after it began, while nobody touched the screen"},
        {"countsAfter: 20, endsAfter: 150", "ball (SelfPlayingGame) counted from 0/3 to 1/3 20 s after it began"},
        // Two minutes untouched are all that it is watched for.
        {"endsAfter: 150", ""},
    };
    for (const auto& [game, failure] : cases) {
        const Sandbox sandbox;
        Log::SetPrinting(false);
        PlayRequest request{.Scene = "ExampleSelfPlaying", .StallSeconds = 200, .LeavesGamesUntouched = true};
        request.LoadScene = [&] {
            Scenes::LoadNow(Data::ParseYaml(
                fmt::format("{{scene: ExampleSelfPlaying, objects: {{Story: {{Camera: , play_test::SelfPlayingStory: "
                            ", play_test::SelfPlayingGame: {{moves: /Counter, {}}}}}, Counter: {{prefab: "
                            "prefabs/counter}}, Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: Background}}}}}}",
                            game),
                "test.yaml"));
        };
        const PlayResult result = Play(request);
        if (failure.empty()) {
            EXPECT_EQ(result.Failure, "") << game;
            EXPECT_EQ(result.GamesLeftUntouched, 1) << game;
        } else {
            EXPECT_THAT(result.Failure, HasSubstr(failure)) << game;
        }
    }
}

/// Says its lines in turn on the voice's source, each waited for unless its name ends in "!".
class SayingStory final : public AbstractGameScenario {
    void OnFirstFrame() override { AbstractGameScenario::Initialize(nullptr); }
    void Initialize() override
    {
        auto* source = FindNode("Voices")->Attached<engine::AudioSource>();
        for (std::string line : _lines) {
            const bool waits = !line.ends_with('!');
            if (!waits)
                line.pop_back();
            Scenario.push_back(Make<PlaySoundScenario>(
                PlaySoundScenarioData{.Clip = Assets::Load<engine::AudioClip>("episodes/cow/voice/" + line),
                                      .Source = source,
                                      .ParentComponent = this,
                                      .WaitForEnd = waits}));
        }
    }

    std::vector<std::string> _lines;

    FIELDS(AbstractGameScenario, _lines)
};

REGISTER_TYPE(SayingStory);

TEST(Referee, HoldsAStoryToItsScript)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {"[Mother_08, KID_09, Mother_10]", ""},
        // A line swapped for another: one is said twice, and the other never.
        {"[Mother_10, KID_09, Mother_10]",
         "the story says \"Now it is time for the cow to go home. She lives in a barn.\" at step 0 and again at step "
         "2"},
        {"[Mother_08!, Mother_10]", "says \"This is a cow. She eats green grass, and she gives us milk.\", which "
                                    "\"Now it is time for the cow to go home. She lives in a barn.\" cut short 0.0 s"},
    };
    for (const auto& [lines, failure] : cases) {
        const Sandbox sandbox;
        Log::SetPrinting(false);
        PlayRequest request{.Scene = "ExampleSaying", .StallSeconds = 60, .HoldsToScript = true};
        request.LoadScene = [&] {
            Scenes::LoadNow(Data::ParseYaml(
                fmt::format("{{scene: ExampleSaying, objects: {{Story: {{Camera: , play_test::SayingStory: {{lines: "
                            "{}}}}}, Voices: {{AudioSource: }}, Ground: {{ColorRenderer: {{size: [60, 40]}}, layer: "
                            "Background}}}}}}",
                            lines),
                "test.yaml"));
        };
        const std::string played = Play(request).Failure;
        if (failure.empty())
            EXPECT_EQ(played, "") << lines;
        else
            EXPECT_THAT(played, HasSubstr(failure)) << lines;
    }
}

class Sight : public tests::EngineTest {};

TEST_F(Sight, AThingThatHasGoneHoldsNothing)
{
    // A gesture on a thing may outlast it: the game takes it away meanwhile.
    Node* box = Build("{HitBox2D: {size: [2, 2]}}");
    const Thing thing(box->Attached<engine::Collider>());
    EXPECT_TRUE(thing.Contains({0.5f, 0.5f}));
    engine::Destroy(box);
    Step();
    EXPECT_FALSE(thing.Contains({0.5f, 0.5f}));
}

TEST(Processes, CountFailuresAndReportOnlyCrashes)
{
    std::vector<size_t> crashed;
    const auto job = [](size_t index) {
        if (index == 2)
            raise(SIGKILL);
        return index != 1;
    };
    EXPECT_EQ(RunInProcesses(4, 2, job, [&](size_t index, std::string_view) { crashed.push_back(index); }), 2u);
    EXPECT_THAT(crashed, ElementsAre(2));
}

} // namespace play_test
