/*
 * Plays small games built on the mini-game bases and checks the life of a run: its start, its
 * hints and input, and its one reported end. The fixture binds an OpenGame to the stage's services
 * and voice lines and starts it with a callback that counts completions, while hint and input
 * callbacks append to `Notes` in the order they come. Tests then let simulated time pass and
 * compare both. Games whose fields a scene writes are loaded from their own scene and must be
 * bound by Initialize before StartScenario.
 */
#include "engine/assets/bundles.h"
#include "engine/core/screen.h"
#include "minigame/hinted_game.h"
#include "minigame/mini_game.h"
#include "minigame/progress_widgets.h"
#include "minigame/story/base_context.h"
#include "support/engine_test.h"

namespace mini_game_test {

using namespace minigame;
using testing::ElementsAre;

// Opens the base's members to the tests and adds no play of its own, so a run goes on until a test
// ends it.
class OpenGame : public MiniGame<> {
public:
    using MiniGame::AllowInput;
    using MiniGame::BaseInput;
    using MiniGame::CelebrateAndEnd;
    using MiniGame::CurrentTaskSound;
    using MiniGame::End;
    using MiniGame::EndPlay;
    using MiniGame::EndPlayRunningOn;
    using MiniGame::GameOver;
    using MiniGame::MisTapHelpInvoker;
    using MiniGame::Moves;
    using MiniGame::PlayCustomSound;
    using MiniGame::PlayIncorrectSound;
    using MiniGame::PlayTaskSound;
    using MiniGame::ShowFingerAtPoint;
    using MiniGame::TimeHelpInvoker;
    using MiniGame::VoiceSource;

private:
    void OnStartScenario() override {}
};

/// Its record is the shared services.
class EndlessGame : public EndlessMinGame<IMiniGameData, int> {
public:
    using EndlessMinGame::CommonData;
    using EndlessMinGame::GameOver;

    bool MoveNext() override { return true; }
    void Dispose() override { IsDisposed = true; }

    // Lets a completion callback see whether Dispose has already run.
    bool IsDisposed = false;

private:
    void OnStartScenario() override {}
};

/// Its steps are numbers. The game's end goes to `Finish` where one is given.
class CountedSteps : public SteppedMiniGame<IMiniGameData, int> {
public:
    void Next() { ToNextStep(); }

    // Has to be set before the start, which already passes it to BeginNextStep. Left empty, the
    // last step completes the game itself.
    Action Finish;
    std::vector<int> SetUp;

private:
    void OnStartScenario() override
    {
        InitializeSteps();
        BeginNextStep(Finish);
    }
    // Two steps: the start sets up 1, the first Next sets up 2, and the second Next runs past the
    // end.
    void InitializeSteps() override { GameSteps = {1, 2}; }
    void InitializeStep() override { SetUp.push_back(CurrentStep()); }
    void ToNextStep() override { AdvanceSteps(Finish); }
};

/// Notes its hints. The scene gives them, and whether the finger shows at the start.
class Hinted : public MiniGame<NoGameData, HintedGame> {
public:
    using MiniGame::AnswerHold;
    using MiniGame::End;
    using MiniGame::GameOver;
    using MiniGame::Moves;
    using MiniGame::RightAnswer;
    using MiniGame::WrongAnswer;

    std::vector<std::string> Notes;

private:
    void OnStartScenario() override {}
    void PulseHelp() override { Notes.emplace_back("pulse"); }
    void FingerHelp() override { Notes.emplace_back("finger"); }
    void TaskHelp() override { Notes.emplace_back("task"); }
    /// A try-again here lasts two seconds and a half.
    float AnswerHelp(AnswerHint hint) override
    {
        Notes.push_back(fmt::format("{}", NameOf(hint)));
        return hint == AnswerHint::TryAgain ? 2.5f : 0;
    }
};
REGISTER_TYPE(Hinted);

/// A game on the plain base that notes its hints, with the second of play at which each came.
class Laddered : public MiniGame<> {
public:
    using MiniGame::MisTapHelpInvoker;

    std::vector<std::string> Notes;

private:
    void OnInitialize() override
    {
        // Named while the game is being bound, since that is when its ladders look up the names
        // they give; a name unknown by then makes Initialize throw.
        NameHint("Wag", [this] { Note("wag"); });
    }
    void OnStartScenario() override { _start = Time::Now(); }
    void PulseHelp() override { Note("pulse"); }
    void FingerHelp() override { Note("finger"); }
    void TaskHelp() override { Note("task"); }
    // Rounds to whole seconds, so a hint that fires a frame after its key at 5 s is still noted as
    // "5".
    void Note(std::string_view hint) { Notes.push_back(fmt::format("{:.0f} {}", Time::Now() - _start, hint)); }

    float _start = 0;
};
REGISTER_TYPE(Laddered);

/// A game that counts taps on its character apart from its wrong moves, on a ladder that its scene writes.
class CountsTaps : public MiniGame<> {
public:
    using MiniGame::MisTapHelpInvoker;

    // The namespace is needed: inside the class the bare name means the base's member, not the
    // type.
    minigame::MisTapHelpInvoker Taps;
    std::vector<std::string> Notes;

private:
    void OnInitialize() override
    {
        NameHint("Wag", [this] { Notes.emplace_back("wag"); });
        // Comes after NameHint, because the scene's ladder may give Wag.
        RegisterOwnLadder(Taps, _taps);
    }
    void OnStartScenario() override {}
    void FingerHelp() override { Notes.emplace_back("finger"); }

    // Filled from the scene's `taps` through FIELDS, apart from the `hints` that the base reads.
    HintRungs _taps;

    FIELDS(MiniGame, _taps)
};
REGISTER_TYPE(CountsTaps);

/// A template's game: its own ladders, the hint plan `Defaulted`, which give its own hint, for a scene that gives none.
class Defaulted : public Laddered {
    void OnInitializeHelpers() override { DefaultHints("Defaulted"); }
};
REGISTER_TYPE(Defaulted);

/// A game played in turns, each bound by the story with the turn's number: it names its hint and hooks the idle
/// ladder's reset as it initialises its helpers.
class InTurns : public MiniGame<int> {
public:
    using MiniGame::GameOver;
    using MiniGame::TimeHelpInvoker;

    std::vector<int> Turns;
    std::vector<std::string> Notes;
    int Resets = 0;

private:
    void OnInitialize() override { Turns.push_back(Data); }
    void OnInitializeHelpers() override
    {
        NameHint("Wag", [this] { Notes.push_back(fmt::format("{} wag", Data)); });
        // Added again at each turn's binding. One Reset must still raise `Resets` by exactly one:
        // a lost hook would give none, a doubled one two.
        TimeHelpInvoker.OnReset.Add(this, [this] { ++Resets; });
    }
    void OnStartScenario() override {}
    void FingerHelp() override { Notes.push_back(fmt::format("{} finger", Data)); }
};
REGISTER_TYPE(InTurns);

struct Turn {
    int Number = 0;
    std::string Line;

    // The order matters: a scene may write a turn as a bare list, so `[2, CAT]` is Number 2 and
    // Line CAT, or by its keys.
    RECORD_FIELDS(Number, Line)
};

/// Its steps are the scene's; the other takes them as pointers.
template <class TStep>
class WrittenSteps : public SteppedMiniGame<NoGameData, TStep> {
public:
    using SteppedMiniGame<NoGameData, TStep>::GameSteps;
    using SteppedMiniGame<NoGameData, TStep>::InitializeSteps;

private:
    void OnStartScenario() override {}
    void InitializeStep() override {}
    void ToNextStep() override {}
};
// Plain classes give the two forms of the template names that a scene can write.
class StepsByValue : public WrittenSteps<Turn> {};
class StepsByPointer : public WrittenSteps<Turn*> {};
REGISTER_TYPE(StepsByValue);
REGISTER_TYPE(StepsByPointer);

struct Clickable : Component, scenario::IClickedObject {
    int Clicks = 0;
    void OnClick(Entity*, const scenario::ClickArgs&) override { ++Clicks; }
};
REGISTER_TYPE(Clickable);

// Carries the bar as a field, so that a scene can fill in its canvas and slider.
struct Gauge : Component {
    MiniGameProgressSlider Bar;

    FIELDS(Component, Bar)
};
REGISTER_TYPE(Gauge);

class MiniGameTest : public tests::EngineTest {
protected:
    // The bundles are mounted before the scene, which takes its stage from a prefab. The ball of
    // radius 1 lies at the origin, where several tests touch. The game is given the address of
    // `_lines`, a member, so the lines live as long as the test does.
    MiniGameTest()
    {
        MountBundles();
        LoadScene("{Stage: {prefab: prefabs/stage}, Ball: {HitCircle2D: {radius: 1}}}");
        BaseContext context;
        context.Validate();
        Game = Node::Create("Game")->AddComponent<OpenGame>();
        Game->Initialize({}, context.GetMiniGameData(), &_lines, _lines["MOTHER_CA_01"]);
        Start();
        Step();
    }

    // Called again by tests that play another run; each call hands over a fresh completion
    // callback.
    void Start()
    {
        Game->StartScenario([this] { ++Completions; });
    }

    // Gives an action to be run later. Where a handler wants the note at once, it calls the result
    // itself, as `Note("air")()`.
    Action Note(std::string what)
    {
        return [this, what = std::move(what)] { Notes.push_back(what); };
    }

    OpenGame* Game = nullptr;
    int Completions = 0;
    std::vector<std::string> Notes;

    AudioClip* Phrase(const char* name) { return _lines[name]; }

    /// Hint plans of the test's own, in place of the game's, read afresh at the next look-up.
    static void MountHintPlans(std::string_view plans)
    {
        // The entry of the game's own plans, so that the mounted one takes its place.
        const std::string entry = std::string(HintPlans::AssetPath).append(DataAsset::Extension);
        // Plans already loaded have to be dropped first, or a later look-up could still be
        // answered with the old ones.
        if (engine::Bundles::Has(entry))
            engine::Assets::ForgetBundle(engine::Bundles::BundleOf(entry));
        const std::string asset = fmt::format("type: minigame::HintPlans\nplans: {}", plans);
        // The file name given here turns up in reading errors. The plans stand on the asset's
        // second line, after its type, which is why a test expects "tests/hints.yaml:2:".
        engine::Bundles::MountEntries("test-hints", {{entry, Data::ParseYaml(asset, "tests/hints.yaml").Serialize()}});
    }

private:
    VoiceLines _lines;
};

TEST_F(MiniGameTest, AGameCompletesOncePerStartAndAResumeDoesNotWakeItsEnding)
{
    // EndPlay shuts the game without reporting its end. The pause and resume that follow must not
    // enable it again, and of the two GameOver calls one is reported.
    Game->EndPlay();
    Game->Pause();
    Game->UnPause();
    EXPECT_FALSE(Game->IsEnabled());
    Game->GameOver();
    Game->GameOver();
    EXPECT_EQ(Completions, 1);

    Start();
    EXPECT_TRUE(Game->IsEnabled());
    // The end shut the game's input and its idle clock; the new start opens both again.
    Game->TimeHelpInvoker.ActionRegistration(1, Note("hint"));
    RunFor(1.5f);
    EXPECT_THAT(Notes, ElementsAre("hint"));
    Game->PlayTaskSound(true, Note("task over"));
    // Being stopped by the story is not a completion, so the count stays at 1, but whatever waits
    // for the task line is still called.
    Game->TerminateScenario();
    Step(2);
    EXPECT_EQ(Completions, 1);
    EXPECT_THAT(Notes, ElementsAre("hint", "task over"));
}

TEST_F(MiniGameTest, AGameGivenNeitherServicesNorLinesIsSilentAndEnds)
{
    auto* bare = Node::Create("Bare")->AddComponent<OpenGame>();
    bare->Initialize({}, IMiniGameData{})->StartScenario([this] { ++Completions; });
    // The fixture's own game is left running, so the one completion counted below is that of the
    // bare game.
    for (int wrong = 0; wrong < 4; ++wrong) {
        bare->PlayIncorrectSound();
        RunFor(6);
    }
    bare->PlayTaskSound(true, Note("task"));
    // Without a clip there is nothing to wait for, yet the callback must come, or whatever follows
    // the sound would never go on.
    bare->PlayCustomSound(nullptr, true, Note("custom"));
    bare->ShowFingerAtPoint({0, 0});
    bare->CelebrateAndEnd();
    Step(2);
    EXPECT_THAT(Notes, ElementsAre("task", "custom"));
    EXPECT_EQ(Completions, 1);
}

TEST_F(MiniGameTest, ATaskWithoutItsLineCutsNobodyOffAndWhatWaitsForItGoesOn)
{
    AudioClip* comment = Phrase("MOTHER_IA_01");
    Game->PlayCustomSound(comment);
    Game->CurrentTaskSound = nullptr;
    // The false says that no line was played. The callback still comes within the next frame, and
    // the comment that was already playing keeps the voice.
    EXPECT_FALSE(Game->PlayTaskSound(true, Note("task")));
    Step();
    EXPECT_THAT(Notes, ElementsAre("task"));
    EXPECT_EQ(Game->VoiceSource()->Clip(), comment);
    EXPECT_TRUE(Game->VoiceSource()->IsPlaying());
    // Nor does a wrong tap that would give the task again.
    for (int wrong = 0; wrong < 4; ++wrong) {
        Game->PlayIncorrectSound();
        RunFor(6);
    }
}

TEST_F(MiniGameTest, ACelebrationThatIsCutShortDoesNotEndTheNextRun)
{
    Game->CelebrateAndEnd(2);
    Game->TerminateScenario();
    // The celebration of the stopped run was due after 2 s. Three seconds of the new run without a
    // completion show that its timer did not carry over.
    Start();
    RunFor(3);
    EXPECT_EQ(Completions, 0);

    Game->CelebrateAndEnd(2);
    // A second celebration neither replaces nor shortens the first: with nothing at 1.9 s and the
    // end by 2.1 s, the two seconds still count.
    Game->CelebrateAndEnd(0);
    RunFor(1.9f);
    EXPECT_EQ(Completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(MiniGameTest, AnEndingIsOverAfterItsTimeOrItsClosingLineAndOnlyTheFirstCounts)
{
    AudioClip* line = Assets::Find<AudioClip>("sounds/voice/MOTHER_IA_01");
    ASSERT_TRUE(line);
    const struct Case {
        // `seconds` is when the end is due. Seconds given in the ending win over the length of the
        // closing line, so the second case is over at once; without them the line's length
        // decides.
        Ending ending;
        float seconds;
    } cases[] = {
        {{.Seconds = 2}, 2},
        {{.Closing = line, .Seconds = 0}, 0},
        {{.Confetti = false, .Closing = line}, line->Length()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.seconds);
        // Stops whatever the last case left and clears the count, so that each case starts from
        // nothing.
        Game->TerminateScenario();
        Completions = 0;
        Start();
        Game->End(test.ending);
        // Would complete the game at once if it counted. In the two cases that last longer, the
        // check for 0 just after it shows that it was ignored.
        Game->End({.Seconds = 0});
        EXPECT_EQ(Completions, test.seconds == 0 ? 1 : 0);
        if (test.seconds > 0) {
            RunFor(test.seconds - 0.1f);
            EXPECT_EQ(Completions, 0);
        }
        RunFor(0.2f);
        EXPECT_EQ(Completions, 1);
    }
}

TEST_F(MiniGameTest, ALineAfterThePraiseIsSaidWhenItIsOverAndTheGameRunsOnShutUntilThen)
{
    AudioClip* line = Phrase("MOTHER_IA_01");
    // The time of such an ending comes from its two lines, so a length given as well is refused
    // and not quietly dropped.
    EXPECT_THROW(Game->End({.AfterPraise = line, .Seconds = 1}), std::invalid_argument);
    Game->End({.AfterPraise = line});
    const AudioClip* praise = Game->VoiceSource()->Clip();
    ASSERT_TRUE(praise);
    // Were the praise the same clip as the line, the check that the line follows it would prove
    // nothing.
    ASSERT_NE(praise, line);
    Game->Pause();
    // Unlike after EndPlay, the game is still enabled after a resume, because this ending lets it
    // run on until the line is over.
    Game->UnPause();
    EXPECT_TRUE(Game->IsEnabled());
    RunFor(praise->Length() + 0.1f);
    EXPECT_EQ(Game->VoiceSource()->Clip(), line);
    EXPECT_EQ(Completions, 0);
    RunFor(line->Length() + 0.1f);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(Game->IsEnabled());
}

TEST_F(MiniGameTest, AnEndingsLastPartIsTheGamesOwnAndItsLateEndEndsNoLaterRun)
{
    AudioClip* line = Phrase("MOTHER_IA_01");
    // The last part says itself when it is over, so seconds beside it are refused.
    EXPECT_THROW(Game->End({.Seconds = 1, .LastPart = [](float, Action) {}}), std::invalid_argument);
    // The part begins with the line and is told its length; the game runs on, shut, and is over when the part says.
    float said = 0;
    Action over;
    // Keeps the end for later instead of calling it, which leaves the moment of completion to the
    // test.
    Game->End({.Closing = line, .RunsOn = true, .LastPart = [&](float seconds, Action end) {
                   said = seconds;
                   over = std::move(end);
               }});
    EXPECT_FLOAT_EQ(said, line->Length());
    EXPECT_TRUE(Game->IsEnabled());
    // Well past the end of the line nothing has completed: the length is told to the part as
    // information and does not end the game.
    RunFor(line->Length() + 1);
    EXPECT_EQ(Completions, 0);
    over();
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(Game->IsEnabled());

    // An ending's end that comes after the story has started the game again leaves the new run going.
    Start();
    Game->End({.LastPart = [&](float, Action end) { over = std::move(end); }});
    Game->TerminateScenario();
    Start();
    // This end belongs to the run that was stopped. The game stays enabled, and the completions
    // stay at 1 until the new run's own ending is over.
    over();
    EXPECT_TRUE(Game->IsEnabled());
    // Without praise or closing line the ending lasts for its second of quiet: not over at 0.9 s,
    // over by 1.1 s.
    Game->End({.Praise = false, .Quiet = 1});
    RunFor(0.9f);
    EXPECT_EQ(Completions, 1);
    RunFor(0.2f);
    EXPECT_EQ(Completions, 2);
}

TEST_F(MiniGameTest, AnEndingThatRunsOnStillHandsTheTouchesToTheGameButGivesNoHint)
{
    // The child may still steer the boat past the last buoy, or splash the water while the friends dance.
    int touches = 0;
    Game->BaseInput.OnFingerDown.Add(Game, [&touches](const FingerHit&) { ++touches; });
    Game->TimeHelpInvoker.ActionRegistration(1, Note("hint"));
    const auto tap = [this] {
        InputFeed::Press(Camera::Main()->WorldToScreen({0, 0}));
        Step();
        InputFeed::Lift();
        Step();
    };
    // The last part drops the end that it is given, so the ending stays open for as long as the
    // test needs it.
    Game->End({.Praise = false, .RunsOn = true, .LastPart = [](float, Action) {}});
    tap();
    RunFor(2);
    EXPECT_EQ(touches, 1);
    // The hint was due after one second and two have passed, so the ending holds it back although
    // touches still arrive.
    EXPECT_THAT(Notes, ElementsAre());

    // An ending that does not run on takes none.
    Game->GameOver();
    Start();
    // Five seconds keep this ending open while the tap is made; the count of touches must stay
    // where it was.
    Game->End({.Praise = false, .Seconds = 5});
    tap();
    EXPECT_EQ(touches, 1);
}

TEST_F(MiniGameTest, NoEndingBeginsOnceTheStoryHasStoppedTheGame)
{
    Game->TerminateScenario();
    // All three calls come after the stop and must do nothing: no praise is spoken and the game is
    // not enabled. The second that End asks for must not run out in the next run either.
    Game->End({.Seconds = 1});
    Game->EndPlayRunningOn();
    Game->UnPause();
    EXPECT_FALSE(Game->VoiceSource()->IsPlaying()) << "a praise";
    EXPECT_FALSE(Game->IsEnabled());
    Start();
    RunFor(2);
    EXPECT_EQ(Completions, 0);
}

TEST_F(MiniGameTest, AGoalCountsOnItsCounterWhichComesWithTheGameAndGoesWithItsEnd)
{
    LoadScene("{Stage: {prefab: prefabs/stage}, Counter: {prefab: prefabs/counter}, Game: {mini_game_test::Hinted: "
              "{moves: Counter}}}");
    BaseContext context;
    context.Validate();
    auto* game = FindComponent<Hinted>();
    // Set before the start, at which the counter is shown as "0/2".
    game->Moves.Needed = 2;
    game->Initialize({}, context.GetMiniGameData())->StartScenario([this] { ++Completions; });
    const auto* counter = FindNode("Counter")->FindBelow<UiText>();
    const auto* canvas = FindNode("Counter")->Attached<Canvas>();
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_EQ(counter->Text(), "0/2");
    // Count tells whether the goal is reached: false at 1 of 2, true at 2 of 2.
    EXPECT_FALSE(game->Moves.Count());
    EXPECT_TRUE(game->Moves.Count());
    EXPECT_EQ(counter->Text(), "2/2");
    game->End({.Seconds = 1});
    // The counter goes as the ending begins, a second before the completion is reported.
    EXPECT_FALSE(canvas->IsEnabled());
    RunFor(1.1f);
    EXPECT_EQ(Completions, 1);
    // A game that ends with its last step, without a celebration, takes its counter away too.
    game->StartScenario([this] { ++Completions; });
    EXPECT_TRUE(canvas->IsEnabled());
    game->GameOver();
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(Completions, 2);
}

TEST_F(MiniGameTest, ACounterShownLaterFadesInWhenTheGameSaysAndFadesOutWhenItsCountIsOver)
{
    LoadScene("{Stage: {prefab: prefabs/stage}, Counter: {prefab: prefabs/counter}, Game: {mini_game_test::Hinted: "
              "{moves: Counter}}}");
    BaseContext context;
    context.Validate();
    auto* game = FindComponent<Hinted>();
    // Keeps the counter hidden through the start until Show is called, which leaves time to set
    // the goal first.
    game->Moves.ShowsLater = true;
    game->Initialize({}, context.GetMiniGameData())->StartScenario([this] { ++Completions; });
    const auto* text = FindNode("Counter")->FindBelow<UiText>();
    const auto* canvas = FindNode("Counter")->Attached<Canvas>();
    const auto* group = FindNode("Counter")->Attached<CanvasGroup>();
    RunFor(1);
    EXPECT_FALSE(canvas->IsEnabled()) << "shown as the game starts";
    game->Moves.Needed = 3;
    game->Moves.Show();
    EXPECT_TRUE(canvas->IsEnabled());
    EXPECT_EQ(text->Text(), "0/3");
    RunFor(0.25f);
    // A range and not a value: a quarter of a second in, the fade must be under way, neither not
    // begun nor finished.
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f) << "not faded in";
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Counted out, it fades, and the end that follows lets it.
    game->Moves.Count();
    game->Moves.Count();
    game->Moves.Count();
    EXPECT_EQ(text->Text(), "3/3");
    game->Moves.FadeOut();
    game->End({.Seconds = 1});
    // The canvas has to stay enabled, or the fade begun just before would be cut off by the end.
    // Without a FadeOut, the end switches the canvas off at once, as at the close of this test.
    EXPECT_TRUE(canvas->IsEnabled());
    RunFor(0.25f);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.8f) << "not fading out";
    RunFor(1);
    EXPECT_EQ(Completions, 1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // Shown again on the next start, it fades in again, and an end that it does not fade out before takes it at once.
    game->StartScenario([this] { ++Completions; });
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0) << "shown as the game starts again";
    game->Moves.Done = 0;
    game->Moves.Show();
    RunFor(0.25f);
    EXPECT_LT(group->Alpha(), 0.8f);
    game->GameOver();
    EXPECT_FALSE(canvas->IsEnabled());
}

TEST_F(MiniGameTest, AScenesHintsAndFingerOnStartAreTheGamesOwn)
{
    // The first ladder restarts at 2 s, its finger's own key: the finger shows at the start, then
    // the task at 1, the finger at 2, the task at 3 and the finger at 4, all within the 4.3 s
    // given.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"{hints: {idle: {finger: 2, taskSound: 1, restart: 2}}, fingerOnStart: true}",
         {"finger", "task", "finger", "task", "finger"}},
        {"{hints: Usual}", {"pulse", "task", "finger"}},
        {"{}", {}},
    };
    for (const auto& [fields, notes] : cases) {
        SCOPED_TRACE(fields);
        LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::Hinted: " + fields + "}}");
        BaseContext context;
        context.Validate();
        auto* game = FindComponent<Hinted>();
        game->Initialize({}, context.GetMiniGameData())->StartScenario({});
        // The named plan gets 9.3 s, long enough for its three hints.
        RunFor(4.3f + (fields.starts_with("{hints: U") ? 5 : 0));
        EXPECT_EQ(game->Notes, notes);
    }
    // An unknown plan name is refused as the scene loads, before any game is bound.
    EXPECT_THAT([&] { LoadScene("{Game: {mini_game_test::Hinted: {hints: Never}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("no hint plan is named \"Never\"")));
}

TEST_F(MiniGameTest, AnyGameClimbsTheLaddersItsSceneGivesAndStartsThemAgainWhereTheySay)
{
    // `Idle` is how many seconds run without a touch, and `WrongMoves` how many mistaps come
    // before them. The number in front of a note is the second of play.
    struct Case {
        std::string Hints;
        float Idle = 0;
        int WrongMoves = 0;
        std::vector<std::string> Notes;
    };
    const Case cases[] = {
        // The count starts again a second after the finger: the next pulse comes 5 s after that.
        {"{idle: {pulse: 5, taskSound: 7, finger: 9, restart: 10}}",
         21,
         0,
         {"5 pulse", "7 task", "9 finger", "15 pulse", "17 task", "19 finger"}},
        // Hints that share a rung come pulse, finger, task, and the restart last.
        {"{idle: {pulse: 3, finger: 3, taskSound: 3, restart: 3}}",
         7,
         0,
         {"3 pulse", "3 finger", "3 task", "6 pulse", "6 finger", "6 task"}},
        // Wrong moves climb their own ladder, and leave the idle one to its clock.
        {"{idle: {pulse: 30}, wrong: {pulse: 1, taskSound: 2, finger: 3, restart: 3}}",
         0,
         7,
         {"0 pulse", "0 task", "0 finger", "0 pulse", "0 task", "0 finger", "0 pulse"}},
        // Rung by rung: the game's own hints by their names, in the order given, and one that comes again and again.
        {"{idle: [{at: 2, give: [Wag, Finger]}, {every: 3, give: [Pulse]}, {at: 5, give: [TaskSound, Restart]}]}",
         8.5f,
         0,
         {"2 wag", "2 finger", "3 pulse", "5 task", "7 wag", "7 finger", "8 pulse"}},
        // An idle ladder that runs out without the task says it after its last rung, and starts again there.
        {"{idle: [{at: 2, give: [Wag]}, {at: 3, give: [Finger]}]}",
         15,
         0,
         {"2 wag", "3 finger", "7 task", "9 wag", "10 finger", "14 task"}},
        // One that says the task but never starts again does so 4 s after its last rung, the task coming round again.
        {"{idle: [{at: 2, give: [TaskSound]}, {at: 3, give: [Finger]}]}",
         16.5f,
         0,
         {"2 task", "3 finger", "9 task", "10 finger", "16 task"}},
        {"{}", 12, 12, {}},
    };
    for (const Case& game : cases) {
        SCOPED_TRACE(game.Hints);
        LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::Laddered: {hints: " + game.Hints + "}}}");
        BaseContext context;
        context.Validate();
        auto* laddered = FindComponent<Laddered>();
        laddered->Initialize({}, context.GetMiniGameData())->StartScenario({});
        // No time passes between these, so the notes of the wrong moves stand at second 0. With a
        // restart at 3, seven moves climb the ladder twice and take its first rung once more.
        for (int wrong = 0; wrong < game.WrongMoves; ++wrong)
            laddered->MisTapHelpInvoker.MisTap();
        RunFor(game.Idle);
        EXPECT_EQ(laddered->Notes, game.Notes);
    }
    // A name that the game does not know, two rungs at one time, and a count of wrong moves that
    // is not whole.
    for (const std::string_view wrong :
         {"{idle: [{at: 2, give: [Bark]}]}", "{idle: [{at: 2, give: [Pulse]}, {at: 2, give: [Finger]}]}",
          "{wrong: [{at: 1.5, give: [Pulse]}]}"}) {
        SCOPED_TRACE(wrong);
        // Loading and binding are both inside, so it does not matter which of the two refuses the
        // ladder.
        EXPECT_ANY_THROW({
            LoadScene(fmt::format(
                "{{Stage: {{prefab: prefabs/stage}}, Game: {{mini_game_test::Laddered: {{hints: {}}}}}}}", wrong));
            BaseContext context;
            context.Validate();
            FindComponent<Laddered>()->Initialize({}, context.GetMiniGameData());
        });
    }
    // Only a game that hears answers in a row takes a ladder of them.
    LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::Laddered: {hints: {answers: [{at: 1, give: "
              "[React]}]}}}}");
    BaseContext context;
    context.Validate();
    EXPECT_THROW(FindComponent<Laddered>()->Initialize({}, context.GetMiniGameData()), std::invalid_argument);
}

TEST_F(MiniGameTest, AGameClimbsALadderOfItsOwnCountAsTheUsualOnesAndStartsOnlyThatCountAgain)
{
    LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::CountsTaps: {hints: {wrong: [{at: 2, give: "
              "[Finger]}]}, taps: [{every: 2, give: [Wag]}, {at: 3, give: [Finger, Restart]}]}}}");
    BaseContext context;
    context.Validate();
    auto* game = FindComponent<CountsTaps>();
    game->Initialize({}, context.GetMiniGameData())->StartScenario({});
    game->MisTapHelpInvoker.MisTap();
    // Counted from 1 again after each third tap, seven taps give Wag, Finger, Wag, Finger and then
    // one tap without a hint.
    for (int tap = 0; tap < 7; ++tap)
        game->Taps.MisTap();
    EXPECT_EQ(game->Notes, (std::vector<std::string>{"wag", "finger", "wag", "finger"}));
    // Its restarts leave the wrong moves' count where it was.
    game->MisTapHelpInvoker.MisTap();
    // The second wrong move, whose rung is at 2. Had the taps' restarts cleared this count too, it
    // would be the first again and bring nothing.
    EXPECT_EQ(game->Notes.back(), "finger");
    EXPECT_EQ(game->Notes.size(), 5);

    LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::CountsTaps: {taps: [{at: 1, give: [Bark]}]}}}");
    BaseContext unnamed;
    unnamed.Validate();
    EXPECT_THROW(FindComponent<CountsTaps>()->Initialize({}, unnamed.GetMiniGameData()), std::invalid_argument);
}

TEST_F(MiniGameTest, AWrongMoveIsToldWithItsCountBeforeTheHintsThatItBrings)
{
    // An invoker on its own, bound to no game's ladder; the game merely serves as the owner of the
    // listener.
    minigame::MisTapHelpInvoker count;
    count.ActionRegistration(2, Note("hint"));
    count.OnMisTap.Add(Game, [this](int counted) { Notes.push_back(fmt::format("{}", counted)); });
    count.MisTap();
    count.MisTap();
    count.Reset();
    count.MisTap();
    // At the second move the count is told before the hint. After Reset the count begins at 1
    // again.
    EXPECT_EQ(Notes, (std::vector<std::string>{"1", "2", "hint", "1"}));
}

TEST_F(MiniGameTest, ATemplatesOwnLaddersGiveWayToTheScenes)
{
    MountHintPlans("{Defaulted: {idle: [{at: 2, give: [Wag]}, {at: 3, give: [Finger, Restart]}], wrong: [{at: 1, give: "
                   "[Pulse]}]}}");
    // In the plan, the restart at 3 brings the wag again at 3 + 2 = 5 and the finger at 6. The
    // scene of the second case gives an idle ladder alone, yet the plan's pulse for a wrong move
    // is gone too: a scene's hints replace the whole plan, not ladder by ladder.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"{}", {"0 pulse", "2 wag", "3 finger", "5 wag", "6 finger"}},
        {"{hints: {idle: [{at: 4, give: [Wag, Restart]}]}}", {"4 wag"}},
    };
    for (const auto& [fields, notes] : cases) {
        SCOPED_TRACE(fields);
        LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::Defaulted: " + fields + "}}");
        BaseContext context;
        context.Validate();
        auto* game = FindComponent<Defaulted>();
        game->Initialize({}, context.GetMiniGameData())->StartScenario({});
        game->MisTapHelpInvoker.MisTap();
        // Ends before second 8, at which both ladders would have gone on.
        RunFor(7.5f);
        EXPECT_EQ(game->Notes, notes);
    }
}

TEST_F(MiniGameTest, AHintPlanThatIsNotThereOrDoesNotReadIsRefusedAsTheGameIsBound)
{
    // Loads and binds in one call, as the fault may show at the plan's look-up during binding.
    const auto bind = [](std::string_view fields) {
        LoadScene(fmt::format("{{Stage: {{prefab: prefabs/stage}}, Game: {{mini_game_test::Defaulted: {}}}}}", fields));
        BaseContext context;
        context.Validate();
        FindComponent<Defaulted>()->Initialize({}, context.GetMiniGameData());
    };
    const std::pair<std::string, std::string> cases[] = {
        // The template names a plan that is not there, also where its scene gives hints of its own.
        {"{Usual: {idle: {finger: 9}}}", "no hint plan is named \"Defaulted\""},
        {"{Usual: {idle: {finger: 9}}, Defaulted: {idle: {fingers: 9}}}", "tests/hints.yaml:2:"},
        {"{Defaulted: {idle: [{at: 2, give: [Wag]}, {at: 2, give: [Finger]}]}}", "share a key"},
        {"{Defaulted: Usual}", "names no other"},
    };
    for (const auto& [plans, fault] : cases) {
        SCOPED_TRACE(plans);
        MountHintPlans(plans);
        // A scene with hints of its own has no use for the template's plan, but a faulty plan must
        // be reported there all the same.
        for (const char* fields : {"{}", "{hints: {idle: {finger: 4}}}"})
            EXPECT_THAT([&] { bind(fields); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)))
                << fields;
    }
}

TEST_F(MiniGameTest, AGameBoundForEachTurnNamesItsHintsOnceAndClimbsItsLaddersInEveryTurn)
{
    LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::InTurns: {hints: {idle: [{at: 2, give: [Wag]}, "
              "{at: 3, give: [Finger, Restart]}]}}}}");
    BaseContext context;
    context.Validate();
    auto* game = FindComponent<InTurns>();
    // The same game is bound twice. A key that is already taken is refused on registration, so the
    // ladder of the first turn must not still be there at the second.
    for (int turn = 1; turn <= 2; ++turn) {
        game->Initialize(turn, context.GetMiniGameData())->StartScenario({});
        RunFor(3.5f);
        game->GameOver();
    }
    EXPECT_EQ(game->Turns, (std::vector<int>{1, 2}));
    EXPECT_EQ(game->Notes, (std::vector<std::string>{"1 wag", "1 finger", "2 wag", "2 finger"}));
    // Two keys after two bindings: the rungs have not piled up.
    EXPECT_EQ(game->IdleLadder().Keys(), (std::vector<float>{2, 3}));
    const int resets = game->Resets;
    game->TimeHelpInvoker.Reset();
    EXPECT_EQ(game->Resets, resets + 1) << "what takes the hints away is hooked at each turn";
}

// A game that is no mini-game (a standalone one) climbs its scene's ladder with hints of its own.
TEST(HintRungs, AreGivenByTheGamesNamesWithTheRestartTheirsAndAnUnknownNameIsRefused)
{
    std::vector<std::string> notes;
    // Turns a hint's name into its action and throws for a name that it does not know.
    const HintByName named = [&notes](const std::string& name) -> Action {
        if (name != "Wag" && name != "Bark")
            throw std::invalid_argument(name);
        return [&notes, name] { notes.push_back(name); };
    };
    MisTapHelpInvoker wrong;
    // Restart is handled by the ladder itself and not passed to `named`, which would throw. Taps 1
    // to 3 give Wag, Bark, Wag; the count starts again there, so taps 4 and 5 give Wag and Bark.
    RegisterRungs(wrong,
                  {{.At = 1, .Give = {"Wag"}}, {.Every = 2, .Give = {"Bark"}}, {.At = 3, .Give = {"Wag", "Restart"}}},
                  named);
    for (int tap = 0; tap < 5; ++tap)
        wrong.MisTap();
    EXPECT_THAT(notes, ElementsAre("Wag", "Bark", "Wag", "Wag", "Bark"));

    MisTapHelpInvoker other;
    // Refused on registration, before any tap could reach the rung.
    EXPECT_THROW(RegisterRungs(other, {{.At = 1, .Give = {"Purr"}}}, named), std::invalid_argument);
}

TEST_F(MiniGameTest, WrongAnswersInARowBringTheirRungsAndOnlyTheFirstVoiceIsHeard)
{
    // The order in the list decides where rungs meet. Four is a multiple of both 4 and 2, and
    // TaskSound is heard there because its rung is listed before that of TryAgain.
    const std::string goose = "[{every: 4, give: [TaskSound]}, {every: 2, give: [TryAgain]}, {at: 1, give: [React]}, "
                              "{at: 3, give: [Pulse, Comment]}]";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        // The task every fourth answer, else a try-again every second; the pulse at the third, and a comment that
        // nothing drowns there.
        {goose, {"1: React", "2: TryAgain", "3: Pulse Comment", "4: TaskSound", "5:", "6: TryAgain", "0:", "1: React"}},
        {"[{every: 1, give: [React, TryAgain, Finger]}]",
         {"1: React TryAgain Finger", "2: React TryAgain Finger", "3: React TryAgain Finger",
          "4: React TryAgain Finger", "5: React TryAgain Finger", "6: React TryAgain Finger",
          "0:", "1: React TryAgain Finger"}},
        // The taps wait while the fourth answer's try-again is heard, and not after a sound of a rung that does not
        // hold them.
        {"[{at: 2, give: [TryAgain]}, {every: 4, give: [TryAgain], hold: true}, {every: 1, give: [WrongSound]}]",
         {"1: WrongSound", "2: TryAgain", "3: WrongSound", "4: TryAgain held 2.5", "5: WrongSound", "6: WrongSound",
          "0:", "1: WrongSound"}},
        // Begun again after the third, the count runs 1 to 3 over and over, and the try-again comes at each second.
        {"[{at: 2, give: [TryAgain]}, {at: 3, give: [Restart]}]",
         {"1:", "2: TryAgain", "3:", "1:", "2: TryAgain", "3:", "0:", "1:"}},
    };
    for (const auto& [ladder, notes] : cases) {
        SCOPED_TRACE(ladder);
        LoadScene("{Stage: {prefab: prefabs/stage}, Game: {mini_game_test::Hinted: {hints: {answers: " + ladder +
                  "}}}}");
        BaseContext context;
        context.Validate();
        auto* game = FindComponent<Hinted>();
        game->Initialize({}, context.GetMiniGameData())->StartScenario({});
        std::vector<std::string> heard;
        // Writes one answer as its count, the hints it brought and, if the taps have to wait, for
        // how long. A right answer is written with count 0.
        const auto answer = [&](bool right) {
            game->Notes.clear();
            if (right)
                game->RightAnswer();
            // The count returned is that of the wrong answer just given, also where its rung
            // restarts the ladder: such an answer is still "3:", and the next one is "1:".
            const int count = right ? 0 : game->WrongAnswer();
            std::string note = fmt::format("{}:", count);
            for (const std::string& hint : game->Notes)
                note += " " + hint;
            if (game->AnswerHold() > 0)
                note += fmt::format(" held {}", game->AnswerHold());
            heard.push_back(note);
        };
        for (int i = 0; i < 6; ++i)
            answer(false);
        // A right answer starts the count again: the next wrong one is the first.
        answer(true);
        answer(false);
        EXPECT_EQ(heard, notes);
    }
    // A rung with both `at` and `every` is refused as the scene loads.
    EXPECT_THAT([&] { LoadScene("{Game: {mini_game_test::Hinted: {hints: {answers: [{at: 2, every: 2}]}}}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("either at a count or every so many")));
}

TEST_F(MiniGameTest, AStepByStepGameTakesItsStepsFromTheSceneInTheirOrder)
{
    LoadScene(R"({
        ByValue: {mini_game_test::StepsByValue: {steps: [[2, CAT], {number: 1, line: DOG}]}},
        ByPointer: {mini_game_test::StepsByPointer: {steps: [[5, COW]]}},
        None: {mini_game_test::StepsByValue: }})");
    auto* byValue = FindNode("ByValue")->Attached<StepsByValue>();
    // Called by the test itself, since these games do nothing at their start.
    byValue->InitializeSteps();
    ASSERT_EQ(byValue->GameSteps.size(), 2u);
    EXPECT_EQ(byValue->GameSteps[0].Line, "CAT");
    EXPECT_EQ(byValue->GameSteps[1].Number, 1);
    auto* byPointer = FindNode("ByPointer")->Attached<StepsByPointer>();
    byPointer->InitializeSteps();
    ASSERT_EQ(byPointer->GameSteps.size(), 1u);
    EXPECT_EQ(byPointer->GameSteps[0]->Line, "COW");
    // A stepped game whose scene gives no steps fails here and does not start with an empty list.
    EXPECT_THROW(FindNode("None")->Attached<StepsByValue>()->InitializeSteps(), std::invalid_argument);
}

TEST_F(MiniGameTest, AnAnimationIsReadAsItStandsOrAsOneOfTumosThroughHisMixer)
{
    const auto read = [](const char* text) { return Read<AnimationId>(Data::ParseYaml(text, "test")); };
    EXPECT_EQ(read("Idle_Talk").Name, "Idle_Talk");
    // A plain name is taken as it stands and belongs to no mixer. The form with `tumo` is checked
    // against the members of AnimationTumo, so a misspelt one is refused on reading.
    EXPECT_EQ(read("Idle_Talk").CharacterType, CharacterWithMixer::None);
    EXPECT_EQ(read("{tumo: Win}").Name, NameOf(AnimationTumo::Win));
    EXPECT_EQ(read("{tumo: Win}").CharacterType, CharacterWithMixer::Tumo);
    EXPECT_THAT([&] { read("{tumo: Wiin}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("AnimationTumo has no member 'Wiin'")));
}

TEST_F(MiniGameTest, StepsAreSetUpInTurnAndTheLastEndsTheGameOrHandsItsEndOn)
{
    for (const bool handsOn : {false, true}) {
        SCOPED_TRACE(handsOn);
        auto* game = Node::Create("Steps")->AddComponent<CountedSteps>();
        int finishes = 0;
        if (handsOn)
            game->Finish = [&finishes] { ++finishes; };
        Completions = 0;
        game->Initialize({})->StartScenario([this] { ++Completions; });
        game->Next();
        // The first Next moves on to the second step, so neither way of ending may have been used
        // yet.
        EXPECT_EQ(Completions + finishes, 0);
        game->Next();
        EXPECT_THAT(game->SetUp, ElementsAre(1, 2));
        EXPECT_EQ(finishes, handsOn ? 1 : 0);
        // A game with a `Finish` leaves its completion to whoever was handed the end, so the two
        // counts are never both 1.
        EXPECT_EQ(Completions, handsOn ? 0 : 1);
    }
}

TEST_F(MiniGameTest, AnEndlessGameIsDisposedOfAfterTheStoryHasGoneOn)
{
    auto* game = Node::Create("Endless")->AddComponent<EndlessGame>();
    // Adds 1 only if Dispose has not run yet, so a count of 1 proves that the story was told
    // first.
    game->Initialize({.Finger = FindComponent<Finger>()})->StartScenario([&] { Completions += !game->IsDisposed; });
    EXPECT_EQ(game->CommonData->Finger, FindComponent<Finger>());
    game->GameOver();
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(game->IsDisposed);
}

TEST_F(MiniGameTest, NoIdleHintComesWhileEitherLockIsSet)
{
    Game->TimeHelpInvoker.ActionRegistration(1, Note("hint"));
    Step();
    Game->AllowInput(false);
    RunFor(2);
    Game->AllowInput(true);
    // Set in the same frame in which the input is allowed again, so one lock takes over from the
    // other without a gap.
    Game->BaseInput.IsLock = true;
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre());
    Game->BaseInput.IsLock = false;
    // One frame is enough: the clock ran on under the locks and the hint was merely held back. A
    // finger on the screen works differently, as the next test shows.
    Step();
    EXPECT_THAT(Notes, ElementsAre("hint"));
}

TEST_F(MiniGameTest, NoIdleHintStartsWhileAFingerIsHeldOnTheScreen)
{
    Game->TimeHelpInvoker.ActionRegistration(1, Note("hint"));
    Step();
    // A finger that rests, or drags something slowly, is a child at play: however long it stays, no hint comes.
    InputFeed::Press(Camera::Main()->WorldToScreen({0, 0}));
    RunFor(1.5f);
    InputFeed::Move(Camera::Main()->WorldToScreen({3, 0}));
    RunFor(1.5f);
    EXPECT_THAT(Notes, ElementsAre());
    InputFeed::Lift();
    // The idle second is counted afresh from the lift: nothing after 0.5 s, the hint by 1.1 s.
    RunFor(0.5f);
    EXPECT_THAT(Notes, ElementsAre());
    RunFor(0.6f);
    EXPECT_THAT(Notes, ElementsAre("hint"));
}

TEST_F(MiniGameTest, AFingerOnACanvasStandsOverItsPointAndHidingStopsItsMove)
{
    Build(R"(
        Canvas:
        children:
          Hand:
            rig: effects/finger
            minigame::FingerUi: {tap: Tap, unTap: UnTap, animation: ., speed: 100})");
    auto* finger = FindComponent<FingerUi>();
    // The finger is given a point in the world but stands on a canvas, so its position is compared
    // in screen units.
    const Vec2 start = Camera::Main()->WorldToScreen({2, 1});
    finger->InitInPoint({2, 1});
    RunFor(0.6f);
    EXPECT_EQ(finger->SkeletonComponent()->Alpha(), 1);
    EXPECT_LT(glm::distance(Vec2(finger->GetNode()->Position()), start), 0.01f);

    // At a speed of 100 this move would need three seconds. Hidden after one, the hand must be
    // about 100 along, and the three seconds that follow would show it if the move went on unseen.
    // The linear ease is what makes the distance follow from the time.
    finger->MoveTo({300, 0}).SetEase(Ease::Linear);
    RunFor(1);
    finger->Hide();
    RunFor(3);
    EXPECT_NEAR(finger->GetNode()->Position().x, start.x + 100, 2);
    EXPECT_EQ(finger->SkeletonComponent()->Alpha(), 0);
}

TEST_F(MiniGameTest, AFingerNearTheBottomOfTheViewTurnsItsHandIntoView)
{
    Build("{prefab: prefabs/finger}");
    auto* finger = FindComponent<Finger>();
    const Rect view = Camera::Main()->ViewBounds();
    // The ring that a tap spreads round the tip is a unit across: each point lies further than that from the edges.
    for (const Vec2& point : {view.Center(), view.Min + Vec2(3, 1), Vec2(view.Center().x, view.Min.y + 1),
                              Vec2(view.Max.x - 3, view.Min.y + 1), Vec2(view.Max.x - 1.7f, view.Min.y + 1.3f),
                              Vec2(view.Max.x - 1, view.Center().y)}) {
        // All of it stays in view while it taps, lifted between the taps as it is drawn.
        finger->InitInPoint(point).OnComplete([finger] { finger->LoopTapAnimation(); });
        // Grows to take in the hand's bounds at each frame, so a single frame in which the hand
        // swings out of view fails the checks below.
        Rect hand = finger->SkeletonComponent()->Bounds();
        for (float shown = 0; shown < 2.5f; shown += Time::FrameLength) {
            Step();
            const Rect now = finger->SkeletonComponent()->Bounds();
            hand = {glm::min(hand.Min, now.Min), glm::max(hand.Max, now.Max)};
        }
        EXPECT_GE(hand.Min.y, view.Min.y) << point.x;
        EXPECT_GE(hand.Min.x, view.Min.x) << point.x;
        EXPECT_LE(hand.Max.x, view.Max.x) << point.x;
        // Turning the hand must not shift it: the tip stays on its point.
        EXPECT_LT(glm::distance(Vec2(finger->GetNode()->Position()), point), 0.01f);
        if (point == view.Center()) {
            EXPECT_EQ(finger->GetNode()->Angle(), 0) << "upright where there is room";
        }
    }
}

TEST_F(MiniGameTest, TheProgressBarFillsAtItsSpeedAndAlwaysCallsBack)
{
    const Node* node = Build(R"(
        Canvas:
        mini_game_test::Gauge: {bar: {canvas: ., progressSlider: Slider}}
        children: {Slider: {prefab: prefabs/ui/slider}})");
    const MiniGameProgressSlider& bar = node->Attached<Gauge>()->Bar;
    // Fractions beyond the ends act as 0 and 1. The bar is at 0.5 after 0.1 s, which fits a fill
    // from 0 at 5 a second, full after 0.2 s.
    bar.UpdateView(-1, false);
    bar.UpdateView(1.4f, true, Note("full"));
    RunFor(0.1f);
    EXPECT_NEAR(FindComponent<Slider>()->Value(), 0.5f, 0.01f);
    RunFor(0.15f);
    // The bar is already full, so there is no way to go; the callback has to come without a
    // further frame.
    bar.UpdateView(1, true, Note("still full"));
    EXPECT_THAT(Notes, ElementsAre("full", "still full"));
}

TEST_F(MiniGameTest, WrongActionsAreAnsweredAtAGentlePace)
{
    Audio::OnClipStarted().Add(
        Game, [this](const AudioClip& clip, const AudioSource&) { Notes.emplace_back(clip.FileName().substr(0, 9)); });
    // The eight calls fall at about 0, 0.05, 4, 4.85, 14.8, 24.75, 34.7 and 44.65 s. Six sounds
    // are expected, so two of the calls pass in silence.
    for (const float pause : {0.1f, 4.0f, 0.9f, 10.0f, 10.0f, 10.0f, 10.0f, 0.0f}) {
        Game->PlayIncorrectSound();
        RunFor(pause - 0.05f);
    }
    EXPECT_THAT(Notes, ElementsAre("MOTHER_IA", "WrongActi", "MOTHER_IA", "MOTHER_IA", "MOTHER_CA", "MOTHER_IA"));
}

TEST_F(MiniGameTest, HintsFireAtTheirKeysAndCostScore)
{
    Game->TimeHelpInvoker.ActionRegistration(2, Note("loop"), HintRepeat::Looped);
    Game->TimeHelpInvoker.ActionRegistration(5, Note("once"));
    EXPECT_EQ(Game->Score(), 0);
    Game->InitializeGameScore({.MaxScore = 10});
    // The looped hint comes at 2, 4 and 6 s and the single one at 5.
    RunFor(6.1f);
    Game->TimeHelpInvoker.Reset();
    // Falls just short of 2 s after the Reset, so the looped hint must not have come again.
    RunFor(1.9f);
    EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("loop", "loop", "once", "loop"));

    Game->MisTapHelpInvoker.ActionRegistration(2, Note("every second"), HintRepeat::Looped);
    // Clears the ladder from within one of its own hints, while the mistap is still being handled.
    // The looped hint would have come again at 4 and 6; after the clearing, six taps have given it
    // once.
    Game->MisTapHelpInvoker.ActionRegistration(3, [this] { Game->MisTapHelpInvoker.Clear(); });
    // A key holds one action, and a second registration at it throws.
    EXPECT_THROW(Game->MisTapHelpInvoker.ActionRegistration(3, Note("again")), std::invalid_argument);
    for (int tap = 0; tap < 6; ++tap)
        Game->MisTapHelpInvoker.MisTap();
    EXPECT_THAT(Notes, ElementsAre("every second"));
    EXPECT_FLOAT_EQ(Game->Score(), 10 - 3 * 0.4f - 1);
}

TEST_F(MiniGameTest, OneFingerIsFollowedAndOneLostInAPauseIsLifted)
{
    Game->BaseInput.OnFingerDown.Add(Game,
                                     [this](const FingerHit& hit) { Note(hit.Get<Collider>() ? "ball" : "air")(); });
    Game->BaseInput.OnDrag.Add(Game,
                               [this](const FingerHit& hit) { Note(fmt::format("drag {:.1f}", hit.Distance))(); });
    Game->BaseInput.OnClick.Add(Game, Note("click"));
    Game->BaseInput.OnFingerUp.Add(Game, Note("up"));
    const auto at = [](float x) { return Camera::Main()->WorldToScreen({x, 0}); };

    // Pressed and lifted before a frame has passed, and still a whole touch: the ball, the click
    // and the lift are told in that order.
    InputFeed::Press(at(0));
    InputFeed::Lift();
    Step(3);
    InputFeed::Press(at(3), 1);
    Step();
    // A second finger, on the ball, while the first is still down. It must leave no note; the drag
    // told is that of the first finger, from 3 to 5, a distance of 2.
    InputFeed::Press(at(0), 2);
    InputFeed::Move(at(5), 1);
    RunFor(1);
    EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("ball", "click", "up", "air", "drag 2.0"));

    Game->Pause();
    // The finger is lost while the game is paused and cannot see it. After the resume the game is
    // told of the lift, so that nothing stays held, but of no click.
    InputFeed::CancelAll();
    Step(3);
    Game->UnPause();
    Step(3);
    EXPECT_THAT(Notes, ElementsAre("up"));
}

TEST_F(MiniGameTest, ATouchThatBeginsOnAButtonIsNotTheGames)
{
    Build("{Canvas: , children: {Pause: {image: noto:red-apple, size: 400, Button: }}}");
    Game->BaseInput.OnFingerDown.Add(Game, Note("down"));
    Game->BaseInput.OnFingerUp.Add(Game, Note("up"));
    // The middle of the screen lies on the button and the corner beside it, so the one pair of
    // notes is the corner's.
    for (const Vec2& point : {Screen::Size() / 2.0f, Vec2(10, 10)}) {
        InputFeed::Press(point);
        InputFeed::Lift();
        Step(3);
    }
    EXPECT_THAT(Notes, ElementsAre("down", "up"));
}

TEST_F(MiniGameTest, APolledFingerIsTheEventsOneAndAClickGoesToWhatItHit)
{
    Build("{Canvas: , children: {Pause: {image: noto:red-apple, size: 400, Button: }}}");
    auto* thing = Build("{at: [6, 0], HitCircle2D: {radius: 1}, mini_game_test::Clickable: }")->Attached<Clickable>();
    const BaseInput& input = Game->BaseInput;
    // Reads the three states of the current frame, so it has to be called after each Step.
    const auto poll = [&] {
        return fmt::format("{}{}{}", input.WasPressed() ? "pressed " : "", input.IsHold() ? "held " : "",
                           input.WasReleased() ? "released" : "");
    };
    std::vector<std::string> seen;
    std::vector<bool> clicked;
    // The button, the thing at x 6 and the empty corner, in this order.
    for (const Vec2& point : {Screen::Size() / 2.0f, Camera::Main()->WorldToScreen({6, 0}), Vec2(10, 10)}) {
        InputFeed::Press(point);
        Step();
        seen.push_back(poll());
        // Click is reached only after a press that the game has seen, so the touch on the button
        // does not use a hit that was not its own. The corner is pressed but has nothing to click,
        // hence false.
        clicked.push_back(input.WasPressed() && BaseInput::Click(input.LastHit(), Game));
        Step();
        seen.push_back(poll());
        InputFeed::Lift();
        Step();
        seen.push_back(poll());
    }
    EXPECT_THAT(seen,
                ElementsAre("", "", "", "pressed held ", "held ", "released", "pressed held ", "held ", "released"));
    EXPECT_THAT(clicked, ElementsAre(false, true, false));
    EXPECT_EQ(thing->Clicks, 1);
}

} // namespace mini_game_test
