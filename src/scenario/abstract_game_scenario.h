#pragma once

#include "app/analytics/game_play_analytics_sender.h"
#include "app/game_structure.h"
#include "engine/ui/button.h"
#include "scenario/steps/flow_steps.h"
#include "scenario/timer.h"

namespace scenario {

/// For a tool that moves through a story.
class ISkipScenarioHandler {
public:
    /// Carries the next marker, or null, whenever that may have changed.
    Event<const ISkipMarker*> MarkerChanged;

    virtual const ISkipMarker* GetNextSkipMarker() const = 0;
    /// Terminates the running step and goes on at the marker. False when the marker does not lie ahead.
    virtual bool SkipToMarker(const ISkipMarker* marker) = 0;

protected:
    ~ISkipScenarioHandler() = default;
};

/// What a story keeps of its scene in the profile.
struct SceneExtensions {
    /// Forgets where the scene's story was to resume; the rating stays.
    static void ClearCartoonCheckpointData(const std::string& scene);
};

/// Tells an episode's story: runs its steps in turn, resumes at a saved checkpoint, and reports the play.
class AbstractGameScenario : public Component, public ISkipScenarioHandler {
public:
    static constexpr std::string_view IsCompletedParameterName = "is_completed";
    static constexpr std::string_view IsFirstGameInSessionParameterKey = "is_first";
    static constexpr std::string_view TimeParameterKey = "time";
    static constexpr float CartoonDelay = 0.5f;

    struct CartoonCheckpointDescriptor {
        std::string Key;
        float Rating = 0;
    };

    /// Builds the story and starts it. `completeAction` runs after the last step.
    void Initialize(Action completeAction);

    const ISkipMarker* GetNextSkipMarker() const override;
    bool SkipToMarker(const ISkipMarker* marker) override;

    /// Keeps "game_started" and "game_played" from being sent.
    void LockGamePlayEvents() { _isGamePlayEventsLocked = true; }
    /// Says that the scene is about to be loaded again, so that both plays count as one.
    static void MarkRestartState();

    const std::vector<IGameScenario*>& Steps() const { return Scenario; }
    /// -1 before the first step.
    int CurrentIndex() const { return _currentIndex; }
    bool IsCompleted() const { return _isCompleted; }
    /// Whether the story went on from a saved checkpoint rather than from its beginning.
    bool IsResumed() const { return _isResumed; }

protected:
    /// Fills `Scenario`.
    virtual void Initialize() = 0;
    /// Called when the story is about to go on from a saved checkpoint, just before the marker's step starts.
    virtual void OnResume() {}
    void OnFrame() override;
    void OnDestroy() override;

    IGameScenario* SendLevelStartedEventAsScenario(std::string levelName);
    IGameScenario* SendLevelCompletedEventAsScenario(std::string levelName, const ITimer* timer = nullptr);
    static IGameScenario* StartNewTimerPeriodAsScenario();
    static IGameScenario* StopAndResetTimerAsScenario();

    /// Both outlive the scene, so that a restarted game is timed as one.
    static Timer& GameTimer();
    static Timer& LevelTimer();

    std::vector<IGameScenario*> Scenario;
    /// Null for a scene that the menu does not list.
    const app::GameTopic* GameTopic = nullptr;
    const app::GameCartoon* GameCartoon = nullptr;
    std::optional<app::GamePlayAnalyticsSender> GamePlayAnalyticsSender;

private:
    void FindInMenu();
    void StartNextScenario();
    void OnStepCompleted(int index);
    void CompleteStory();
    void SendGamePlayed() const;

    std::optional<CartoonCheckpointDescriptor> CheckpointDescriptor() const;
    void ApplyCheckpoint(const std::string& key);
    void GoToCheckpoint(const std::string& key);
    void OfferStartOver();
    void StartOverCartoon();

    /// The scene's "StartOverButton" unless given.
    Button* _startOverButton = nullptr;
    int _currentIndex = -1;
    bool _isCompleted = false;
    bool _isResumed = false;
    bool _isGamePlayEventsLocked = false;
    std::string _currentScene;
    Action _gameCompleteAction;

    FIELDS(Component, _startOverButton)
};

} // namespace scenario
