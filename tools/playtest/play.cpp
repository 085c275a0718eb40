#include "playtest/play.h"

#include <charconv>
#include <fmt/ranges.h>
#include <map>
#include <set>

#include "app/profile/profile_manager.h"
#include "app/scene_loading/scene_loader.h"
#include "app/start_up/services.h"
#include "delivery/printables/catalogue.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/ui/ui_text.h"
#include "foundation/routines.h"
#include "minigame/mini_game.h"
#include "playtest/idle_ladder.h"
#include "playtest/photographer.h"
#include "playtest/player/reach.h"
#include "playtest/sandbox.h"
#include "playtest/tour.h"
#include "scenario/abstract_game_scenario.h"
#include "standalone_games/minigame_controller.h"
#include "standalone_games/minigame_pause_controller.h"
#include "templates/insect_host/hosted_game.h"
#include "toolkit/slingshot/slingshot.h"

namespace playtest {
namespace {

using scenario::AbstractGameScenario;

/// Played on after the story: time for a late touch or callback to do its harm, and for the closing screen.
constexpr float AftermathSeconds = 6;
constexpr int FramesToBuildStory = 2;
/// A dark screen for longer than a breath looks like a game that froze: behind a cut the story only sets up the next
/// view.
constexpr float LongestCutSeconds = 2;
/// Scenes that are meant to stay dark for longer, and for how long at most.
constexpr std::pair<std::string_view, float> LongerCuts[] = {
    // The cook's welcome is said before the first dish is shown.
    {"Cooking", 10},
};
/// A game left untouched for this long must still be waiting for the child: not ended, nor counted on.
constexpr float UntouchedSeconds = 120;
/// Games that go on by their own clock whatever the child does, by the short name of their class, and why.
constexpr std::pair<std::string_view, std::string_view> GamesOnTheirOwnClock[] = {
    {"FireworksGame", "the countdown to the New Year runs to midnight whatever the child does: taps set off fireworks"},
    {"ItemsDiscoveringController", "a show of symbols that goes on to the next by itself, each seen earning stars"},
};

/// Beyond what its idle ladder allows: a hint waits for the voice to be free, and the game holds its ladder while it
/// answers (a shower poured, an egg that hatches), for about as long again as the ladder's wait, and at least this.
constexpr float UnhelpedWaitSlack = 4;
/// A ladder that starts again stands for a frame or two; a game that shows something holds it for longer.
constexpr float ClockStandSeconds = 0.25f;
/// The curtain between scenes stays closed for its transition of 2 s, and the next scene may take a second to load.
constexpr float LongestCurtainSeconds = 3;

bool GoesOnByItsClock(std::string_view game)
{
    return std::ranges::find(GamesOnTheirOwnClock, game, [](const auto& each) { return each.first; }) !=
           std::end(GamesOnTheirOwnClock);
}

/// Takes the player's hands off the screen, wherever they are in a gesture.
struct StoryEnded {};
/// The same, when the game that it played on has ended.
struct GameLeft {};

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

/// Lines that a story says again on purpose, by scene and words, and why. A step that runs twice, and a passage told
/// again line for line, need no entry.
constexpr std::pair<std::string_view, std::string_view> LinesSaidAgain[] = {
    // The bear greets Tumo, and later both bears wave and greet alike.
    {"Bear", "[animals/bear] Hello! I am a bear."},
    // Tumo sets off with the same cheer in two passages.
    {"Fox", "Hooray! Let's go!"},
    // The grey puppy is asked for as the grey fox was: the script has no words of its own for it.
    {"Fox", "Where is the grey one? Tap the grey one!"},
    // The canes' page ends on the words that the picking page began with.
    {"Raspberry", "Now the raspberries are red and ripe!"},
    // Two cubs thank alike for their bones: the script has no words of its own for the second's thanks.
    {"Wolf", "Yum, yum! Thank you!"},
};

/// The voice lines that a story's own steps say, outside its games, and what of them was heard.
class Script final : public Entity {
public:
    Script()
    {
        Audio::OnClipStarted().Add(this, [this](const AudioClip& clip, const AudioSource& source) {
            if (_story.Get() && clip.IsVoice())
                _heard.push_back({&clip, &source, _story->CurrentIndex(), Time::Now(), IsAfterTouch(source)});
        });
    }

    /// Once a frame: a line that still plays when the child touches the screen is the child's to cut.
    void Update()
    {
        if (!Input::Touches().empty())
            _lastTouch = Time::Now();
    }

    void Read(const AbstractGameScenario* story)
    {
        _story = story;
        _lines.clear();
        for (int index = 0; index < std::ssize(story->Steps()); ++index) {
            const scenario::IGameScenario* step = story->Steps()[index];
            const AudioClip* clip = nullptr;
            if (const auto* sound = dynamic_cast<const scenario::PlaySoundScenario*>(step))
                clip = sound->Data().IsLoop ? nullptr : sound->Data().Clip;
            else if (const auto* talk = dynamic_cast<const scenario::SkeletonAnimationTalkScenario*>(step))
                clip = talk->Data().Clip;
            if (clip && clip->IsVoice())
                _lines.push_back({index, clip});
        }
    }

    /// After the whole story: what of it was not heard as written, or nothing.
    std::string Judge() const
    {
        std::vector<std::string> twice;
        for (auto line = _lines.begin(); line != _lines.end(); ++line) {
            const auto isSame = [&](const Line& each) { return each.Clip == line->Clip; };
            const auto again = std::find_if(line + 1, _lines.end(), isSame);
            if (again == _lines.end() || std::any_of(_lines.begin(), line, isSame) || IsToldAgain(line, again))
                continue;
            const bool isListed = std::ranges::any_of(LinesSaidAgain, [&](const auto& each) {
                return each.first == Scenes::CurrentName() && each.second == line->Clip->Words();
            });
            if (!isListed)
                twice.push_back(fmt::format("\"{}\" at step {} and again at step {}", line->Clip->Words(), line->Step,
                                            again->Step));
        }
        if (!twice.empty()) {
            return fmt::format("the story says {}: a line of the script is said once, where it belongs, and one "
                               "written twice leaves another unsaid",
                               fmt::join(twice, ", "));
        }
        for (const Line& line : _lines) {
            const auto isOwn = [&](const Heard& each) { return each.Clip == line.Clip && each.Step == line.Step; };
            const auto count = std::ranges::count_if(_heard, isOwn);
            if (count != 1) {
                return fmt::format("the story's step {} says \"{}\", which was heard {} times there: each line of "
                                   "the script is heard once, in its order",
                                   line.Step, line.Clip->Words(), count);
            }
            const auto heard = std::ranges::find_if(_heard, isOwn);
            // The next voice on the same source cuts it short, unless the child's touch brought it.
            const auto next =
                std::find_if(heard + 1, _heard.end(), [&](const Heard& each) { return each.Source == heard->Source; });
            constexpr float Tolerance = 0.1f;
            if (next != _heard.end() && next->Seconds < heard->Seconds + line.Clip->Length() - Tolerance &&
                !next->AfterTouch) {
                return fmt::format("the story's step {} says \"{}\", which \"{}\" cut short {:.1f} s into its "
                                   "{:.1f} s: each line of the script is heard to its end",
                                   line.Step, line.Clip->Words(), next->Clip->Words(), next->Seconds - heard->Seconds,
                                   line.Clip->Length());
            }
        }
        return "";
    }

private:
    struct Line {
        int Step;
        const AudioClip* Clip;
    };
    struct Heard {
        const AudioClip* Clip;
        const AudioSource* Source;
        /// The story's step that ran when it began.
        int Step;
        float Seconds;
        /// The child touched the screen while the line before it on its source still played.
        bool AfterTouch;
    };

    bool IsAfterTouch(const AudioSource& source) const
    {
        const auto before =
            std::find_if(_heard.rbegin(), _heard.rend(), [&](const Heard& each) { return each.Source == &source; });
        return _lastTouch && before != _heard.rend() && *_lastTouch >= before->Seconds;
    }

    /// Whether the line is said again by the same step, run again, or in a passage told again line for line: the
    /// line beside it is said again beside it too.
    bool IsToldAgain(std::vector<Line>::const_iterator line, std::vector<Line>::const_iterator again) const
    {
        const std::vector<scenario::IGameScenario*>& steps = _story->Steps();
        if (steps[line->Step] == steps[again->Step])
            return true;
        const bool before = line != _lines.begin() && std::prev(line)->Clip == std::prev(again)->Clip;
        const bool after = std::next(again) != _lines.end() && std::next(line)->Clip == std::next(again)->Clip;
        return before || after;
    }

    Ref<const AbstractGameScenario> _story;
    std::vector<Line> _lines;
    std::vector<Heard> _heard;
    std::optional<float> _lastTouch;
};

/// Whether what is in view moves from one frame to the next: the view itself, or a picture in it that goes somewhere,
/// grows, shrinks or turns, faster than what only stirs in its place.
class ViewMotion {
public:
    bool Moves()
    {
        const float least = SlowestMove * Time::Delta();
        const Vec2 view = Eyes::View().Center();
        bool moves = _view && glm::distance(*_view, view) > least;
        _view = view;
        std::unordered_map<const Node*, Pose> poses;
        for (const Thing& picture : Eyes::Pictures()) {
            const Node* node = picture.Holder();
            const Pose pose{node->ToWorld(Vec2(0)), node->ToWorld(Vec2(1, 0)), node->ToWorld(Vec2(0, 1))};
            if (const auto before = _poses.find(node); !moves && before != _poses.end()) {
                for (size_t corner = 0; corner < pose.size() && !moves; ++corner)
                    moves = glm::distance(pose[corner], before->second[corner]) > least;
            }
            poses.emplace(node, pose);
        }
        _poses = std::move(poses);
        return moves;
    }

    void Forget()
    {
        _view.reset();
        _poses.clear();
    }

private:
    /// In world units a second: a cloud that drifts, or a thing that sways or bobs in its place, is slower.
    static constexpr float SlowestMove = 1;
    using Pose = std::array<Vec2, 3>;

    std::optional<Vec2> _view;
    std::unordered_map<const Node*, Pose> _poses;
};

/// Runs one play and judges it. Unlike the player, it may read how far the story has come.
class Referee {
public:
    explicit Referee(const PlayRequest& request)
        : _request(request), _errors([this](LogLevel level, std::string_view message) {
              if (level == LogLevel::Error && _error.empty() && !IsExpectedError(_request.Scene, message))
                  _error = message;
          }),
          _album(request.ShotsFolder, request.Name(), request.JudgesViews || !request.ShotsFolder.empty())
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
        if (_result.Failure.empty())
            _result.Failure = _tooDark;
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

        if (_request.HoldsToScript && _story)
            _script.Read(_story.Get());
        const std::vector<std::string> checkpoints = CheckpointsIn(_story.Get());
        if (!_request.Checkpoint.empty() && std::ranges::count(checkpoints, _request.Checkpoint) == 0)
            throw std::runtime_error(fmt::format("there is no checkpoint '{}'", _request.Checkpoint));
    }

    void PlayStory()
    {
        Photographer photographer(_album, _log);
        const auto runWatchedFrame = [&] {
            RunFrame();
            _watch.Update();
            // It draws pictures apart, as judging views does.
            if (const std::string flaw = _request.JudgesViews ? _reach.Update() : ""; !flaw.empty())
                throw std::runtime_error(flaw);
            JudgeGameReach();
            ListenForSilence();
            _script.Update();
            photographer.Update();
            CheckPictures();
            if (_endTime)
                CheckAftermath();
            else
                CheckProgress();
        };
        try {
            if (_request.LeavesGamesUntouched)
                LeaveGamesUntouched(runWatchedFrame);
            else
                Player(_request.Player, _request.Seed, runWatchedFrame).Play();
        } catch (const StoryEnded&) {
            // The one way out of a play that went well.
        }
        if (const std::string flaw = _request.JudgesViews ? _gameReach.Finish() : ""; !flaw.empty())
            throw std::runtime_error(flaw);
        if (const std::string flaw = _request.HoldsToScript ? _script.Judge() : ""; !flaw.empty())
            throw std::runtime_error(flaw);
        FinishViewsAfterMarker();
        if (!Eyes::IsViewFading())
            _album.TakePicture("the end");
        CheckPictures();
    }

    /// Nobody touches the screen: the story goes on by itself, and each game that it starts must still wait for the
    /// child when it has been left alone for two minutes. Ends only by an exception.
    [[noreturn]] void LeaveGamesUntouched(const Action& frame)
    {
        while (true) {
            while (!IsInGame())
                frame();
            const Ref<minigame::MiniGameBase> game = _game;
            const auto isPlaying = [&] { return game.Get() ? game->IsEnabled() && !game->IsOver() : IsHostingGame(); };
            const std::string name = game.Get() ? fmt::format("{} ({})", _log.Level(), ShortTypeName(*game.Get()))
                                                : fmt::format("{} (hosted game)", _log.Level());
            if (game.Get() && GoesOnByItsClock(ShortTypeName(*game.Get()))) {
                while (isPlaying())
                    frame();
                continue;
            }
            const std::map<const UiText*, std::string> counted = ShownCounts();
            for (const float start = Time::Now(); Time::Now() - start < UntouchedSeconds;) {
                frame();
                const float seconds = Time::Now() - start;
                if (!isPlaying()) {
                    throw std::runtime_error(fmt::format(
                        "{} ended {:.0f} s after it began, while nobody touched the screen: a game waits for the "
                        "child, unless it goes on by its own clock",
                        name, seconds));
                }
                if (const std::string count = CountChangedSince(counted); !count.empty()) {
                    throw std::runtime_error(fmt::format("{} counted {} {:.0f} s after it began, while nobody touched "
                                                         "the screen: only what the child does counts",
                                                         name, count, seconds));
                }
            }
            ++_result.GamesLeftUntouched;
            LeaveGame(frame, isPlaying);
        }
    }

    /// A game that is a scene of its own, left alone as it opens, must still wait for the child two minutes later: no
    /// star earned, no level completed, nothing counted. A scene that is no game is only looked at.
    void LeaveSceneUntouched()
    {
        const auto findGame = []() -> Component* {
            for (Component* each : FindComponents<Component>()) {
                if (dynamic_cast<const standalone_games::IMinigameScoreContainer*>(each))
                    return each;
            }
            return nullptr;
        };
        // Some set their game up over a few frames.
        constexpr float SecondsToOpen = 5;
        Hands([this] { RunFrame(); }).WaitUntil([&] { return findGame() != nullptr; }, SecondsToOpen);
        const Ref<Component> game = findGame();
        if (!game.Get() || GoesOnByItsClock(ShortTypeName(*game.Get())))
            return;
        const auto starsOf = [&] {
            return dynamic_cast<const standalone_games::IMinigameScoreContainer&>(*game.Get()).Stars();
        };
        const auto levelsOf = [&] {
            const auto* controller = dynamic_cast<const standalone_games::MinigameController*>(game.Get());
            return controller ? controller->TimesPlayed() : 0;
        };
        const std::string name = fmt::format("{} ({})", Scenes::CurrentName(), ShortTypeName(*game.Get()));
        const std::string scene = Scenes::CurrentName();
        const int stars = starsOf();
        const int levels = levelsOf();
        const std::map<const UiText*, std::string> counted = ShownCounts();
        for (const float start = Time::Now(); Time::Now() - start < UntouchedSeconds;) {
            RunFrame();
            std::string what;
            if (!game.Get() || Scenes::CurrentName() != scene)
                what = fmt::format("was left for {}", Scenes::CurrentName());
            else if (starsOf() != stars)
                what = fmt::format("went from {} stars to {}", stars, starsOf());
            else if (levelsOf() != levels)
                what = "completed a level";
            else if (const std::string count = CountChangedSince(counted); !count.empty())
                what = "counted " + count;
            if (!what.empty()) {
                throw std::runtime_error(fmt::format(
                    "{} {} {:.0f} s after it opened, while nobody touched the screen: only what the child does counts",
                    name, what, Time::Now() - start));
            }
        }
        ++_result.GamesLeftUntouched;
    }

    bool IsInGame() const { return (_game.Get() && _game->IsEnabled()) || _hostedLevel; }

    /// Goes on at the next checkpoint, or where a game may come before that, has the patient player play this one on.
    void LeaveGame(const Action& frame, const std::function<bool()>& isPlaying)
    {
        const scenario::ISkipMarker* next = _story->GetNextSkipMarker();
        const std::vector<scenario::IGameScenario*>& steps = _story->Steps();
        const auto marker = std::ranges::find_if(steps, [&](const scenario::IGameScenario* step) {
            return dynamic_cast<const scenario::ISkipMarker*>(step) == next;
        });
        // A sequence may hold a game; a story that hosts games hosts them among its own steps.
        const auto mayBeGame = [](const scenario::IGameScenario* step) {
            return dynamic_cast<const minigame::MiniGameBase*>(step) ||
                   dynamic_cast<const scenario::SequenceScenario*>(step);
        };
        const auto after = steps.begin() + _story->CurrentIndex() + 1;
        if (next && marker != steps.end() && after <= marker && std::none_of(after, marker, mayBeGame) &&
            !dynamic_cast<const templates::insect_host::IGameHost*>(_story.Get())) {
            _story->SkipToMarker(next);
            return;
        }
        try {
            Player(Temper::patient, _request.Seed, [&] {
                frame();
                if (!isPlaying())
                    throw GameLeft();
            }).Play();
        } catch (const GameLeft&) {
            InputFeed::CancelAll();
        }
    }

    /// What each counter in view reads.
    static std::map<const UiText*, std::string> ShownCounts()
    {
        std::map<const UiText*, std::string> counts;
        for (const UiText* text : FindComponents<UiText>())
            counts.emplace(text, text->Text());
        return counts;
    }

    /// A counter whose count has grown since, as "from 0/6 to 1/6", or nothing. One that is set as it shows (from
    /// "0/0" to "0/6") has counted nothing. A counter reads so many of so many; other numbers may count down a wait.
    static std::string CountChangedSince(const std::map<const UiText*, std::string>& counts)
    {
        const auto countIn = [](const std::string& text) {
            int count = 0;
            int of = 0;
            const char* end = text.data() + text.size();
            const auto [slash, error] = std::from_chars(text.data(), end, count);
            if (error != std::errc() || slash == end || *slash != '/')
                return -1;
            return std::from_chars(slash + 1, end, of) == std::from_chars_result{end, std::errc()} ? count : -1;
        };
        for (const UiText* text : FindComponents<UiText>()) {
            const auto before = counts.find(text);
            if (before != counts.end() && countIn(before->second) >= 0 &&
                countIn(text->Text()) > countIn(before->second))
                return fmt::format("from {} to {}", before->second, text->Text());
        }
        return "";
    }

    /// Times, game by game, the waits of a child who gets no help: in a mini-game, or in a game that the story hosts.
    void ListenForSilence()
    {
        constexpr uint64_t FramesBetweenSearches = 10;
        const bool hostedGameEnded = _hostedLevel && !IsHostingGame();
        if (Time::FrameCount() % FramesBetweenSearches == 0 || (_game && !_game->IsEnabled()) || hostedGameEnded) {
            const std::vector<minigame::MiniGameBase*> games = FindComponents<minigame::MiniGameBase>();
            const auto playing = std::ranges::find_if(games, &minigame::MiniGameBase::IsEnabled);
            minigame::MiniGameBase* game = playing == games.end() ? nullptr : *playing;
            const std::optional<std::string> hosted =
                !game && IsHostingGame() ? std::optional(_log.Level()) : std::nullopt;
            if (game != _game.Get() || hosted != _hostedLevel) {
                EndSilence();
                _game = game;
                _hostedLevel = hosted;
                if (game) {
                    if (const std::string never = TaskNeverSaidAgain(*game); !never.empty())
                        throw std::runtime_error(fmt::format("{} ({}): {}", _log.Level(), ShortTypeName(*game), never));
                    _result.LongestSilences.push_back({fmt::format("{} ({})", _log.Level(), ShortTypeName(*game)), 0});
                } else if (hosted) {
                    _result.LongestSilences.push_back({fmt::format("{} (hosted game)", *hosted), 0});
                }
            }
        }
        const bool isQuiet = !_watch.IsFingerShown() && !_watch.IsSomeoneSpeaking() && Input::Touches().empty();
        if ((!_game && !_hostedLevel) || !isQuiet)
            return EndSilence();
        // A child who watches the game at work waits for nothing yet.
        if (!_quietSince || (_game.Get() && IsGameAtWork()))
            _quietSince = Time::Now();
        float& longest = _result.LongestSilences.back().Seconds;
        longest = std::max(longest, Time::Now() - *_quietSince);
        JudgeSilence(longest);
    }

    /// A child who keeps still is helped as often as its game's idle ladder says, read as the scene gives it.
    void JudgeSilence(float seconds) const
    {
        if (_request.Player != Temper::still || seconds <= 2 * UnhelpedWaitSlack || !_game || !_game->IsEnabled())
            return;
        const std::optional<float> allowed = LongestUnhelpedWait(*_game.Get());
        if (allowed && seconds > *allowed + std::max(*allowed, UnhelpedWaitSlack)) {
            throw std::runtime_error(fmt::format(
                "{:.0f} s passed without a word or a finger while the player kept still, where the game's idle hints "
                "give one within {:.0f} s: a hint that does not come leaves a child who waits alone",
                seconds, *allowed));
        }
    }

    /// Every thing that the game that runs now answers a touch on, not only what the finger shows.
    void JudgeGameReach()
    {
        if (!_request.JudgesViews)
            return;
        minigame::MiniGameBase* game = _game.Get() && _game->IsEnabled() ? _game.Get() : nullptr;
        if (game != _answeringGame.Get() || Time::FrameCount() % FramesBetweenNaming == 0) {
            _answeringGame = game;
            _gameNodes.clear();
            if (game) {
                _gameNodes.push_back(game->GetNode());
                AddNamedNodes(AsField(*game), _gameNodes);
            }
        }
        std::vector<Thing> answering;
        std::vector<Thing> named;
        for (const Thing& thing : game ? Eyes::Touchables() : std::vector<Thing>()) {
            const auto isWithin = [&](const Ref<Node>& node) { return node.Get() && thing.IsPartOf(node.Get()); };
            if (!dynamic_cast<const Collider*>(thing.Source()) || !std::ranges::any_of(_gameNodes, isWithin))
                continue;
            answering.push_back(thing);
            // The game's own node comes first; the rest it names.
            if (std::any_of(std::next(_gameNodes.begin()), _gameNodes.end(), isWithin))
                named.push_back(thing);
        }
        // What hangs ready on a slingshot is taken hold of where its pull says; its collider is off meanwhile.
        for (const Ref<Node>& node : game ? _gameNodes : std::vector<Ref<Node>>()) {
            const auto* holder = node.Get() ? node->Attached<toolkit::SlingshotHolder>() : nullptr;
            const toolkit::SlingshotPull* pull = holder ? holder->Pull() : nullptr;
            const bool isReady = pull && pull->IsLoaded() && !pull->IsPulling() && holder->HoldPoint();
            for (Node* hanging : isReady ? holder->HoldPoint()->Children() : std::vector<Node*>()) {
                if (Renderer* picture = hanging->IsActive() ? hanging->Attached<Renderer>() : nullptr;
                    picture && std::ranges::find(answering, Thing(picture)) == answering.end())
                    answering.emplace_back(picture);
            }
        }
        const std::string name = game ? fmt::format("{} ({})", _log.Level(), ShortTypeName(*game)) : "";
        if (const std::string flaw = _gameReach.Update(name, answering, named); !flaw.empty())
            throw std::runtime_error(flaw);
        // A game that pauses is judged over its pauses; one that has ended or gone, at once.
        if (game)
            _lastAnsweringGame = game;
        else if (!_lastAnsweringGame.Get() || _lastAnsweringGame->IsOver()) {
            if (const std::string flaw = _gameReach.Finish(); !flaw.empty())
                throw std::runtime_error(flaw);
        }
    }

    static std::string ShortTypeName(const Entity& entity)
    {
        const std::string type = TypeName(typeid(entity));
        return type.substr(type.rfind(':') + 1);
    }

    /// The nodes that a field names, however deeply nested: the things of a game, wherever they lie in the scene.
    static void AddNamedNodes(const Field& field, std::vector<Ref<Node>>& nodes)
    {
        using Kind = FieldType::Kind;
        switch (field.Type.Shape) {
        case Kind::Value: return;
        case Kind::Reference:
            if (Entity* entity = field.Type.GetEntity(field.Address)) {
                if (auto* node = dynamic_cast<Node*>(entity))
                    nodes.emplace_back(node);
                else if (auto* component = dynamic_cast<Component*>(entity))
                    nodes.emplace_back(component->GetNode());
            }
            return;
        case Kind::Record:
        case Kind::Polymorphic:
            for (const Field& member : FieldsOf(field))
                AddNamedNodes(member, nodes);
            return;
        case Kind::List:
        case Kind::Optional:
        case Kind::Map:
            for (size_t index = 0; index < field.Type.Size(field.Address); ++index)
                AddNamedNodes({field.Name, field.Type.At(field.Address, index), field.Type.Element()}, nodes);
            return;
        }
    }

    bool IsHostingGame() const
    {
        const auto* host = dynamic_cast<const templates::insect_host::IGameHost*>(_story.Get());
        return host && host->IsHosting();
    }

    /// Whether the game goes on by itself before the child's eyes, asking nothing of it: its idle clock has stood for
    /// longer than a breath (it holds it while it shows something, or while it moves on of its own accord, as a boat
    /// that sails to the next buoy), and what is in view moves. The child watches then; its wait for help begins
    /// again when the game stands waiting for it. A clock that stands while nothing moves is a wait like any other.
    bool IsGameAtWork()
    {
        const minigame::TimeHelpInvoker& clock = _game->IdleLadder();
        const float idle = clock.Measure();
        const bool counts = idle > _idleSeconds;
        _idleSeconds = idle;
        if (counts || clock.Keys().empty()) {
            _clockStoodSince.reset();
            _motion.Forget();
            return false;
        }
        if (!_clockStoodSince)
            _clockStoodSince = Time::Now();
        // Looked at in every frame while it stands, so that each frame's pictures are measured against the last's.
        const bool moves = _motion.Moves();
        return moves && Time::Now() - *_clockStoodSince >= ClockStandSeconds;
    }

    void EndSilence()
    {
        _quietSince.reset();
        _clockStoodSince.reset();
        _motion.Forget();
    }

    void TakeTour()
    {
        if (_request.LeavesGamesUntouched)
            return LeaveSceneUntouched();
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
        TimeCover();
    }

    /// On the game's clock: a paused game shows its pause screen, not the dark. A cut within a scene and the curtain
    /// between scenes are timed apart.
    void TimeCover()
    {
        const bool isChangingScene = app::SceneLoader::IsLoading();
        if (!Eyes::IsViewCovered() || (_coveredSince && isChangingScene != _coverIsCurtain))
            _coveredSince.reset();
        if (!Eyes::IsViewCovered())
            return;
        const float now = Time::Now();
        if (!_coveredSince) {
            _coveredSince = now;
            _coverIsCurtain = isChangingScene;
            _coverBegan = fmt::format("{:.0f} s into the play, {}", Time::UnscaledNow(), Whereabouts());
        }
        const float seconds = now - *_coveredSince;
        if (!isChangingScene)
            _result.LongestCoverSeconds = std::max(_result.LongestCoverSeconds, seconds);
        if (seconds <= DarkAllowed(isChangingScene) || !_tooDark.empty())
            return;
        const std::string where = fmt::format("from {} to {}", _coverBegan, Whereabouts());
        _tooDark =
            isChangingScene
                ? fmt::format("the curtain between scenes stayed closed for more than {:.0f} s, {}: a scene must "
                              "load within a second of its transition, or the game looks frozen",
                              LongestCurtainSeconds, where)
                : fmt::format("the view stayed dark for more than {:.0f} s, {}: what a story does behind a cut "
                              "must take at most that, or the game looks frozen; let the rest happen in view, "
                              "or not wait for it (an animation that nobody sees need not be waited for)",
                              DarkAllowed(false), where);
    }

    static float DarkAllowed(bool isChangingScene)
    {
        if (isChangingScene)
            return LongestCurtainSeconds;
        const auto longer =
            std::ranges::find(LongerCuts, Scenes::CurrentName(), [](const auto& cut) { return cut.first; });
        return longer == std::end(LongerCuts) ? LongestCutSeconds : longer->second;
    }

    std::string Whereabouts() const { return _story ? DescribeStep() : fmt::format("in {}", Scenes::CurrentName()); }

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
            AwaitViewAfterMarkers(_step, _story->CurrentIndex());
            _step = _story->CurrentIndex();
            _stepStart = Time::UnscaledNow();
        } else if (stepSeconds > _request.StallSeconds) {
            throw std::runtime_error(
                fmt::format("stalled for {:.0f} s; the last words were \"{}\"", stepSeconds, _log.LastWords()));
        }
        if (_viewsAfterMarker)
            RecordView();
        if (_story->IsCompleted())
            _endTime = Time::UnscaledNow();
    }

    /// The views to record are those after the last marker that the story passed.
    void AwaitViewAfterMarkers(int last, int now)
    {
        if (!_request.RecordViewsAfterCheckpoints && !_request.UntilFirstView)
            return;
        const std::vector<scenario::IGameScenario*>& steps = _story->Steps();
        for (int index = std::max(last + 1, 0); index <= now && index < std::ssize(steps); ++index) {
            if (const auto* marker = dynamic_cast<const scenario::ISkipMarker*>(steps[index])) {
                FinishViewsAfterMarker();
                _viewsAfterMarker.emplace(PlayResult::ViewsAfterCheckpoint{marker->Key(), {}});
                _markerTime = Time::Now();
            }
        }
    }

    /// Long enough for a resumed story to have uncovered its view.
    static constexpr float SecondsOfViewsToRecord = 4;

    void RecordView()
    {
        const float seconds = Time::Now() - _markerTime;
        std::vector<PlayResult::TimedView>& views = _viewsAfterMarker->Views;
        if (seconds > SecondsOfViewsToRecord)
            return FinishViewsAfterMarker();
        if (Eyes::IsViewFading())
            return;
        ViewRecord view = ViewRecord::Take();
        // Comparing with the frame before tells what moves on its own.
        if (!views.empty() && _lastViewFrame + 1 == Time::FrameCount()) {
            view.NoteMotionSince(views.back().View);
            if (views.size() == 1)
                views.back().View.NoteMotionSince(view);
        }
        _lastViewFrame = Time::FrameCount();
        views.push_back({seconds, std::move(view)});
        if (_request.UntilFirstView && views.size() == 2) {
            FinishViewsAfterMarker();
            throw StoryEnded();
        }
    }

    void FinishViewsAfterMarker()
    {
        if (_viewsAfterMarker && !_viewsAfterMarker->Views.empty()) {
            if (_request.UntilFirstView)
                _viewsAfterMarker->Views.pop_back();
            _result.ViewsAfterCheckpoints.push_back(std::move(*_viewsAfterMarker));
        }
        _viewsAfterMarker.reset();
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
            // The squarest shape shows the most above and below, where a view most often ends.
            Screenshot(PictureShapes.back().Aspect).SavePng(path);
            _result.Pictures.push_back(path);
        } catch (const std::exception& error) {
            _result.Failure += fmt::format(" (no picture: {})", error.what());
        }
    }

    const PlayRequest& _request;
    Script _script;
    PlayResult _result;
    std::string _error;
    LogSubscription _errors;
    PlayLog _log;
    Album _album;
    Ref<AbstractGameScenario> _story;
    int _step = -1;
    float _stepStart = 0;
    std::optional<float> _endTime;
    Attention _watch;
    Reach _reach{_watch};
    GameReach _gameReach;
    /// The game that `_gameNodes` belong to: its own node and those that it names.
    Ref<minigame::MiniGameBase> _answeringGame;
    /// The last that ran, while it pauses.
    Ref<minigame::MiniGameBase> _lastAnsweringGame;
    std::vector<Ref<Node>> _gameNodes;
    static constexpr uint64_t FramesBetweenNaming = 60;
    Ref<minigame::MiniGameBase> _game;
    /// The level of the game that the story hosts, while one runs.
    std::optional<std::string> _hostedLevel;
    std::optional<float> _quietSince;
    /// The game's idle time as it was counted in the last frame, and since when it has not grown.
    float _idleSeconds = 0;
    std::optional<float> _clockStoodSince;
    ViewMotion _motion;
    std::optional<float> _coveredSince;
    bool _coverIsCurtain = false;
    std::string _coverBegan;
    /// What failed the play, if a cover lasted too long.
    std::string _tooDark;
    std::optional<PlayResult::ViewsAfterCheckpoint> _viewsAfterMarker;
    float _markerTime = 0;
    uint64_t _lastViewFrame = 0;
};

} // namespace

std::string PlayRequest::Name() const
{
    std::string name = fmt::format("{}{}{}-{}-{}", Scene, Checkpoint.empty() ? "" : "@", Checkpoint,
                                   LeavesGamesUntouched ? "untouched" : NameOf(Player), Seed);
    std::ranges::replace(name, '/', '_');
    return name;
}

PlayResult Play(const PlayRequest& request)
{
    return Referee(request).Run();
}

std::vector<std::string> ResumeDifferences(const PlayRequest& reached, const PlayResult& result)
{
    std::vector<std::string> differences;
    std::set<std::string> compared;
    for (const auto& [checkpoint, views] : result.ViewsAfterCheckpoints) {
        // A story resumes at the first marker of a key; a later marker of the same key is never resumed at.
        if (!compared.insert(checkpoint).second)
            continue;
        PlayRequest resumed = reached;
        resumed.Checkpoint = checkpoint;
        resumed.ShotsFolder.clear();
        resumed.RecordViewsAfterCheckpoints = false;
        resumed.UntilFirstView = true;
        PlayResult again;
        {
            const Sandbox sandbox(resumed.Seed);
            Log::SetPrinting(false);
            again = Play(resumed);
        }
        auto seen =
            std::ranges::find(again.ViewsAfterCheckpoints, checkpoint, &PlayResult::ViewsAfterCheckpoint::Checkpoint);
        if (!again.Failure.empty()) {
            differences.push_back(fmt::format("resumed at {}: {}", checkpoint, again.Failure));
            continue;
        }
        // A checkpoint just before a fade out is left while the resumed view is still covered: its first view is
        // that of a later checkpoint, and must be the one that the whole play shows there.
        const std::vector<PlayResult::TimedView>* reachedViews = &views;
        if (seen == again.ViewsAfterCheckpoints.end() && !again.ViewsAfterCheckpoints.empty()) {
            const auto later =
                std::ranges::find(result.ViewsAfterCheckpoints, again.ViewsAfterCheckpoints.front().Checkpoint,
                                  &PlayResult::ViewsAfterCheckpoint::Checkpoint);
            if (later != result.ViewsAfterCheckpoints.end()) {
                seen = again.ViewsAfterCheckpoints.begin();
                reachedViews = &later->Views;
            }
        }
        if (seen == again.ViewsAfterCheckpoints.end()) {
            differences.push_back(fmt::format("resumed at {}, the view stayed covered", checkpoint));
            continue;
        }
        // The moment of the whole play that is nearest to the one at which the resumed view cleared.
        const PlayResult::TimedView& first = seen->Views.front();
        const auto nearest = std::ranges::min_element(*reachedViews, {}, [&](const PlayResult::TimedView& each) {
            return std::abs(each.Seconds - first.Seconds);
        });
        for (const std::string& difference : DifferencesBetween(nearest->View, first.View))
            differences.push_back(fmt::format("resumed at {}, {:.1f} s on, {}", checkpoint, first.Seconds, difference));
    }
    return differences;
}

std::vector<std::string> CheckpointsOf(const std::string& scene)
{
    Scenes::LoadNow(scene);
    Hands().WaitFrames(FramesToBuildStory);
    return CheckpointsIn(FindComponent<AbstractGameScenario>());
}

} // namespace playtest
