#include "minigame/hinted_game.h"

#include <set>

namespace minigame {

HintPlan HintsOf(HintPreset preset)
{
    switch (preset) {
    case HintPreset::Usual: return {UsualHints<float>, UsualHints<int>};
    case HintPreset::Pointing:
        return {{.Finger = 9, .TaskSound = 7, .Restart = 9}, {.Finger = 7, .TaskSound = 5, .Restart = 7}};
    }
    return {};
}

namespace {

template <class TKey>
void ReadLadder(const Data* data, HintLadder<TKey>& ladder)
{
    if (!data)
        return;
    data->AllowOnly({"pulse", "finger", "taskSound", "restart"});
    for (const auto& [key, rung] : {std::pair{"pulse", &ladder.Pulse},
                                    {"finger", &ladder.Finger},
                                    {"taskSound", &ladder.TaskSound},
                                    {"restart", &ladder.Restart}}) {
        if (const Data* value = data->Find(key))
            *rung = static_cast<TKey>(value->AsDouble());
    }
}

} // namespace

void ReadValue(const Data& data, HintPlan& plan)
{
    if (data.IsScalar())
        return void(plan = HintsOf(static_cast<HintPreset>(ReadEnum(data, DescribeEnum(HintPreset{})))));
    data.AllowOnly({"idle", "wrong", "answers"});
    plan = {};
    ReadLadder(data.Find("idle"), plan.Idle);
    ReadLadder(data.Find("wrong"), plan.Wrong);
    if (const Data* answers = data.Find("answers"))
        plan.Answers = Read<std::vector<AnswerRung>>(*answers);
}

void AnswerRung::CheckFields() const
{
    if ((At > 0) == (Every > 0) || At < 0 || Every < 0)
        throw std::invalid_argument("a rung of wrong answers comes either at a count or every so many");
}

int HintedGame::WrongAnswer()
{
    const int count = ++_wrongAnswers;
    bool spoken = false;
    for (const AnswerRung& rung : _answers) {
        if (count != rung.At && (rung.Every == 0 || count % rung.Every != 0))
            continue;
        for (const AnswerHint hint : rung.Give) {
            const bool sounds = hint != AnswerHint::Pulse && hint != AnswerHint::Finger &&
                                hint != AnswerHint::FingerLoop && hint != AnswerHint::React;
            if (sounds && std::exchange(spoken, true))
                continue;
            AnswerHelp(hint);
        }
    }
    return count;
}

void HintedGame::AnswerHelp(AnswerHint hint)
{
    switch (hint) {
    case AnswerHint::TaskSound: PlayTaskSound(true); break;
    case AnswerHint::TryAgain: PlayTryAgain(); break;
    case AnswerHint::Comment: PlayMotherComment(); break;
    case AnswerHint::Incorrect: PlayIncorrectSound(); break;
    case AnswerHint::WrongSound: PlayActionSound(ActionSound::WrongAction, true); break;
    case AnswerHint::Pulse: PulseHelp(); break;
    case AnswerHint::Finger:
    case AnswerHint::FingerLoop: FingerHelp(); break;
    case AnswerHint::React: break;
    }
}

void HintedGame::OnSceneHints()
{
    if (_hints && !std::exchange(_hasSceneHints, true))
        RegisterHints(*_hints);
}

void HintedGame::OnStarted()
{
    if (_fingerOnStart)
        FingerHelp();
}

void HintedGame::GameOver()
{
    StopListening();
    MiniGameBase::GameOver();
}

void HintedGame::MisTap()
{
    PlayIncorrectSound();
    MisTapHelpInvoker.MisTap();
}

void HintedGame::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

template <class TKey>
void HintedGame::RegisterLadder(HelpInvoker<TKey>& invoker, const HintLadder<TKey>& ladder)
{
    for (const TKey key : std::set{ladder.Pulse, ladder.Finger, ladder.TaskSound, ladder.Restart}) {
        if (key == 0)
            continue;
        invoker.ActionRegistration(key, [this, &invoker, ladder, key] {
            if (key == ladder.Pulse)
                PulseHelp();
            if (key == ladder.Finger)
                FingerHelp();
            if (key == ladder.TaskSound)
                TaskHelp();
            if (key == ladder.Restart)
                invoker.Reset();
        });
    }
}

void HintedGame::RegisterHints(const HintLadder<float>& idleSeconds, const HintLadder<int>& wrongMoves)
{
    RegisterLadder(TimeHelpInvoker, idleSeconds);
    RegisterLadder(MisTapHelpInvoker, wrongMoves);
}

void HintedGame::RepeatLine(SkeletonRenderer* who, const Line& line, AnimationId talk, Name idle, Action onEnd)
{
    _repeating = Say(who, line, std::move(talk), std::move(idle), [this, onEnd = std::move(onEnd)] {
        _repeating = nullptr;
        if (onEnd)
            onEnd();
    });
}

bool HintedGame::StopRepeating()
{
    IGameScenario* repeating = std::exchange(_repeating, nullptr);
    if (repeating)
        repeating->TerminateScenario();
    return repeating != nullptr;
}

void HintedGame::StopListening()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_down, Subscription::None));
    BaseInput.OnDrag.Remove(std::exchange(_drag, Subscription::None));
    BaseInput.OnFingerUp.Remove(std::exchange(_up, Subscription::None));
}

} // namespace minigame
