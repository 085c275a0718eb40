/*
 * Runs a tapping game as a loop of four states: the rules of a game are drawn, the ground is
 * cleared and refilled, the task is shown and spoken, and creatures are tapped until the asked
 * number is caught. CatchEngine owns the states and passes itself to them as the interfaces
 * through which they share the rules, the colour and the score. A state ends by naming the next
 * one, which StartNextState looks up and starts. After a task the loop returns to the reshuffle,
 * and after the last task of a game new rules are drawn. OnFrame raises the presses, and the
 * catching state listens to them just while it runs.
 */
#include "standalone_games/catch_by_colour/catch_engine.h"

#include "app/analytics/statistic.h"
#include "engine/collision/collision.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "foundation/feature.h"
#include "scenario/steps/sound_steps.h"

namespace standalone_games::catch_by_colour {
namespace {

constexpr float HoodFadeSeconds = 0.5f;
constexpr float AfterNumberSeconds = 0.5f;
constexpr float MissSlowing = 1.15f;
constexpr int NoClipsBeforeTryAgain = 3;
constexpr int SmallestAsked = 2;
// Both limits can be drawn. The number is spoken from _momSayCount, so a larger limit needs more
// clips there; without them PlayTaskCount logs an error and goes on without the number.
constexpr int LargestAsked = 10;

/// Draws the rules of each game, row after row, and opens every cycle of five with the mother's task.
class StartGameState final : public StateCore {
public:
    StartGameState(INextState& next, IGameRules& rules, IHoodImplementor& hood)
        : StateCore(next), _rules(rules), _gameHood(hood)
    {
        const auto row = [](std::initializer_list<std::tuple<int, int, float>> variants) {
            std::vector<RuleStruct> rules;
            for (const auto& [bugs, colours, speed] : variants)
                rules.push_back({.BugCount = bugs, .ColorCount = colours, .Speed = speed});
            return rules;
        };
        // Each row is one game of the cycle and each triple one variant of it: BugCount,
        // ColorCount, Speed. ColorCount is also the number of tasks in the game. StartState takes
        // the cycle's length from this table, so a new row makes the cycle longer.
        _allRules = {row({{4, 3, 6.0f}, {5, 3, 6.0f}, {6, 3, 5.7f}}), row({{6, 4, 5.7f}, {7, 4, 5.5f}}),
                     row({{7, 5, 5.5f}, {8, 6, 5.3f}}), row({{9, 7, 5.3f}, {10, 7, 5.0f}, {11, 7, 4.7f}}),
                     row({{12, 7, 4.5f}, {10, 8, 4.3f}, {14, 5, 4.0f}, {14, 8, 4.0f}})};
    }

    void StartState() override
    {
        Log::Info("CurrentGameIndex = {}", _rules.CurrentGameIndex());
        Log::Info("CurrentBugIndex = {}", _rules.CurrentBugIndex());
        if (_rules.CurrentGameIndex() >= std::ssize(_allRules)) {
            Log::Error("Wrong index");
            _rules.SetCurrentGameIndex(0);
        }
        const int used = _rules.CurrentGameIndex();
        // A copy, because the asked numbers are appended to it below; in the table itself they
        // would pile up from cycle to cycle.
        RuleStruct rules = foundation::Feature::Some(_allRules[static_cast<size_t>(used)]);
        for (int i = 0; i < rules.ColorCount; ++i) {
            rules.BugByColor.push_back(Random::Range(SmallestAsked, LargestAsked + 1));
            // MaxScore is the sum over all tasks: with three colours and the numbers 4, 2 and 7
            // the game is finished at 13 catches.
            rules.MaxScore += rules.BugByColor.back();
        }
        _rules.SetRules(std::move(rules));
        _rules.SetCurrentBugIndex(0);
        _rules.SetIsFinished(false);
        _gameHood.SetIsHoodActive(true);
        _gameHood.ResetScore();
        // The index moves on before the game is played, and `used` keeps the old value for the
        // test below. In the fifth game `used` is 4 and the index wraps from 5 to 0, so a test of
        // the index itself would play the opening there and not in the first game.
        _rules.SetCurrentGameIndex(used + 1);
        if (_rules.CurrentGameIndex() == std::ssize(_allRules)) {
            Log::Info("New Game");
            _rules.SetCurrentGameIndex(0);
            _rules.SetCurrentBugIndex(0);
        }
        if (used == 0)
            _gameHood.PlayMainTask([this] { EndState(static_cast<int>(EnumCatchState::ReshuffleState)); });
        else
            EndState(static_cast<int>(EnumCatchState::ReshuffleState));
    }

private:
    IGameRules& _rules;
    IHoodImplementor& _gameHood;
    std::vector<std::vector<RuleStruct>> _allRules;
};

/// The creatures on the ground walk off; when the ground is empty, new ones of a new colour task come.
class ReshuffleState final : public StateCore {
public:
    ReshuffleState(INextState& next, BugsObjectFactory& factory, IGameRules& rules, IBugObjectType& colour)
        : StateCore(next), _fishFactory(factory), _rules(rules), _colour(colour)
    {
        // Added once for the life of the state, since the event ends both kinds of run: the
        // walking off and the coming in. A finished game is tested first, so it leads to new rules
        // before any new creatures are made. Otherwise a run that cleared the ground starts this
        // state again to fill it, and a run that filled it leads to the task.
        factory.OnBugFinished.Add(&factory, [this] {
            if (_rules.IsFinished())
                EndState(static_cast<int>(EnumCatchState::StartGame));
            else if (_isAnyBug)
                EndState(static_cast<int>(EnumCatchState::ReshuffleState));
            else
                EndState(static_cast<int>(EnumCatchState::TaskState));
        });
    }

    void StartState() override
    {
        // Kept for the listener above, which runs later and must know what this run did, not what
        // is on the ground by then.
        _isAnyBug = _fishFactory.IsAnyBug();
        if (_isAnyBug) {
            _fishFactory.RemoveBugs();
            return;
        }
        _colour.SetCurrentType(foundation::Feature::Some(ValuesOf<EnumObjectType>()));
        _fishFactory.CreateBugs(_rules.Rules(), _colour);
    }

private:
    BugsObjectFactory& _fishFactory;
    IGameRules& _rules;
    IBugObjectType& _colour;
    bool _isAnyBug = false;
};

/// The mother's cloud shows the colour and the number, and her voice says them.
class MomTaskState final : public StateCore {
public:
    MomTaskState(INextState& next, MomImplementor& mom, IGameRules& rules, IBugObjectType& colour,
                 IHoodImplementor& hood)
        : StateCore(next), _momTask(mom), _gameRules(rules), _colour(colour), _gameHood(hood)
    {
    }

    void StartState() override
    {
        _momTask.OnTimeEnd.Add(&_momTask, [this] { OnTimeEnd(); });
        // A cloud still showing the previous task is hidden first, and the new task is set when
        // that has ended. With no cloud showing, the task is set at once and the cloud opens.
        _show = _momTask.ShowBug();
        if (!_show)
            SetTask();
        _momTask.SetShowBug(!_show);
    }

private:
    void OnTimeEnd()
    {
        // True only for the end of the hiding. The cloud is now opened with the new task, and
        // `_show` becomes false, so the next end of time goes on to the spoken number.
        if (_show) {
            _show = _momTask.ShowBug();
            _momTask.SetShowBug(!_show);
            SetTask();
            return;
        }
        _gameHood.PlayTaskCount([this] { EndState(static_cast<int>(EnumCatchState::CatchState)); });
    }

    void SetTask()
    {
        _momTask.SetCurrentType(_colour.CurrentType());
        _momTask.SetMaxScore(_gameRules.Rules().BugByColor.at(static_cast<size_t>(_gameRules.CurrentBugIndex())));
        _gameHood.ResetBugScore();
    }

    void EndState(int nextState) override
    {
        // EndState is reached after the number and its pause, so the voice says the number first
        // and the colour after it.
        _gameHood.PlayColorSound();
        // StartState adds the listener again on each run; one left behind would handle the same
        // event twice.
        _momTask.OnTimeEnd.RemoveAll(&_momTask);
        StateCore::EndState(nextState);
    }

    MomImplementor& _momTask;
    IGameRules& _gameRules;
    IBugObjectType& _colour;
    IHoodImplementor& _gameHood;
    bool _show = false;
};

/// The child taps creatures of the asked colour until the task's number is caught.
class CatchBugState final : public StateCore {
public:
    CatchBugState(INextState& next, IGameRules& rules, CatchEngine& clicks, IHoodImplementor& hood,
                  BugsObjectFactory& factory)
        : StateCore(next), _gameRules(rules), _clickEvent(clicks), _gameHood(hood), _bugFactory(factory)
    {
    }

    void StartState() override
    {
        _playSoundIndex = 0;
        _currentBugIndex = 0;
        ++_run;
        _clickEvent.OnClick.Add(&_clickEvent, [this] { OnClick(); });
    }

private:
    void EndState(int nextState) override
    {
        _clickEvent.OnClick.RemoveAll(&_clickEvent);
        ++_run;
        StateCore::EndState(nextState);
    }

    void OnClick()
    {
        const Vec2 point = Camera::Main()->ScreenToWorld(_clickEvent.PressedAt());
        BugImplementor* chosen = nullptr;
        BugImplementor* fallback = nullptr;
        bool missed = false;
        // Things may overlap under the finger. A creature of the asked colour wins wherever it is
        // among the hits; failing that, the first creature found is judged, and a "Misshit" node
        // counts only when there is no creature at all.
        for (const Hit& hit : Collision::AllAt2D(point)) {
            Node* node = hit.GetNode();
            if (node->Tag() == "Misshit") {
                missed = true;
                continue;
            }
            BugImplementor* creature = _bugFactory.GetImplementorByID(node);
            if (node->Tag() == "Bug" && creature && creature->CurrentType() == _clickEvent.CurrentType()) {
                chosen = creature;
                break;
            }
            if (!fallback)
                fallback = creature;
        }
        if (!chosen)
            chosen = fallback;
        if (chosen)
            Judge(*chosen);
        else if (missed)
            _bugFactory.SetSpeed(_bugFactory.Speed() * MissSlowing);
    }

    int Asked() const { return _gameRules.Rules().BugByColor.at(static_cast<size_t>(_gameRules.CurrentBugIndex())); }

    void Judge(BugImplementor& creature)
    {
        _bugFactory.SetSpeed(1);
        if (creature.CurrentType() != _clickEvent.CurrentType()) {
            // The test is strict, so wrong taps one to four ask for the no and the fifth for the
            // other clip, after which the count starts again. The count rises even when the voice
            // is busy and PlayNo stays silent, and a right catch does not reset it.
            if (_playSoundIndex > NoClipsBeforeTryAgain) {
                _gameHood.PlayIncorrect();
                _playSoundIndex = 0;
            } else {
                _gameHood.PlayNo();
                ++_playSoundIndex;
            }
            _bugFactory.MoveOut(creature.GetNode());
            return;
        }
        Node* node = creature.GetNode();
        // A creature that is not at its full height, such as one already shrinking, is passed
        // over, so a second tap on it does not count twice.
        if (std::abs(node->LocalScale().y - 1) > 0.01f)
            return;
        _gameHood.PlayCatchSound();
        // The catch counts when the shrinking ends, not at the tap. If three are asked and four
        // are tapped quickly, the third ends the run and the fourth finds another `_run` and is
        // dropped. The run must be compared before Asked() is called: after the last task the
        // index is past the end of BugByColor, and `at` would throw.
        _bugFactory.ShrinkCaught(creature, nullptr, [this, run = _run] {
            if (run != _run || _currentBugIndex >= Asked())
                return;
            ++_currentBugIndex;
            _gameHood.IncrementScore();
            if (_gameHood.HoodScore() >= _gameRules.Rules().MaxScore) {
                // Must be set before EndState below, because the reshuffle reads it to choose
                // between a new game and the next task.
                _gameRules.SetIsFinished(true);
                _gameHood.SetGameStep(_gameHood.GameStep() + 1);
                Log::Info("END");
            }
            if (_currentBugIndex >= Asked()) {
                _gameHood.PlayCorrect();
                _gameRules.SetCurrentBugIndex(_gameRules.CurrentBugIndex() + 1);
                EndState(static_cast<int>(EnumCatchState::ReshuffleState));
            }
        });
    }

    IGameRules& _gameRules;
    CatchEngine& _clickEvent;
    IHoodImplementor& _gameHood;
    BugsObjectFactory& _bugFactory;
    int _playSoundIndex = 0;
    int _currentBugIndex = 0;
    /// Counts the runs of this state, so that a catch that ends after its run counts nothing.
    int _run = 0;
};

} // namespace

REGISTER_TYPE(CatchEngine);

CatchEngine::CatchEngine() = default;
CatchEngine::~CatchEngine() = default;

void CatchEngine::CheckFields() const
{
    // The colour names are looked up by the value of the colour, and the openings, labels and
    // figures by crabs or bugs, so these lists must have exactly these sizes.
    if (_colorSoundClips.size() != ValuesOf<EnumObjectType>().size() || _taskClip.size() != 2 ||
        _lableCameraObjects.size() != 2 || _labelFigures.size() != 2)
        throw std::runtime_error(
            "The game needs a name for every colour, two openings and two mode labels with a figure each");
}

void CatchEngine::OnCreate()
{
    _minigamePauseController->SetStarsContainer(this);
    _minigamePauseController->Paused.Add(this, [this] { _isPaused = true; });
    _minigamePauseController->Resumed.Add(this, [this] { _isPaused = false; });
    // The engine is passed several times because it plays several roles. The mother and the
    // factory are dereferenced here, so both must be set before this runs.
    _stateMapper[EnumCatchState::StartGame] = std::make_unique<StartGameState>(*this, *this, *this);
    _stateMapper[EnumCatchState::TaskState] =
        std::make_unique<MomTaskState>(*this, *MomTaskImplementor, *this, *this, *this);
    _stateMapper[EnumCatchState::ReshuffleState] =
        std::make_unique<ReshuffleState>(*this, *BugFactoryObject, *this, *this);
    _stateMapper[EnumCatchState::CatchState] =
        std::make_unique<CatchBugState>(*this, *this, *this, *this, *BugFactoryObject);
}

void CatchEngine::OnFirstFrame()
{
    BaseInput.SetCamera(Camera::Main());
    app::Statistic::Send("catch_bugs_started");
    _time = Time::Now();
    StartNextState(static_cast<int>(EnumCatchState::StartGame));
}

void CatchEngine::OnFrame()
{
    // Presses on the pause screen are no catches.
    BaseInput.Update();
    if (BaseInput.WasPressed() && !_isPaused)
        OnClick.Raise();
}

Vec2 CatchEngine::PressedAt() const
{
    // The hit is kept as a world point; the catching state turns the result back into a world
    // point with the main camera.
    return Camera::Main()->WorldToScreen(BaseInput.LastHit().Point());
}

void CatchEngine::OnDestroy()
{
    _minigamePauseController->Paused.RemoveAll(this);
    _minigamePauseController->Resumed.RemoveAll(this);
    app::Statistic::Send("catch_bugs_played",
                         Json::Object().Set("times", std::to_string(_gameStep)).Set("time spent", Time::Now() - _time));
}

void CatchEngine::StartNextState(int nextState)
{
    const auto state = _stateMapper.find(static_cast<EnumCatchState>(nextState));
    // An unknown number is logged and the current state stays as it is.
    if (state == _stateMapper.end()) {
        Log::Error("Wrong state Id");
        return;
    }
    // Set before the start, because StartState may go on to another state at once, as the drawing
    // of rules does in games two to five; set afterwards, it would overwrite the newer state.
    _currentState = state->first;
    state->second->StartState();
}

void CatchEngine::SetIsHoodActive(bool active)
{
    TweenFade(_uiCanvasGorup, active ? 1.f : 0.f, HoodFadeSeconds);
}

void CatchEngine::IncrementScore()
{
    // Three counts move together: the score rises towards MaxScore, the stars grow by a fraction
    // and are shown rounded, and the task's counter falls but stops at 0.
    ++_hoodScore;
    _stars += StarsPerFood;
    _starsText->SetText(std::to_string(Stars()));
    _bugScore = std::max(0, _bugScore - 1);
    _bugCounterText->SetText(std::to_string(_bugScore));
}

void CatchEngine::ResetBugScore()
{
    // Needs the rules and the task index to be in place already; an index past the last task
    // throws.
    _bugScore = _rules.BugByColor.at(static_cast<size_t>(_currentBugIndex));
    _bugCounterText->SetText(std::to_string(_bugScore));
    // The counter says how many are still to catch, and its figure says of which colour.
    SkeletonRenderer* figure = _labelFigures[_isCrabInGame ? 0 : 1];
    figure->SetSkin(Name(FigureSkins(_isCrabInGame).at(_currentType)));
    figure->ResetToSetupPose();
}

int CatchEngine::Stars() const
{
    // Half a star therefore counts as 0, and one and a half as 2.
    return static_cast<int>(std::nearbyint(_stars)); // The default rounding mode sends a tie to the even number.
}

void CatchEngine::PlayOnVoice(AudioClip* clip)
{
    _momAudioSource->PlayClip(clip);
}

void CatchEngine::PlayColorSound()
{
    PlayOnVoice(_colorSoundClips.at(static_cast<size_t>(_currentType)));
}

void CatchEngine::PlayIncorrect()
{
    // Gives way to a voice that is already speaking, as PlayNo does; the praise, the catch sound
    // and the colour name start regardless.
    if (!_momAudioSource->IsPlaying() && !_inCorrectSoundClips.empty())
        PlayOnVoice(foundation::Feature::Some(_inCorrectSoundClips));
}

void CatchEngine::PlayCorrect()
{
    if (!_correctSoundClips.empty())
        PlayOnVoice(foundation::Feature::Some(_correctSoundClips));
}

void CatchEngine::PlayNo()
{
    if (!_momAudioSource->IsPlaying())
        PlayOnVoice(_noClip);
}

void CatchEngine::PlayCatchSound()
{
    PlayOnVoice(_catchClip);
}

void CatchEngine::SetIsCrabInGame(bool crabs)
{
    _crabsBack->SetActive(crabs);
    _crabsHolder->SetActive(crabs);
    _bugsBack->SetActive(!crabs);
    _bugsHolder->SetActive(!crabs);
    _isCrabInGame = crabs;
}

void CatchEngine::PlayMainTask(Action finishAction)
{
    // Crabs come in slightly fewer than half of the draws. The choice is made only with the
    // opening, so it holds for the whole cycle of five games.
    const bool crabs = Random::Range(0, 100) > 50;
    SetIsCrabInGame(crabs);
    BugFactoryObject->IsCrabs = crabs;
    _lableCameraObjects[0]->SetActive(crabs);
    _lableCameraObjects[1]->SetActive(!crabs);
    auto* task = Make<scenario::PlaySoundScenario>(scenario::PlaySoundScenarioData{
        .Clip = _taskClip[crabs ? 1 : 0], .Source = _momAudioSource, .ParentComponent = this, .WaitForEnd = true});
    task->StartScenario(std::move(finishAction));
}

void CatchEngine::PlayTaskCount(Action finishAction)
{
    // The clips start at one, so a task of 2 plays the clip at index 1.
    const int index = _rules.BugByColor.at(static_cast<size_t>(_currentBugIndex)) - 1;
    if (index < 0 || index >= std::ssize(_momSayCount)) {
        Log::Error("Wrong play index({}) of _momSayCount", index);
        // The action is still called, otherwise the game would wait in the task state for good.
        finishAction();
        return;
    }
    auto* count = Make<scenario::PlaySoundScenario>(
        scenario::PlaySoundScenarioData{.Clip = _momSayCount[static_cast<size_t>(index)],
                                        .Source = _momAudioSource,
                                        .ParentComponent = this,
                                        .WaitForEnd = true});
    count->StartScenario(
        [this, finishAction = std::move(finishAction)] { Delay(this, AfterNumberSeconds, finishAction); });
}

} // namespace standalone_games::catch_by_colour
