#include "content/transport/tractor/find_ladle_tractor.h"

#include "foundation/feature.h"

namespace content::tractor {

REGISTER_TYPE(FindLadleTractor);

void FindTractorGameStep::Show() const
{
    if (_ladleSwitcher)
        _ladleSwitcher->SetEnable(true);
    _ladleVisibility->Fade(1, FadeSeconds);
}

void FindTractorGameStep::Hide() const
{
    _ladleVisibility->Fade(0, FadeSeconds);
}

void FindLadleTractor::InitializeSteps()
{
    // The turns come in another order every time, and the tractors stand in other places.
    foundation::Feature::Shuffle(Steps);
    SteppedMiniGame::InitializeSteps();
}

void FindLadleTractor::OnInitialize()
{
    InitializeSteps();
    std::vector<Vec3> places;
    for (const FindTractorGameStep& step : Steps)
        places.push_back(step.TargetTransform()->Position());
    foundation::Feature::Shuffle(places);
    for (size_t i = 0; i < Steps.size(); ++i)
        Steps[i].TargetTransform()->SetPosition(places[i]);
}

void FindLadleTractor::OnInitializeHelpers()
{
    NameHint("PlayWrongActionSound", [this] { PlayWrongActionSound(); });
}

void FindLadleTractor::OnStartScenario()
{
    _isAnswering = false;
    ListenTo(&FindLadleTractor::OnFingerDown);
    BaseInput.IsLock = true;
    // The first tractor can be tapped before the last line ends, and the hints may repeat the task from then on.
    CurrentTaskSound = ClipOf(AudioNames::MOM_13);
    StartRoutine(Opening());
}

Routine FindLadleTractor::Opening()
{
    co_await Seconds(StartDelay);
    co_await Saying(AudioNames::MOM_12);
    co_await Saying(AudioNames::MOM_13);
    InitializeStep();
    co_await Saying(AudioNames::MOM_14);
    CurrentTaskSound = ClipOf(AudioNames::MOM_13);
    // A tractor tapped while the line went on keeps the game closed until the next one has its hay.
    if (!_isAnswering)
        BaseInput.IsLock = false;
}

void FindLadleTractor::InitializeStep()
{
    const FindTractorGameStep* step = CurrentStep();
    if (!step)
        return Win();
    _isAnswering = false;
    step->Show();
    After(OpenAfterShow, [this] {
        if (!_isAnswering && !HasEnded())
            BaseInput.IsLock = false;
    });
}

void FindLadleTractor::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    if (!hit.Hit2D)
        return MisTap();
    FindTractorGameStep* step = CurrentStep();
    Node* tapped = hit.Hit2D.GetNode();
    if (!step || tapped != step->TargetTransform()) {
        // Another tractor: it shakes, and that is all.
        CompleteTweens(tapped);
        engine::ShakeScale(tapped, Vec3(ShakeScale), ShakeSeconds, {.Vibrato = 10, .Randomness = 90});
        return;
    }
    Answer(step, hit.Point());
}

void FindLadleTractor::Answer(FindTractorGameStep* step, Vec2 at)
{
    ResetHelpers();
    _isAnswering = true;
    BaseInput.IsLock = true;
    step->Hide();
    PlayShortParticlesAtPoint(at);
    PlayActionSound(ActionSound::RightAction, true);
    SkeletonRenderer* tractor = step->TargetAnimator();
    tractor->Play(NameOf(AnimationTractor::Ladle));
    tractor->Queue(NameOf(AnimationTractor::Idle), {.Loop = true});
    After(tractor->DurationOf(NameOf(AnimationTractor::Ladle)), [this] { ToNextStep(); });
}

void FindLadleTractor::PulseHelp()
{
    const FindTractorGameStep* step = CurrentStep();
    if (!step)
        return;
    Node* target = step->TargetTransform();
    CompleteTweens(target);
    PunchScale(target, Vec3(PulseScale), PulseSeconds, {.Vibrato = 4, .Elasticity = 1});
}

void FindLadleTractor::FingerHelp()
{
    // Where a touch reaches the tractor, not at its wheels on the ground.
    if (const FindTractorGameStep* step = CurrentStep())
        ShowFingerOn(*step->TargetAnimator()->GetNode()->Attached<Collider>());
}

void FindLadleTractor::Win()
{
    StopListening();
    BaseInput.IsLock = true;
    End({});
}

} // namespace content::tractor
