#include "app/analytics/statistic.h"
#include "app/profile/profile_manager.h"
#include "minigame/story/game_scenario.h"
#include "scenario/steps/analytics_steps.h"
#include "scenario/steps/animator_step.h"
#include "scenario/steps/awaited_step.h"
#include "scenario/steps/hint_bubble_step.h"
#include "scenario/steps/skeleton_jump_scenario.h"
#include "support/engine_test.h"

namespace story_test {

using namespace minigame;
using testing::ElementsAre;
using testing::HasSubstr;

struct Tale : BaseContext {
    VoiceLines GameAudio;
};

/// A second of story, a checkpoint, and a "game" of two seconds.
class ShortStory : public GameScenario<Tale> {
    void Initialize() override
    {
        Add({Level("intro", Wait(1)), Checkpoint("middle"), GameLevel("game", Wait(1), Wait(2))});
    }
};
REGISTER_TYPE(ShortStory);

/// Covers the view and clears it: after the pause that this episode gives its new views, and once at once. Its hint
/// finger is half the frame's.
class CutStory : public GameScenario<Tale> {
    void Initialize() override
    {
        Defaults.FadeInDelay = 1;
        Defaults.FingerScale = 0.5f;
        Add({FadeOut(), FadeIn(), FadeOut({.Time = 0.5f}), FadeIn({}, {.Delay = 0})});
    }
};
REGISTER_TYPE(CutStory);

/// Levels given without the episode's prefix, and a checkpoint named by the level after it.
class PrefixedStory : public GameScenario<Tale> {
    void Initialize() override
    {
        Defaults.LevelPrefix = "t9_";
        Add({Level("intro", Wait(1))});
        Add({Checkpoint(), Level("game_preview", Wait(1)), GameLevel("game", Wait(1), Wait(1))});
    }
};
REGISTER_TYPE(PrefixedStory);

/// A task that no game takes, or a checkpoint that no level names: both are refused as the story is built.
class LooseStory : public GameScenario<Tale> {
public:
    bool SaysATask = false;

private:
    void Initialize() override { Add({SaysATask ? Task(Line{}) : Checkpoint(), Wait(1)}); }
    FIELDS(GameScenario<Tale>, SaysATask)
};
REGISTER_TYPE(LooseStory);

/// Two pages of a story without games; the second notes what is done before its view shows, and its set-up.
class PagedStory : public GameScenario<Tale> {
public:
    std::vector<std::string> Done;

private:
    void Initialize() override
    {
        Add({Page("one", {}, {0, 0}, {}, Wait(1))});
        Add({Page(
            "two", Do([this] { Done.push_back("before"); }), {30, 0},
            [this] { Done.push_back(fmt::format("set up at {}", Context.MainCamera->GetNode()->Position().x)); },
            Wait(1))});
    }
};
REGISTER_TYPE(PagedStory);

/// Two views; the second is found as its lead-in leaves it, before the cut and its set-up.
class ViewedStory : public GameScenario<Tale> {
public:
    std::vector<std::string> Done;

private:
    void Initialize() override
    {
        Add(View({0, 0}, Level("first", Wait(1))));
        Add(View(
            {30, 0}, Do([this] { Done.push_back("before"); }),
            [this] { Done.push_back(fmt::format("set up at {}", Context.MainCamera->GetNode()->Position().x)); },
            Level("second", Wait(1))));
    }
};
REGISTER_TYPE(ViewedStory);

/// Three lines at once, of which the second is the longest.
class ChorusStory : public GameScenario<Tale> {
public:
    std::vector<AudioClip*> Lines;

private:
    void Initialize() override
    {
        for (const char* line : {"MOTHER_CA_01", "MOTHER_IA_03", "MOTHER_CA_02"})
            Lines.push_back(Context.GameAudio[line]);
        Add({Chorus({Lines[0], Lines[1], Lines[2]})});
    }
};
REGISTER_TYPE(ChorusStory);

struct Cast : BaseContext {
    CONTEXT(BaseContext, (Node*, Hero), (std::vector<Node*>, Crowd), (Node*, Extra, optional), (VoiceLines, GameAudio))
};

class CastStory : public GameScenario<Cast> {
    void Initialize() override { Add({Wait(1)}); }
};
REGISTER_TYPE(CastStory);

class StoryTest : public tests::EngineTest, app::IAnalyticService {
protected:
    StoryTest()
    {
        MountBundles();
        app::Statistic::AddService(this);
    }
    ~StoryTest() override { app::Statistic::RemoveService(this); }

    static ShortStory* LoadStory()
    {
        LoadScene("{Stage: {prefab: prefabs/stage}, Story: {story_test::ShortStory: }}");
        return FindComponent<ShortStory>();
    }

    void SendEvent(std::string_view name, const Json& parameters) override
    {
        std::string line(name);
        for (const char* key : {"level_name", "is_first", "is_completed"}) {
            if (const Json* value = parameters.Find(key))
                line += " " + value->Write();
        }
        if (const Json* time = parameters.Find("time"))
            line += fmt::format(" {}s", RoundToInt(time->AsFloat() - 0.1f));
        _events.push_back(line);
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    /// Starts a step, and counts its completions in `Completions`.
    template <class StepType, class StepData>
    StepType* Start(StepData data)
    {
        auto* step = Make<StepType>(std::move(data));
        step->StartScenario([this] { ++Completions; });
        return step;
    }

    int Completions = 0;

private:
    std::vector<std::string> _events;
};

TEST_F(StoryTest, APlayReportsItsLevelsAndTimes)
{
    ShortStory* story = LoadStory();
    ASSERT_TRUE(RunUntil([&] { return story->IsCompleted(); }));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("game_started true", "level_started \"intro\"", "level_completed \"intro\"",
                            "level_started \"game\"", "level_completed \"game\" 2s", "game_played true 4s"));
}

TEST_F(StoryTest, ARestartIsOnePlayButAStoryLeftEarlyKeepsItsTimeToItself)
{
    LoadStory();
    RunFor(1);
    AbstractGameScenario::MarkRestartState();
    LoadStory();
    RunFor(1);
    LoadStory();
    RunFor(1);
    LoadScene("{}");
    std::vector<std::string> games = TakeEvents();
    std::erase_if(games, [](const std::string& event) { return event.starts_with("level"); });
    EXPECT_THAT(games,
                ElementsAre("game_started true", "game_played false 2s", "game_started false", "game_played false 1s"));
}

TEST_F(StoryTest, AStoryLeftPastACheckpointResumesThereAtOnceAndForgetsItAtTheEnd)
{
    LoadStory();
    RunFor(AbstractGameScenario::CartoonDelay + 0.9f);
    EXPECT_EQ(app::ProfileManager::CurrentProfile()->GetCheckpointKey("Test"), "") << "written before the marker";
    RunFor(0.2f);
    EXPECT_EQ(app::ProfileManager::CurrentProfile()->GetCheckpointKey("Test"), "middle");
    LoadScene("{}");
    TakeEvents();

    ShortStory* story = LoadStory();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started false", "level_started \"game\""));
    // It opens on its view as after a cut, not on the scene as it was built.
    const auto* cover = FindNode("FadeScreen")->Attached<Renderer>();
    EXPECT_EQ(cover->Alpha(), 1);
    RunFor(ShortStory::ResumedViewHold + 1.1f);
    EXPECT_EQ(cover->Alpha(), 0);
    ASSERT_TRUE(RunUntil([&] { return story->IsCompleted(); }));
    EXPECT_EQ(app::ProfileManager::CurrentProfile()->GetCheckpointKey("Test"), "");
}

// A checkpoint that a newer version of the episode no longer has: the child starts from the beginning, at once, and
// the log says why.
TEST_F(StoryTest, AStoryResumedAtACheckpointItNoLongerHasStartsFromItsBeginningWithALine)
{
    app::ProfileManager::CurrentProfile()->SetCheckpointKey("Test", "gone");
    const std::string printed = PrintedWhile([] {
        LoadStory();
        Step();
    });
    EXPECT_THAT(printed, HasSubstr("The checkpoint gone of Test is not in its story"));
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started true", "level_started \"intro\""));
}

TEST_F(StoryTest, LevelsTakeTheEpisodesPrefixAndACheckpointTheIdOfItsLevel)
{
    app::ProfileManager::CurrentProfile()->SetCheckpointKey("Test", "t9_game");
    LoadScene("{Stage: {prefab: prefabs/stage}, Story: {story_test::PrefixedStory: }}");
    ASSERT_TRUE(RunUntil([] { return FindComponent<PrefixedStory>()->IsCompleted(); }));
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started true", "level_started \"t9_game_preview\"",
                                          "level_completed \"t9_game_preview\"", "level_started \"t9_game\"",
                                          "level_completed \"t9_game\" 1s", "game_played true 3s"));
}

TEST_F(StoryTest, APageResumedAtItsCheckpointIsSetUpCoveredAndEndsCoveredWithoutLevels)
{
    app::ProfileManager::CurrentProfile()->SetCheckpointKey("Test", "two");
    LoadScene("{Stage: {prefab: prefabs/stage}, Story: {story_test::PagedStory: }}");
    auto* story = FindComponent<PagedStory>();
    const auto* cover = FindNode("FadeScreen")->Attached<Renderer>();
    Step();
    ASSERT_TRUE(RunUntil([&] { return !story->Done.empty(); }, 1));
    EXPECT_EQ(cover->Alpha(), 1) << "what comes before the view is done under the cover";
    ASSERT_TRUE(RunUntil([&] { return story->IsCompleted(); }, 5));
    EXPECT_THAT(story->Done, ElementsAre("before", "set up at 30"));
    EXPECT_EQ(cover->Alpha(), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started true", "game_played true 3s"));
}

TEST_F(StoryTest, AViewResumedAtItsCheckpointDoesItsLeadInAndSetUpCoveredAndPlaysItsLevel)
{
    app::ProfileManager::CurrentProfile()->SetCheckpointKey("Test", "second");
    LoadScene("{Stage: {prefab: prefabs/stage}, Story: {story_test::ViewedStory: }}");
    auto* story = FindComponent<ViewedStory>();
    const auto* cover = FindNode("FadeScreen")->Attached<Renderer>();
    Step();
    ASSERT_TRUE(RunUntil([&] { return !story->Done.empty(); }, 1));
    EXPECT_EQ(cover->Alpha(), 1) << "the lead-in is done under the cover";
    ASSERT_TRUE(RunUntil([&] { return story->IsCompleted(); }, 5));
    EXPECT_THAT(story->Done, ElementsAre("before", "set up at 30"));
    EXPECT_THAT(TakeEvents(), ElementsAre("game_started true", "level_started \"second\"", "level_completed \"second\"",
                                          "game_played true 3s"));
}

TEST_F(StoryTest, AChorusSingsOnASourceForEachVoiceAndEndsWithTheLongest)
{
    LoadScene("{Stage: {prefab: prefabs/stage}, Story: {story_test::ChorusStory: }}");
    auto* story = FindComponent<ChorusStory>();
    std::set<const AudioSource*> sources;
    Audio::OnClipStarted().Add(story, [&](const AudioClip&, const AudioSource& source) { sources.insert(&source); });
    RunFor(ChorusStory::CartoonDelay + 0.05f);
    EXPECT_EQ(sources.size(), 3u);
    float longest = 0;
    for (const AudioClip* line : story->Lines)
        longest = std::max(longest, LengthOf(line));
    RunFor(longest - 0.1f);
    EXPECT_FALSE(story->IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return story->IsCompleted(); }, 0.3f));
}

TEST_F(StoryTest, AStoryThatLeavesATaskOrACheckpointHangingIsRefused)
{
    for (const auto& [saysATask, reason] : {std::pair{false, "checkpoint"}, {true, "task"}}) {
        LoadScene(fmt::format(
            "{{Stage: {{prefab: prefabs/stage}}, Story: {{story_test::LooseStory: {{saysATask: {}}}}}}}", saysATask));
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(StoryTest, AContextNeedsItsReferencesButThoseMarkedOptional)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{crowd: [A]}", "the required field 'Hero'"},
        {"{hero: A}", "the required field 'Crowd'"},
        {"{hero: A, crowd: [A], extra: Nobody}", "there is no object 'Nobody'"},
    };
    for (const auto& [story, reason] : cases) {
        EXPECT_THAT([&] { LoadScene("A:\nB: {story_test::CastStory: " + story + "}"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(reason)))
            << story;
    }
    LoadScene("{Stage: {prefab: prefabs/stage}, A: , Story: {story_test::CastStory: {hero: A, crowd: [A]}}}");
    const auto* story = FindComponent<CastStory>();
    EXPECT_EQ(story->Context.Hero, FindNode("A"));
    EXPECT_EQ(story->Context.Extra, nullptr);
}

TEST_F(StoryTest, AnEpisodeCanLetItsCoveredViewsWaitBeforeTheyClearAndSizeItsFinger)
{
    LoadScene("{Stage: {prefab: prefabs/stage, children: {Finger: {scale: 1.6}}}, Story: {story_test::CutStory: }}");
    Runtime::Step();
    EXPECT_FLOAT_EQ(FindNode("Finger")->LocalScale().x, 0.8f);
    const auto* cover = FindNode("FadeScreen")->Attached<Renderer>();
    RunFor(CutStory::CartoonDelay + 1 + 0.9f);
    EXPECT_EQ(cover->Alpha(), 1);
    RunFor(0.2f);
    EXPECT_LT(cover->Alpha(), 1);
    RunFor(1 + 0.5f);
    EXPECT_LT(cover->Alpha(), 1) << "no pause when the step says so";
    ASSERT_TRUE(RunUntil([] { return FindComponent<CutStory>()->IsCompleted(); }, 1));
}

TEST_F(StoryTest, SkippingToAMarkerSilencesTheRunningStep)
{
    ShortStory* story = LoadStory();
    RunFor(1);
    const ISkipMarker* marker = story->GetNextSkipMarker();
    EXPECT_TRUE(story->SkipToMarker(marker));
    RunFor(2.5f);
    EXPECT_FALSE(story->IsCompleted());
    EXPECT_FALSE(story->SkipToMarker(marker));
    EXPECT_EQ(story->GetNextSkipMarker(), nullptr);
}

TEST_F(StoryTest, AGroupWaitsForAllItsStepsAndAContinuationCountsOncePerStart)
{
    std::vector<Action> continuations;
    const auto held = [&] {
        return Make<CustomScenario>(CustomScenarioData{[&](Action next) { continuations.push_back(std::move(next)); }});
    };
    CustomScenario* reused = held();
    Start<SequenceScenario>(SequenceScenarioData().Append(reused).Join(held()).Append(reused));
    continuations[0]();
    continuations[0]();
    ASSERT_EQ(continuations.size(), 2u);
    const Action second = continuations[1]; // A copy: calling it grows the list.
    second();
    ASSERT_EQ(continuations.size(), 3u);
    continuations[0]();
    EXPECT_EQ(Completions, 0);
    continuations[2]();
    EXPECT_EQ(Completions, 1);
}

TEST_F(StoryTest, ATerminatedStepNeverCompletes)
{
    auto* cat = Build("{rig: characters/cat}")->Attached<SkeletonRenderer>();
    auto* tumo = Build("{rig: characters/tumo}")->Attached<SkeletonRenderer>();
    const std::vector<IGameScenario*> steps = {
        Start<SkipScenario>(SkipScenarioData{"key"}),
        Start<FadeScenario>(FadeScenarioData{.Target = cat, .Duration = 1, .WaitForEnd = true}),
        Start<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = cat, .Point = {1, 0, 0}, .WaitForEnd = true}),
        Start<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{
            .SkeletonAnimation = tumo, .Animation = AnimationTumo::Idle, .WaitForEnd = true}),
    };
    for (IGameScenario* step : steps)
        step->TerminateScenario();
    RunFor(10);
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(cat->GetNode()->Position().x, 1) << "a walk goes on";
}

TEST_F(StoryTest, StepsThatCouldHangOrRepeatCompleteOnce)
{
    auto* cat = Build("{rig: characters/cat, animation: Idle}")->Attached<SkeletonRenderer>();
    auto* other = Build("{rig: characters/cat}")->Attached<SkeletonRenderer>();
    auto* door = Build(R"(
        Animator:
          bools: {Open: false}
          states:
            Idle: {transitions: [[Open, Swing]]}
            Swing: {length: 0.2, next: Idle, behaviours: [{type: scenario::AnimCallback, animName: Open}]})")
                     ->Attached<Animator>();

    Start<SkeletonAnimationScenario>(SkeletonAnimationScenarioData{cat, "Idle", false, true});
    Start<SkeletonMoveScenario>(
        SkeletonMoveScenarioData{.Target = other, .StartAnimation = "Walk", .Duration = 2, .WaitForEnd = true});
    Start<AnimationScenario>(AnimationScenarioData{door, "Open", EnumAnimState::Exit, true});
    Start<AnimationScenario>(AnimationScenarioData{door, "Open", EnumAnimState::Move, true});
    Start<FadeScenario>(FadeScenarioData{.WaitForEnd = true});
    RunFor(15);
    EXPECT_EQ(Completions, 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Move"), HasSubstr("no target")));
    EXPECT_EQ(other->GetNode()->Position(), Vec3(0)) << "a walk to where one stands";
    EXPECT_EQ(other->Current()->TimeScale, 1);
}

TEST_F(StoryTest, AWalkTakesItsTimeFromItsSpeedAndPacesItsAnimation)
{
    struct Case {
        SkeletonMoveScenarioData Walk;
        float Seconds;
        float Pace;
    };
    const Case cases[] = {
        {{.Point = {6, 0, 0}, .Speed = 3, .NormalSpeed = 1.5f}, 2, 2},
        {{.Point = {8, 0, 0}, .Duration = 4}, 4, 1},
        {{.Point = {6, 0, 0}, .Speed = 3, .NormalSpeed = 0}, 2, 1},
    };
    for (const Case& walk : cases) {
        auto* cat = Build("{rig: characters/cat}")->Attached<SkeletonRenderer>();
        SkeletonMoveScenarioData data = walk.Walk;
        data.Target = cat;
        data.StartAnimation = "Walk";
        data.EndAnimation = "Idle";
        data.WaitForEnd = true;
        Completions = 0;
        Start<SkeletonMoveScenario>(data);
        EXPECT_FLOAT_EQ(cat->Current()->TimeScale, walk.Pace);
        RunFor(walk.Seconds - 0.1f);
        EXPECT_EQ(Completions, 0);
        RunFor(0.2f);
        EXPECT_EQ(Completions, 1);
        EXPECT_EQ(cat->CurrentAnimation(), "Idle");
        EXPECT_EQ(cat->GetNode()->Position(), data.Point);
    }
}

TEST_F(StoryTest, AThingIsMirroredOnItsWayThrownInAnArcAndMovedAlongACurve)
{
    Node* ball = Build("{}");
    Start<MoveObjectScenario>(MoveObjectScenarioData{
        .TargetTransform = ball, .FinishPoint = {3, 4, 7}, .WaitForEnd = true, .ChangeScale = true});
    RunFor(0.95f);
    EXPECT_EQ(ball->LocalScale().x, -1);
    RunFor(0.1f);
    EXPECT_EQ(ball->LocalScale().x, 1);
    EXPECT_EQ(Completions, 1);

    ball->SetPosition(Vec3(0));
    Start<ThrowObjectScenario>(ThrowObjectScenarioData{ball, {4, -2, 0}, 1, true, 0.5f});
    float top = 0;
    ASSERT_TRUE(RunUntil([&] {
        top = std::max(top, ball->Position().y);
        return Completions == 2;
    }));
    EXPECT_NEAR(top, 2, 0.1f);
    EXPECT_EQ(ball->Position(), Vec3(4, -2, 0));

    ball->SetPosition(Vec3(0, 0, 5));
    Start<PathMoveScenario>(PathMoveScenarioData{.Transform = ball, .Points = {{2, 3}, {4, 0}}, .Duration = 1});
    top = 0;
    ASSERT_TRUE(RunUntil([&] {
        top = std::max(top, ball->Position().y);
        return Completions == 3;
    }));
    EXPECT_NEAR(top, 3, 0.1f) << "through each point";
    EXPECT_EQ(ball->Position(), Vec3(4, 0, 5)) << "at its own depth";
}

TEST_F(StoryTest, AJumpCrouchesFliesAtItsPaceAndCompletesAtTouchDown)
{
    auto* cat = Build("{rig: characters/cat, animation: Walk}")->Attached<SkeletonRenderer>();
    cat->SetTimeScale(1.5f);
    // A lion's jump: the flight lasts 0.567 s, from lift-off at 0.45 s to touch-down at 1.017 s.
    Start<SkeletonJumpScenario>(SkeletonJumpScenarioData{.SkeletonAnimation = cat,
                                                         .TargetTransform = cat,
                                                         .JumpTargetPosition = {-4, 0, 0},
                                                         .Duration = 1.467f,
                                                         .PrepareDuration = 0.45f,
                                                         .LandingDuration = 0.45f,
                                                         .NormalFlyDuration = 0.567f,
                                                         .JumpPower = 2,
                                                         .JumpAnimationName = "Jump",
                                                         .TransitionAnimationName = "Idle"});
    EXPECT_EQ(cat->CurrentAnimation(), "Jump");
    EXPECT_EQ(cat->SkeletonScale().x, 1) << "the point lies to its left";
    RunFor(0.4f);
    EXPECT_EQ(cat->GetNode()->Position(), Vec3(0)) << "still crouching";
    EXPECT_EQ(cat->TimeScale(), 1.5f);
    RunFor(0.1f);
    EXPECT_NEAR(cat->TimeScale(), 0.5575f, 0.001f);
    cat->SetTimeScale(3);
    float top = 0;
    RunUntil(
        [&] {
            top = std::max(top, cat->GetNode()->Position().y);
            return false;
        },
        0.47f);
    EXPECT_NEAR(top, 2, 0.1f);
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(cat->CurrentAnimation(), "Jump");
    RunFor(0.07f);
    EXPECT_EQ(Completions, 1) << "at touch-down, not at the end of the landing";
    EXPECT_EQ(cat->GetNode()->Position(), Vec3(-4, 0, 0));
    EXPECT_EQ(cat->TimeScale(), 1.5f) << "the pace it had when it began";
    EXPECT_EQ(cat->CurrentAnimation(), "Idle");
    RunFor(1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(StoryTest, AJumpThatDoesNotWaitOrIsTerminatedStillLands)
{
    struct Case {
        float TargetX;
        bool WaitForEnd;
        bool Terminated;
        Name Transition;
        float Facing;
        int CompletionsAtStart;
        int CompletionsAtEnd;
        const char* Landed;
    };
    const Case cases[] = {
        {3, false, false, "Idle", -1, 1, 1, "Idle"},
        {0, true, false, {}, 1, 0, 1, "Jump"},
        {-3, true, true, "Idle", 1, 0, 0, "Idle"},
    };
    for (const Case& jump : cases) {
        auto* cat = Build("{rig: characters/cat}")->Attached<SkeletonRenderer>();
        Completions = 0;
        bool jumpedYet = true;
        auto* step = Make<SkeletonJumpScenario>(SkeletonJumpScenarioData{
            .SkeletonAnimation = cat,
            .TargetTransform = cat,
            .JumpTargetPosition = {jump.TargetX, 2, 0},
            .Duration = 1,
            .PrepareDuration = 0.2f,
            .LandingDuration = 0.2f,
            .NormalFlyDuration = 0.8f,
            .JumpAnimationName = "Jump",
            .WaitForEnd = jump.WaitForEnd,
            .TransitionAnimationName = jump.Transition,
        });
        step->StartScenario([&] {
            ++Completions;
            jumpedYet = cat->CurrentAnimation() == "Jump";
        });
        EXPECT_EQ(Completions, jump.CompletionsAtStart) << jump.TargetX;
        if (jump.CompletionsAtStart) {
            EXPECT_FALSE(jumpedYet) << "done before the jump begins";
        }
        EXPECT_EQ(cat->SkeletonScale().x, jump.Facing) << jump.TargetX;
        RunFor(0.5f);
        if (jump.Terminated)
            step->TerminateScenario();
        RunFor(1);
        EXPECT_EQ(Completions, jump.CompletionsAtEnd) << jump.TargetX;
        EXPECT_EQ(cat->GetNode()->Position(), Vec3(jump.TargetX, 2, 0));
        EXPECT_EQ(cat->CurrentAnimation(), jump.Landed) << jump.TargetX;
        EXPECT_EQ(cat->TimeScale(), 1);
    }
}

TEST_F(StoryTest, AHintBubbleSlidesTowardsTheMiddleAndBack)
{
    Build("{Canvas: , children: {Bubble: {at: [900, 0], children: {Words: {text: Hello}}}}}");
    const Node* bubble = FindNode("Bubble");
    const float rest = bubble->Position().x;
    Start<ShowHintBubbleScenario>(ShowHintBubbleScenarioData{FindComponent<UiText>(), "Tap the cat", 2, true});
    RunFor(2.9f);
    EXPECT_NEAR(bubble->Position().x, rest - 761.25f, 0.01f);
    EXPECT_EQ(Completions, 0);
    RunFor(1.2f);
    EXPECT_NEAR(bubble->Position().x, rest, 0.01f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(StoryTest, AnEventsProviderOverridesItsData)
{
    Start<AnalyticalScenario>(AnalyticalScenarioData{"seen", Json::Object().Set("level_name", 1).Set("is_first", true),
                                                     [] { return Json::Object().Set("level_name", 2); }});
    EXPECT_THAT(TakeEvents(), ElementsAre("seen 2 true"));
    EXPECT_EQ(Completions, 1);
}

TEST_F(StoryTest, ALineThatEndsInAPauseCompletesOnResumingAndTheTalkerIdles)
{
    auto* cat = Build("{rig: characters/cat, AudioSource: }")->Attached<SkeletonRenderer>();
    Start<SkeletonAnimationTalkScenario>(SkeletonAnimationTalkScenarioData{.Character = cat,
                                                                           .TalkAnimation = "Walk",
                                                                           .IdleAnimation = "Idle",
                                                                           .Source = cat->Attached<AudioSource>(),
                                                                           .Clip = VoiceLines()["MOTHER_CA_01"],
                                                                           .WaitForEnd = true});
    Time::SetScale(0);
    RunFor(10);
    EXPECT_EQ(cat->CurrentAnimation(), "Walk");
    Time::SetScale(1);
    Step();
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(cat->CurrentAnimation(), "Idle");
}

/// Opens the vocabulary's set-ups to a test.
struct SetUps : StoryVocabulary {
    using StoryVocabulary::ShowOnly;
};

TEST_F(StoryTest, OnlyThePictureShownOfAViewStaysInIt)
{
    Node* spring = Node::Create("Spring");
    Node* summer = Node::Create("Summer");
    Node* autumn = Node::Create("Autumn");
    summer->SetActive(false);
    SetUps::ShowOnly(summer, {spring, summer, autumn});
    EXPECT_FALSE(spring->IsActive());
    EXPECT_TRUE(summer->IsActive());
    EXPECT_FALSE(autumn->IsActive());
}

TEST_F(StoryTest, ThingsThatRunTogetherGoOnOnceTheLastOfThemIsDone)
{
    LoadScene("{Stage: {prefab: prefabs/stage}}");
    int done = 0;
    const Action arrived = AfterAll(3, [&done] { ++done; });
    arrived();
    arrived();
    EXPECT_EQ(done, 0);
    arrived();
    arrived();
    EXPECT_EQ(done, 1);
}

} // namespace story_test
