/*
 * Runs the search for the nests, one hen to a step. InitializeStep lets the hen speak and then
 * unlocks the input; OnFrame sorts a tap into a miss, a hen or a nest and, for a nest, locks the
 * input and starts RightDecision or WrongDecision. The lock lasts until the hen is back from a
 * wrong nest or, after a right one, until the next hen has spoken. _hensWithoutNest holds the hens
 * whose animation the hints may still change.
 */
#include "content/farm/hen/match_eggs_game.h"

#include "content/cast/hen.h"
#include "content/farm/hen/eggs.h"
#include "engine/core/random.h"
#include "scenario/companion/tap_reactions.h"
#include "scenario/steps/awaited_step.h"

namespace content::hen {
namespace {

using enum AnimationHen;

constexpr float NestSecondsUntilEggsShake = 10;
constexpr float NestEggShakeStrength = 0.4f;
constexpr int NestEggShakeVibrato = 10;

/// To the point's own depth, which is the nest's when she goes to one.
IGameScenario* HenWalk(SkeletonRenderer* hen, Vec3 to, AnimationHen then = Idle)
{
    // WaitForEnd holds the awaiting routine until she has arrived, so what follows a walk there
    // happens at its end.
    return Make<SkeletonMoveScenario>(SkeletonMoveScenarioData{.Target = hen,
                                                               .Point = to,
                                                               .StartAnimation = Walk,
                                                               .EndAnimation = NameOf(then),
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
    // Between the scene's hints: the eggs of the nest that is looked for shake.
    NameHint("ShakeEggs", [this] { ShakeEggs(CurrentStep().Eggs, NestEggShakeStrength, NestEggShakeVibrato); });
}

void MatchEggsGame::OnStartScenario()
{
    // Emptied first, so that a second start does not list a hen twice.
    _hensWithoutNest.clear();
    for (const MatchEggsGameStep& step : Steps)
        _hensWithoutNest.push_back(step.Hen);
    ShowNests(true);
    InitializeStep();
}

void MatchEggsGame::ShowNests(bool show) const
{
    for (const MatchEggsGameStep& step : Steps)
        step.Home->GetNode()->SetActive(show);
}

void MatchEggsGame::InitializeStep()
{
    _isInputLock = true;
    const MatchEggsGameStep step = CurrentStep();
    // Raised before it is used: from 1, the first hen is drawn at 2 and the second at 3.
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
        // Only the hens of the steps react here; a tap on another animated object goes on to the
        // nest test below.
        if (std::ranges::count(Steps, tapped, &MatchEggsGameStep::Hen) > 0) {
            if (tapped == step.Hen)
                StopTaskVoice();
            click->OnClick(this, AnimatedObjectClickBehaviour::AnimatedObjectClickArgs::DefaultClickEvent());
            return;
        }
    }
    if (const Nest* nest = hit.Attached<Nest>()) {
        StopTaskVoice();
        PlayIdleAnimation();
        // Set before either routine starts, as a tap during the walk would otherwise start a
        // second walk for the same hen.
        _isInputLock = true;
        if (nest != step.Home) {
            StartRoutine(WrongDecision(step, nest));
            return;
        }
        PlayShortParticlesAtPoint(hit.Point);
        // The last hen's praise is the game's end; she still walks to her nest.
        PraiseOrEnd(GameSteps.size() == 1, {.Confetti = false});
        StartRoutine(RightDecision(step));
    }
}

// The step is taken by value, because OnFrame's own copy is gone while this routine still waits on
// a walk.
Routine MatchEggsGame::RightDecision(MatchEggsGameStep step)
{
    // Taken off the list before she walks, or PulseHelp and PlayIdleAnimation could replace her
    // walk or her sitting.
    std::erase(_hensWithoutNest, step.Hen);
    // Read before the walk, so the turn is reckoned from how she stood: 1 becomes -1, whatever the
    // walk itself does to the scale.
    const float facing = step.Hen->SkeletonScale().x;
    co_await Perform(HenWalk(step.Hen, step.Home->ApproximationPoint()->Position()));
    step.Hen->SetSkeletonScaleX(-facing);
    co_await Perform(HenWalk(step.Hen, step.Home->SitPoint()->Position(), Sit));
    for (Collider* collider : step.Hen->GetNode()->AllAttached<Collider>())
        collider->SetEnabled(false);
    ToNextStep();
}

Routine MatchEggsGame::WrongDecision(MatchEggsGameStep step, const Nest* nest)
{
    // Place and facing are noted before she leaves. With a facing of 1 she starts home at -1 and
    // is set back to 1 on arrival.
    const Vec3 home = step.Hen->GetNode()->Position();
    const float facing = step.Hen->SkeletonScale().x;
    co_await Perform(HenWalk(step.Hen, nest->ApproximationPoint()->Position()));
    const AnimationId headShake = No;
    co_await PerformAnimation(step.Hen, headShake);
    step.Hen->SetSkeletonScaleX(-facing);
    co_await Perform(HenWalk(step.Hen, home));
    step.Hen->SetSkeletonScaleX(facing);
    TaskHelp();
    TimeHelpInvoker.Reset();
    _isInputLock = false;
}

void MatchEggsGame::TaskHelp()
{
    const MatchEggsGameStep step = CurrentStep();
    // With no lines there would be no valid index to pick below.
    if (!step.Hen || step.TaskSpeeches.empty())
        return;
    StopTaskVoice();
    step.Hen->PlayLooped(IdleTalk);
    const AudioNames line = step.TaskSpeeches[Random::Range(0, int(step.TaskSpeeches.size()))];
    auto* voice = Make<PlaySoundScenario>(PlaySoundScenarioData{.Clip = ClipOf(line), .Source = VoiceSource()});
    _playSoundScenario = voice;
    voice->StartScenario([this, voice, hen = step.Hen] {
        // A newer line may have taken over the pointer by now, and then it is not this voice's to
        // clear.
        if (_playSoundScenario == voice)
            _playSoundScenario = nullptr;
        // While the input is locked she may be walking or speaking, and Sad would replace that
        // animation.
        if (!_isInputLock && !HasEnded())
            hen->PlayLooped(Sad);
    });
}

void MatchEggsGame::StopTaskVoice()
{
    // The pointer is emptied before the voice is ended, so a completion callback run by the ending
    // no longer finds its voice there.
    if (IGameScenario* voice = std::exchange(_playSoundScenario, nullptr))
        voice->TerminateScenario();
}

void MatchEggsGame::FingerHelp()
{
    if (const Nest* nest = CurrentStep().Home)
        ShowFingerAtPoint(nest->SitPoint()->Position());
}

void MatchEggsGame::PulseHelp()
{
    for (SkeletonRenderer* hen : _hensWithoutNest)
        hen->PlayLooped(Sad);
}

void MatchEggsGame::PlayIdleAnimation() const
{
    for (SkeletonRenderer* hen : _hensWithoutNest)
        hen->PlayLooped(Idle);
}

void MatchEggsGame::GameOver()
{
    StopTaskVoice();
    ShowNests(false);
    SteppedMiniGame::GameOver();
}

} // namespace content::hen
