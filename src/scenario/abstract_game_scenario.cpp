/*
 * Runs a story as a list of steps, one at a time: a step gets a callback that moves the index on
 * and starts the next, until the list ends. Starting fills the list first, then either resumes at
 * the checkpoint kept in the profile or begins after a short delay. Markers in the list save the
 * checkpoint as they are reached. The timers and the restart flag live in a state that outlasts
 * the scene, so the order in which starting, destroying and reloading use them decides what is
 * reported.
 */
#include "scenario/abstract_game_scenario.h"

#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "foundation/dev_log.h"
#include "foundation/log_format.h"
#include "scenario/steps/analytics_steps.h"

namespace scenario {
namespace {

using app::ProfileManager;

constexpr float StartOverButtonSeconds = 5;

/// What one story leaves to the next.
struct StoryMemory {
    Timer GameTimer;
    Timer LevelTimer;
    // Set before the scene is loaded again, read when the old story is destroyed, and cleared when
    // the next one starts.
    bool IsRestartProcess = false;

    void StopTimers()
    {
        GameTimer.StopTimer();
        LevelTimer.StopTimer();
    }

    void ResetTimers()
    {
        StopTimers();
        GameTimer.ResetTimer();
        LevelTimer.ResetTimer();
    }
};

void LogStory(foundation::LogMessage message)
{
    static const std::string tag =
        foundation::FormatExtension::Color("AbstractGameScenario", foundation::LogColor::Darkorange);
    foundation::DevLog::Log(tag, message);
}

// Null for a step of another type, so callers can use the result as a test.
const SkipScenario* AsMarker(const IGameScenario* step)
{
    return dynamic_cast<const SkipScenario*>(step);
}

} // namespace

void SceneExtensions::ClearCartoonCheckpointData(const std::string& scene)
{
    ProfileManager::CurrentProfile()->ClearCheckpointData(scene);
}

Timer& AbstractGameScenario::GameTimer()
{
    return State<StoryMemory>().GameTimer;
}

Timer& AbstractGameScenario::LevelTimer()
{
    return State<StoryMemory>().LevelTimer;
}

void AbstractGameScenario::MarkRestartState()
{
    State<StoryMemory>().IsRestartProcess = true;
}

void AbstractGameScenario::Initialize(Action completeAction)
{
    _currentScene = Scenes::CurrentName();
    FindInMenu();
    GameTimer().StartTimer();
    // The steps must be in `Scenario` before the marker and checkpoint searches below.
    Initialize();

    const bool isFirstGameInSession = ProfileManager::IsFirstGameInSession();
    ProfileManager::SetFirstGameInSession(false);
    // The exchange stands first in the condition, so the flag is cleared even when the events are
    // locked; otherwise it would pass on to a later story.
    if (!std::exchange(State<StoryMemory>().IsRestartProcess, false) && !_isGamePlayEventsLocked)
        GamePlayAnalyticsSender->SendGameStartedEvent(
            Json::Object().Set(IsFirstGameInSessionParameterKey, isFirstGameInSession));
    _gameCompleteAction = std::move(completeAction);
    MarkerChanged.Raise(GetNextSkipMarker());

    if (const auto checkpoint = CheckpointDescriptor()) {
        OfferStartOver();
        // When the key is not found the index stays at -1, so the story starts at step 0 and
        // `OnResume` is not called.
        GoToCheckpoint(checkpoint->Key);
        if (_isResumed)
            OnResume();
        StartNextScenario();
    } else {
        Delay(this, CartoonDelay, [this] { StartNextScenario(); });
    }
}

void AbstractGameScenario::FindInMenu()
{
    if (const app::GameStructure* structure = app::GameStructureContainer::FindGameStructure())
        GameTopic = structure->GetGameTopicBySceneName(_currentScene);
    if (!GameTopic) {
        Log::Warning("The menu does not list the scene '{}'", _currentScene);
        GamePlayAnalyticsSender.emplace("undefined_category", "undefined_game");
        return;
    }
    GameCartoon = GameTopic->FindCartoon(_currentScene);
    GamePlayAnalyticsSender.emplace(GameTopic->Name(), GameCartoon->Name);
}

void AbstractGameScenario::StartNextScenario()
{
    // The index moves before the step starts, so whoever wants step n to run next leaves the index
    // at n - 1.
    if (++_currentIndex >= std::ssize(Scenario))
        return CompleteStory();
    IGameScenario* step = Scenario[_currentIndex];
    LogStory([&] {
        const std::string type = TypeName(typeid(*step));
        return fmt::format("Start scenario {}: .{}", _currentIndex, type.substr(type.rfind(':') + 1));
    });
    if (const SkipScenario* marker = AsMarker(step)) {
        ApplyCheckpoint(marker->Key()); // So that a child who leaves comes back here.
        MarkerChanged.Raise(GetNextSkipMarker());
    }
    // The index is captured by value, so a step that reports twice is noticed: if step 3 completes
    // again while step 4 runs, 3 no longer matches and the call is logged instead of skipping step
    // 4.
    step->StartScenario([this, index = _currentIndex] { OnStepCompleted(index); });
}

void AbstractGameScenario::OnStepCompleted(int index)
{
    if (index == _currentIndex)
        StartNextScenario();
    else
        Log::Error("Step {} ({}) completed a second time", index, TypeName(typeid(*Scenario[index])));
}

void AbstractGameScenario::CompleteStory()
{
    SceneExtensions::ClearCartoonCheckpointData(_currentScene);
    // Set before the report, which carries it, and it keeps `OnDestroy` from sending a second one.
    _isCompleted = true;
    if (_gameCompleteAction)
        _gameCompleteAction();
    SendGamePlayed();
    // Comes after the report, which reads the game timer.
    State<StoryMemory>().ResetTimers();
}

void AbstractGameScenario::SendGamePlayed() const
{
    // There is no sender until `FindInMenu` has run, and a story may be destroyed before that.
    if (GamePlayAnalyticsSender && !_isGamePlayEventsLocked) {
        Json parameters = Json::Object();
        parameters.Set(IsCompletedParameterName, _isCompleted);
        parameters.Set(TimeParameterKey, GameTimer().Time());
        GamePlayAnalyticsSender->SendGamePlayedEvent(parameters);
    }
}

void AbstractGameScenario::OnFrame()
{
    GameTimer().Update();
    LevelTimer().Update();
}

void AbstractGameScenario::OnDestroy()
{
    StoryMemory& memory = State<StoryMemory>();
    memory.StopTimers();
    memory.LevelTimer.ResetTimer(); // Even a restart begins its first level afresh.
    // On a restart the game timer is stopped but keeps its time, and the next story starts it
    // again from there; nothing is reported for the part played so far.
    if (memory.IsRestartProcess)
        return;
    if (!_isCompleted)
        SendGamePlayed();
    memory.ResetTimers();
}

const ISkipMarker* AbstractGameScenario::GetNextSkipMarker() const
{
    // Before the first step the index is -1, so the search begins at 0. A marker that is running
    // now is not counted as next.
    for (size_t index = _currentIndex + 1; index < Scenario.size(); ++index) {
        if (const SkipScenario* marker = AsMarker(Scenario[index]))
            return marker;
    }
    return nullptr;
}

// Refuses before the story has begun and after its end, when there is no running step to
// terminate.
bool AbstractGameScenario::SkipToMarker(const ISkipMarker* marker)
{
    if (!marker || _currentIndex < 0 || _isCompleted)
        return false;
    const auto found = std::find_if(Scenario.begin() + _currentIndex, Scenario.end(),
                                    [=](const IGameScenario* step) { return AsMarker(step) == marker; });
    if (found == Scenario.end())
        return false;
    Scenario[_currentIndex]->TerminateScenario();
    // One less than the marker's place, as `StartNextScenario` adds it back: for a marker at 7 the
    // index becomes 6 and step 7 starts.
    _currentIndex = static_cast<int>(found - Scenario.begin()) - 1;
    StartNextScenario();
    return true;
}

IGameScenario* AbstractGameScenario::SendLevelStartedEventAsScenario(std::string levelName)
{
    return CustomScenario::Immediate(
        [this, levelName = std::move(levelName)] { GamePlayAnalyticsSender->SendLevelStartedEvent(levelName); });
}

IGameScenario* AbstractGameScenario::SendLevelCompletedEventAsScenario(std::string levelName, const ITimer* timer)
{
    // The timer is read when the step runs, not when the story is built, so it must live as long
    // as the step. Without one the event carries no time.
    return CustomScenario::Immediate([this, levelName = std::move(levelName), timer] {
        Json parameters = Json::Object();
        if (timer)
            parameters.Set(TimeParameterKey, timer->Time());
        GamePlayAnalyticsSender->SendLevelCompletedEvent(levelName, parameters);
    });
}

IGameScenario* AbstractGameScenario::StartNewTimerPeriodAsScenario()
{
    return Make<ActivateGamePlayTimerScenario>(ActivateGamePlayTimerScenarioData{&LevelTimer()});
}

IGameScenario* AbstractGameScenario::StopAndResetTimerAsScenario()
{
    return Make<StopTimerScenario>(StopTimerScenarioData{.Timer = &LevelTimer(), .ResetTimer = true});
}

std::optional<AbstractGameScenario::CartoonCheckpointDescriptor> AbstractGameScenario::CheckpointDescriptor() const
{
    const app::Profile* profile = ProfileManager::CurrentProfile();
    std::string key = profile->GetCheckpointKey(_currentScene);
    // An empty key stands for no saved checkpoint.
    if (key.empty())
        return std::nullopt;
    return CartoonCheckpointDescriptor{std::move(key), profile->GetCheckpointRatingKey(_currentScene)};
}

void AbstractGameScenario::ApplyCheckpoint(const std::string& key)
{
    LogStory("Make checkpoint for " + _currentScene + ": " + key);
    ProfileManager::CurrentProfile()->SetCheckpointKey(_currentScene, key);
    ProfileManager::CurrentProfile()->SetCheckpointRatingKey(_currentScene, 0);
}

void AbstractGameScenario::GoToCheckpoint(const std::string& key)
{
    // If two markers share a key, the first is taken.
    const auto marker = std::ranges::find_if(
        Scenario, [&](const IGameScenario* step) { return AsMarker(step) && AsMarker(step)->Key() == key; });
    if (marker == Scenario.end()) {
        // As after an update that renamed or removed it; said outside development too, for whoever wonders why.
        Log::Notice("The checkpoint {} of {} is not in its story, which starts from its beginning", key, _currentScene);
        return;
    }
    LogStory("Go to " + key + " in " + _currentScene);
    _isResumed = true;
    // A marker at 5 gives 4, and the next start runs step 5. A marker at 0 is held at 0, so the
    // story goes on with step 1.
    _currentIndex = std::max(static_cast<int>(marker - Scenario.begin()) - 1, 0);
}

void AbstractGameScenario::OfferStartOver()
{
    // Inactive nodes are searched too, since the button may be hidden until it is offered here.
    if (const Node* usual = _startOverButton ? nullptr : FindNode("StartOverButton", Inactive::Include))
        _startOverButton = usual->Attached<Button>();
    if (!_startOverButton)
        return;
    _startOverButton->GetNode()->SetActive(true);
    _startOverButton->OnClick.Add(this, &AbstractGameScenario::StartOverCartoon);
    Delay(this, StartOverButtonSeconds, [this] { _startOverButton->GetNode()->SetActive(false); });
}

void AbstractGameScenario::StartOverCartoon()
{
    // The mark must be set before the scene is loaded, because the old story reads it as it is
    // destroyed. The checkpoint goes too, or the new story would resume at it.
    MarkRestartState();
    SceneExtensions::ClearCartoonCheckpointData(_currentScene);
    app::SceneLoader::LoadScene(_currentScene);
}

} // namespace scenario
