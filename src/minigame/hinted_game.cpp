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
    data.AllowOnly({"idle", "wrong"});
    plan = {};
    ReadLadder(data.Find("idle"), plan.Idle);
    ReadLadder(data.Find("wrong"), plan.Wrong);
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
