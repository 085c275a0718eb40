#include "content/savanna/hippopotamus/avoid_hippos.h"

#include "scenario/companion/tumo_skeleton_extensions.h"

namespace content::hippopotamus {

REGISTER_TYPE(TumoBoatRider);
REGISTER_TYPE(HippoObstacle);
REGISTER_TYPE(AvoidHippos);

void TumoBoatRider::ChangeSortingOrder(int delta)
{
    ShiftSortingOrders(_renderers, delta);
    // The ends of a mask's range are moved so that they never cross.
    for (SpriteMask* mask : _spriteMasks) {
        if (delta <= 0) {
            mask->SetBackOrder(mask->BackOrder() + delta);
            mask->SetFrontOrder(mask->FrontOrder() + delta);
        } else {
            mask->SetFrontOrder(mask->FrontOrder() + delta);
            mask->SetBackOrder(mask->BackOrder() + delta);
        }
    }
}

void TumoBoatRider::StartMoving()
{
    if (_tumoAnimator->CurrentAnimation() != "Idle")
        LoopAnimation(_tumoAnimator, AnimationTumo::Idle);
}

void TumoBoatRider::TumoHelper() const
{
    if (_tumoAnimator->CurrentAnimation() == "Inaction")
        return;
    PlayAnimationOnce(_tumoAnimator, AnimationTumo::Inaction, "Idle");
}

void HippoObstacle::Tap()
{
    if (Animator->CurrentAnimation() == TapAnimationName)
        return;
    Animator->ClearTrack(0);
    Animator->Play(TapAnimationName, {.Mix = 0});
    Animator->Queue(IdleAnimationName, {.Loop = true});
}

void AvoidHippos::OnInitialize()
{
    _tumoBoatRider = Runner->Attached<TumoBoatRider>();
    // The count begins once the child has steered round the guided hippo.
    Moves.ShowsLater = true;
    Moves.Needed = _targetPassedObstacles;
    _passed = ObstaclePassed.Add(this, &AvoidHippos::OnObstaclePassedHandler);
    _switched = _frontLayer->OnPartSwitched.Add(this, &AvoidHippos::ResetIntroPart);
    _eysControl.emplace(_tumoBoatRider->TumoAnimator(),
                        scenario::TumoSkeletonExtensions::GetSkeletonControllerName(SkeletonControllerType::Eyes));
}

void AvoidHippos::OnInitializeHelpers()
{
    NameHint("TumoHelper", [this] { _tumoBoatRider->TumoHelper(); });
    // The template names its arrow only as the ride starts, after the scene's rungs have been given their hints.
    NameHint("ShowArrow", [this] { ShowArrow(); });
}

void AvoidHippos::OnStartScenario()
{
    Runner->Initialize();
    Runner->SetScale(GetScaleForTrack(StartTrack));
    IsSpawnAllowed = false;
    BaseInput.IsLock = true;
    ParallaxRunningRules::OnInitialize();
    _cruisingSpeed = MoveSpeed;
    MoveSpeed = 0;
    CurrentTaskSound = ClipOf(AudioNames::HP_MOM_26);
    StartRoutine(Intro());
}

Routine AvoidHippos::Intro()
{
    ParallaxRunningRules::OnStartScenario();
    // Nothing but the guided hippo comes before the child has steered round it.
    IsSpawnAllowed = false;
    _isTutorialPlaying = true;
    TweenValue(this, 0, _cruisingSpeed, RampSeconds, [this](float speed) { MoveSpeed = speed; }).SetEase(Ease::InSine);
    co_await Seconds(GuidedHippoAfterSeconds);
    ForceSpawnObstacle(GuidedHippoTrack);
    co_await Saying(AudioNames::HP_MOM_26);
    TaskTrackIndex = WayRoundTheGuidedHippo;
    BaseInput.IsLock = false;
}

void AvoidHippos::OnTrackChangingStart()
{
    if (!_isTutorialPlaying)
        return;
    IsSpawnAllowed = true;
    _isTutorialPlaying = false;
    TaskTrackIndex = lanes::None;
    Moves.Done = 0;
    // The count stands at nought from the child's first lane change, and fades in after the praise for it.
    if (Moves.Counter) {
        Moves.Counter->UpdateView(Moves.Done, Moves.Needed);
        Moves.Counter->Enable(true);
    }
    Delay(this, PlayPraise(), [this] {
        if (Moves.Counter && !HasEnded())
            Moves.Counter->Appear();
    });
}

void AvoidHippos::OnObstaclePassedHandler()
{
    _shuffleObstacleTimer = 0;
    if (Moves.Count())
        Win();
}

void AvoidHippos::OnRunnerMoved()
{
    const Node* rider = Runner->GetNode();
    if (!_lookTarget || _lookTarget->Position().x < rider->Position().x) {
        const auto& hippos = ObstaclesMover->GetMovedObjects();
        _lookTarget = hippos.empty() ? nullptr : hippos.back()->GetNode();
    } else {
        _eysControl->SetAlpha(1);
        Node* eyes = _eysControl->BoneTransform();
        const float share = std::clamp(Time::Delta() * EyesFollow, 0.0f, 1.0f);
        eyes->SetPosition(glm::mix(eyes->Position(), _lookTarget->Position(), share));
    }
    if (Moves.Done < _passedObstaclesToShuffle)
        return;
    _shuffleObstacleTimer += Time::Delta();
    if (_shuffleObstacleTimer >= _shuffleObstacleDelta) {
        ShuffleObstacle(true);
        _shuffleObstacleTimer = 0;
    }
}

void AvoidHippos::OnRunnerStopped()
{
    _eysControl->SetAlpha(0);
    // Once the ride is over the closing line is the mother's last word.
    if (!HasEnded())
        Say(CurrentTrackIndex != 0 ? AudioNames::HP_MOM_28 : AudioNames::HP_MOM_27);
}

void AvoidHippos::ResetIntroPart(toolkit::ParallaxLayerPart*)
{
    _frontLayer->OnPartSwitched.Remove(std::exchange(_switched, Subscription::None));
    if (_introPart)
        _introPart->SetParent(nullptr, Keep::WorldPose);
}

void AvoidHippos::Win()
{
    // Over for the child before the ride stops, so that the stop says nothing; the game's frames run on to its end.
    EndPlayRunningOn();
    BaseInput.IsLock = true;
    Moves.FadeOut();
    SetIsMoving(false);
    _eysControl->SetAlpha(0);
    ObstaclePassed.Remove(std::exchange(_passed, Subscription::None));
    // The ride slows to its stop under the closing line, and the game is over when it has been said. It is said as
    // the task, which the hippos that are still near would otherwise say again over it.
    End({.Praise = false, .RunsOn = true, .LastPart = [this](float, Action over) {
             CurrentTaskSound = ClipOf(AudioNames::HP_MOM_29);
             if (!PlayTaskSound(true, over))
                 over();
         }});
}

} // namespace content::hippopotamus
