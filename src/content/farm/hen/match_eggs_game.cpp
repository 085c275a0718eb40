#include "content/farm/hen/match_eggs_game.h"

#include "content/cast/hen.h"
#include "content/farm/hen/eggs.h"
#include "engine/core/random.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::hen {
namespace {

using enum AnimationHen;

constexpr int NestMissesUntilFinger = 5;
constexpr float NestSecondsUntilSad = 4;
constexpr float NestSecondsUntilTaskAgain = 7;
constexpr float NestSecondsUntilEggsShake = 10;
constexpr float NestSecondsUntilFinger = 15;
constexpr float NestEggShakeStrength = 0.4f;
constexpr int NestEggShakeVibrato = 10;

IGameScenario* HenWalk(SkeletonRenderer* hen, const Node* to, AnimationHen then)
{
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = hen,
                                                               .Point = to->Position(),
                                                               .StartAnimation = Walk,
                                                               .EndAnimation = NameOf(then),
                                                               .Speed = 3,
                                                               .NormalSpeed = 1.5f,
                                                               .WaitForEnd = true});
}

IGameScenario* HenWalk(SkeletonRenderer* hen, Vec3 to)
{
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = hen,
                                                               .Point = to,
                                                               .StartAnimation = Walk,
                                                               .EndAnimation = NameOf(Idle),
                                                               .Speed = 3,
                                                               .NormalSpeed = 1.5f,
                                                               .WaitForEnd = true});
}

} // namespace

REGISTER_TYPE(Nest);
REGISTER_TYPE(MatchEggsGame);

void MatchEggsGame::OnInitialize()
{
    InitializeSteps();
    MisTapHelpInvoker.ActionRegistration(NestMissesUntilFinger, [this] { ShowFinger(); });
    TimeHelpInvoker.ActionRegistration(NestSecondsUntilSad, [this] { PlaySadAnimation(); });
    TimeHelpInvoker.ActionRegistration(NestSecondsUntilTaskAgain, [this] { RepeatTask(); });
    TimeHelpInvoker.ActionRegistration(NestSecondsUntilEggsShake, [this] { PlayEggsAnimation(); });
    TimeHelpInvoker.ActionRegistration(NestSecondsUntilFinger, [this] { ShowFinger(); });
}

void MatchEggsGame::InitializeSteps()
{
    using enum AudioNames;
    GameSteps = {
        {Data.BrownHen, _brownEggsNest, BROWN_HEN_11, {BROWN_HEN_12, BROWN_HEN_13}, Data.BrownEggs},
        {Data.WhiteHen, _whiteEggsNest, SPOTTED_HEN_14, {SPOTTED_HEN_15, SPOTTED_HEN_16}, Data.WhiteEggs},
    };
}

void MatchEggsGame::OnStartScenario()
{
    _hensWithoutNest = {Data.BrownHen, Data.WhiteHen};
    _brownEggsNest->GetNode()->SetActive(true);
    _whiteEggsNest->GetNode()->SetActive(true);
    InitializeStep();
}

void MatchEggsGame::InitializeStep()
{
    _isInputLock = true;
    const MatchEggsGameStep step = CurrentStep();
    _currentStep += 1;
    SkeletonOrderInLayerScenarioData{.SkeletonAnimation = step.Hen, .SortingOrder = _currentStep}.Apply();
    Say(step.Hen, step.StartSpeech, IdleTalk, NameOf(Idle), [this] {
        TimeHelpInvoker.Reset();
        _isInputLock = false;
    });
}

void MatchEggsGame::OnFrame()
{
    const FingerHit* press = TakePress(_isInputLock);
    if (!press)
        return;
    const Hit& hit = press->Hit3D;
    if (!hit) {
        MisTapHelpInvoker.MisTap();
        PlayIdleAnimation();
        PlayIncorrectSound();
        return;
    }

    const MatchEggsGameStep step = CurrentStep();
    if (auto* click = hit.Attached<AnimatedObjectClick>()) {
        SkeletonRenderer* tapped = click->SkeletonComponent();
        if (tapped == Data.BrownHen || tapped == Data.WhiteHen) {
            if (tapped == step.Hen)
                StopTaskVoice();
            click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
            return;
        }
    }
    if (const Nest* nest = hit.Attached<Nest>()) {
        StopTaskVoice();
        PlayIdleAnimation();
        _isInputLock = true;
        if (nest != step.Home) {
            StartRoutine(WrongDecision(step, nest));
            return;
        }
        PlayShortParticlesAtPoint(hit.Point);
        PlayPraise();
        StartRoutine(RightDecision(step));
    }
}

Routine MatchEggsGame::RightDecision(MatchEggsGameStep step)
{
    std::erase(_hensWithoutNest, step.Hen);
    const float facing = step.Hen->SkeletonScale().x;
    co_await Perform(HenWalk(step.Hen, step.Home->ApproximationPoint(), Idle));
    step.Hen->SetSkeletonScaleX(-facing);
    co_await Perform(HenWalk(step.Hen, step.Home->SitPoint(), Sit));
    for (Collider* collider : step.Hen->GetNode()->AllAttached<Collider>())
        collider->SetEnabled(false);
    ToNextStep();
}

Routine MatchEggsGame::WrongDecision(MatchEggsGameStep step, const Nest* nest)
{
    const Vec3 home = step.Hen->GetNode()->Position();
    const float facing = step.Hen->SkeletonScale().x;
    co_await Perform(HenWalk(step.Hen, nest->ApproximationPoint(), Idle));
    const AnimationId headShake = No;
    co_await PerformAnimation(step.Hen, headShake);
    step.Hen->SetSkeletonScaleX(-facing);
    co_await Perform(HenWalk(step.Hen, home));
    step.Hen->SetSkeletonScaleX(facing);
    RepeatTask();
    TimeHelpInvoker.Reset();
    _isInputLock = false;
}

void MatchEggsGame::RepeatTask()
{
    const MatchEggsGameStep step = CurrentStep();
    if (!step.Hen || step.TaskSpeeches.empty())
        return;
    StopTaskVoice();
    step.Hen->PlayLooped(IdleTalk);
    const AudioNames line = step.TaskSpeeches[Random::Range(0, int(step.TaskSpeeches.size()))];
    auto* voice = Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(line), .Source = VoiceSource()});
    _playSoundScenario = voice;
    voice->StartScenario([this, voice, hen = step.Hen] {
        if (_playSoundScenario == voice)
            _playSoundScenario = nullptr;
        if (!_isInputLock && !HasEnded())
            hen->PlayLooped(Sad);
    });
}

void MatchEggsGame::StopTaskVoice()
{
    if (IGameScenario* voice = std::exchange(_playSoundScenario, nullptr))
        voice->TerminateScenario();
}

void MatchEggsGame::ShowFinger() const
{
    if (const Nest* nest = CurrentStep().Home)
        ShowFingerAtPoint(nest->SitPoint()->Position());
}

void MatchEggsGame::PlaySadAnimation() const
{
    for (SkeletonRenderer* hen : _hensWithoutNest)
        hen->PlayLooped(Sad);
}

void MatchEggsGame::PlayIdleAnimation() const
{
    for (SkeletonRenderer* hen : _hensWithoutNest)
        hen->PlayLooped(Idle);
}

void MatchEggsGame::PlayEggsAnimation() const
{
    ShakeEggs(CurrentStep().Eggs, NestEggShakeStrength, NestEggShakeVibrato);
}

void MatchEggsGame::GameOver()
{
    StopTaskVoice();
    _brownEggsNest->GetNode()->SetActive(false);
    _whiteEggsNest->GetNode()->SetActive(false);
    SteppedMiniGame::GameOver();
}

} // namespace content::hen
