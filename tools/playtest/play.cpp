#include "playtest/play.h"

#include "app/profile/profile_manager.h"
#include "app/start_up/services.h"
#include "delivery/printables/catalogue.h"
#include "engine/platform/files.h"
#include "foundation/routines.h"
#include "playtest/photographer.h"
#include "playtest/tour.h"
#include "scenario/abstract_game_scenario.h"

namespace playtest {
namespace {

using scenario::AbstractGameScenario;

/// Played on after the story: time for a late touch or callback to do its harm, and for the closing screen.
constexpr float AftermathSeconds = 6;
constexpr int FramesToBuildStory = 2;

/// Takes the player's hands off the screen, wherever they are in a gesture.
struct StoryEnded {};

std::vector<std::string> CheckpointsIn(const AbstractGameScenario* story)
{
    std::vector<std::string> keys;
    for (const scenario::IGameScenario* step : story ? story->Steps() : std::vector<scenario::IGameScenario*>()) {
        if (const auto* marker = dynamic_cast<const scenario::ISkipMarker*>(step))
            keys.push_back(marker->Key());
    }
    return keys;
}

/// A story that the menu does not list says so, and no example is listed.
bool IsExpectedError(std::string_view scene, std::string_view message)
{
    return scene.starts_with("Example") &&
           (message.ends_with("Incorrect category name") || message.ends_with("Incorrect game name"));
}

/// Runs one play and judges it. Unlike the player, it may read how far the story has come.
class Referee {
public:
    explicit Referee(const PlayRequest& request)
        : _request(request), _errors([this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Error && _error.empty() && !IsExpectedError(_request.Scene, message))
                  _error = message;
          }),
          _album(request.ShotsFolder, request.Name())
    {
    }

    PlayResult Run()
    {
        try {
            Begin();
            if (_story)
                PlayStory();
            else
                TakeTour();
        } catch (const std::exception& error) {
            _result.Failure = _story ? fmt::format("{}: {}", DescribeStep(), error.what()) : error.what();
            PhotographFailure();
        }
        std::ranges::copy(_album.Finish(), std::back_inserter(_result.Pictures));
        _result.GameSeconds = Time::UnscaledNow();
        _result.Log = _log.Text();
        return _result;
    }

private:
    void Begin()
    {
        if (!_request.Checkpoint.empty())
            app::ProfileManager::CurrentProfile()->SetCheckpointKey(_request.Scene, _request.Checkpoint);
        // A child reaches every other scene through the first, which starts the services.
        if (_request.Scene != "StartScene") {
            const auto* printables = Assets::Find<delivery::PrintablesDataStorage>("printables/catalogue");
            foundation::CoroutineRunner::Invoke(app::StartServices(printables));
        }
        if (_request.LoadScene)
            _request.LoadScene();
        else
            Scenes::LoadNow(_request.Scene);
        _story = FindComponent<AbstractGameScenario>();
        for (int frame = 0; frame < FramesToBuildStory; ++frame)
            RunFrame();

        const std::vector<std::string> checkpoints = CheckpointsIn(_story.Get());
        if (!_request.Checkpoint.empty() && std::ranges::count(checkpoints, _request.Checkpoint) == 0)
            throw std::runtime_error(fmt::format("there is no checkpoint '{}'", _request.Checkpoint));
    }

    void PlayStory()
    {
        Photographer photographer(_album, _log);
        const auto runWatchedFrame = [&] {
            RunFrame();
            photographer.Update();
            CheckPictures();
            if (_endTime)
                CheckAftermath();
            else
                CheckProgress();
        };
        try {
            Player(_request.Player, _request.Seed, runWatchedFrame).Play();
        } catch (const StoryEnded&) {
            // The one way out of a play that went well.
        }
        if (!Eyes::IsViewFading())
            _album.TakePicture("the end");
        CheckPictures();
    }

    void TakeTour()
    {
        Hands hands([this] { RunFrame(); });
        Visit visit{hands, _request.Player, RandomSource(_request.Seed), [this](std::string_view caption) {
                        _album.TakePicture(caption);
                        CheckPictures();
                    }};
        TourOf(_request.Scene)(visit);
    }

    void RunFrame()
    {
        _request.RunFrame();
        if (!_error.empty())
            throw std::runtime_error("error: " + _error);
    }

    void CheckPictures() const
    {
        if (!_album.Flaw().empty())
            throw std::runtime_error(_album.Flaw());
    }

    void CheckAftermath() const
    {
        if (Time::UnscaledNow() - *_endTime > AftermathSeconds)
            throw StoryEnded();
    }

    void CheckProgress()
    {
        if (!_story)
            throw std::runtime_error(fmt::format("the story was left for {}", Scenes::CurrentName()));

        const float stepSeconds = Time::UnscaledNow() - _stepStart;
        if (_story->CurrentIndex() != _step) {
            if (stepSeconds > _result.LongestStepSeconds) {
                _result.LongestStepSeconds = stepSeconds;
                _result.LongestStep = NameOfStep(_step);
            }
            _step = _story->CurrentIndex();
            _stepStart = Time::UnscaledNow();
        } else if (stepSeconds > _request.StallSeconds) {
            throw std::runtime_error(
                fmt::format("stalled for {:.0f} s; the last words were \"{}\"", stepSeconds, _log.LastWords()));
        }
        if (_story->IsCompleted())
            _endTime = Time::UnscaledNow();
    }

    std::string NameOfStep(int index) const
    {
        if (index < 0 || index >= std::ssize(_story->Steps()))
            return index < 0 ? "the opening" : "the end";
        const scenario::IGameScenario* step = _story->Steps()[index];
        return fmt::format("step {} {}", index, TypeName(typeid(*step)));
    }

    std::string DescribeStep() const
    {
        const std::string level = _log.Level().empty() ? "" : fmt::format(" (level {})", _log.Level());
        return NameOfStep(_story->CurrentIndex()) + level;
    }

    void PhotographFailure()
    {
        if (_request.FailureFolder.empty() || Scenes::CurrentName().empty())
            return;
        try {
            Files::MakeFolder(_request.FailureFolder);
            const std::string path = fmt::format("{}/{}-failure.png", _request.FailureFolder, _request.Name());
            // The squarest shape shows all that the others do, and the most margin.
            Screenshot(PictureShapes.back().Aspect).SavePng(path);
            _result.Pictures.push_back(path);
        } catch (const std::exception& error) {
            _result.Failure += fmt::format(" (no picture: {})", error.what());
        }
    }

    const PlayRequest& _request;
    PlayResult _result;
    std::string _error;
    LogSubscription _errors;
    PlayLog _log;
    Album _album;
    Ref<AbstractGameScenario> _story;
    int _step = -1;
    float _stepStart = 0;
    std::optional<float> _endTime;
};

} // namespace

std::string PlayRequest::Name() const
{
    std::string name =
        fmt::format("{}{}{}-{}-{}", Scene, Checkpoint.empty() ? "" : "@", Checkpoint, NameOf(Player), Seed);
    std::ranges::replace(name, '/', '_');
    return name;
}

PlayResult Play(const PlayRequest& request)
{
    return Referee(request).Run();
}

std::vector<std::string> CheckpointsOf(const std::string& scene)
{
    Scenes::LoadNow(scene);
    Hands().WaitFrames(FramesToBuildStory);
    return CheckpointsIn(FindComponent<AbstractGameScenario>());
}

} // namespace playtest
