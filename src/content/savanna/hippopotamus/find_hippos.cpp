#include "content/savanna/hippopotamus/find_hippos.h"

#include "engine/tween/tweens.h"

namespace content::hippopotamus {

REGISTER_TYPE(FindHippos);

void HiddenHippo::Initialize()
{
    Node* skeleton = _animator->GetNode();
    _defaultParent = skeleton->Parent();
    skeleton->SetParent(_hippoContainer, Keep::LocalPose);
    skeleton->SetLocalPosition(Vec3(_animatorOffset, 0));
    skeleton->SetLocalRotation(Quat(1, 0, 0, 0));
    skeleton->SetLocalScale(1);
    _selectionArea = AreaAround(_hiddenSelectionAreaOffset, _hiddenSelectionAreaSize);
    _animator->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    _animator->PlayLooped(_divingIdleAnimation);
}

void HiddenHippo::Select()
{
    if (_isSelectionLocked || _isSelected)
        return;
    _isSelected = true;
    _isSelectionLocked = true;
    _animator->Play(_selectionReaction).Completed.Add(_animator, [this](Playback&) {
        _selectionArea = AreaAround(_shownSelectionAreaOffset, _shownSelectionAreaSize);
        _isSelectionLocked = false;
    });
    _animator->Queue(_idleAnimation, {.Loop = true});
}

void HiddenHippo::WrongReaction()
{
    if (_isSelectionLocked || _animator->CurrentAnimation() == _wrongReaction)
        return;
    if (_bubblesParticle)
        _bubblesParticle->Play();
    _animator->Play(_wrongReaction);
    _animator->Queue(_idleAnimation, {.Loop = true});
}

void HiddenHippo::Pulse(float value, float seconds)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    PunchScale(_hippoContainer, _hippoContainer->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1})
        .OnComplete([this] { _isScaleLocked = false; });
}

void HiddenHippo::ResetParent() const
{
    _animator->GetNode()->SetParent(_defaultParent, Keep::WorldPose);
}

void FindHippos::OnInitialize()
{
    for (HiddenHippo& hippo : _availableHippos)
        hippo.Initialize();
    _splashesPlayer->AddParticleToPool(_splashPoolTask);
}

void FindHippos::OnStartScenario()
{
    _fingerDown = BaseInput.OnFingerDown.Add(this, &FindHippos::OnFingerDown);
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void FindHippos::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void FindHippos::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const auto tapped = std::ranges::find_if(
        _availableHippos, [point](const HiddenHippo& hippo) { return hippo.IsPointInSelectionArea(point); });
    if (tapped == _availableHippos.end()) {
        if (hit.Hit2D.GetNode() == _water)
            _splashesPlayer->PlaySplashParticle(_splashPoolTask.ItemKey(), Vec3(point, 0));
        return MisTap();
    }
    if (tapped->IsSelected()) {
        tapped->WrongReaction();
        return MisTap();
    }
    ResetHelpers();
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    tapped->Select();
    ++_foundHipposCount;
    if (!_areAllHipposFound && _foundHipposCount >= std::ssize(_availableHippos)) {
        _areAllHipposFound = true;
        Win();
    }
}

std::vector<HiddenHippo*> FindHippos::GetHelpedHippos()
{
    return PendingOf(_availableHippos, std::not_fn(&HiddenHippo::IsSelected));
}

void FindHippos::PulseHelp()
{
    for (HiddenHippo* hippo : GetHelpedHippos())
        hippo->Pulse(PulseValue, PulseSeconds);
}

void FindHippos::FingerHelp()
{
    PointAtOneOf(GetHelpedHippos());
}

void FindHippos::GameOver()
{
    BaseInput.OnFingerDown.Remove(std::exchange(_fingerDown, Subscription::None));
    MiniGame::GameOver();
}

void FindHippos::Win()
{
    EndPlayRunningOn();
    BaseInput.IsLock = true;
    PlayWinParticles();
    const float praiseSeconds = PlayPraise();
    for (const HiddenHippo& hippo : _availableHippos)
        hippo.ResetParent();
    StartRoutine(Retreat(praiseSeconds));
}

Routine FindHippos::Retreat(float praiseSeconds)
{
    co_await Seconds(praiseSeconds);
    RoutineHandle closing = StartRoutine(Saying(AudioNames::HP_MOM_8));
    co_await Seconds(RetreatAfterSeconds);
    for (const HiddenHippo& hippo : _availableHippos) {
        SkeletonRenderer* swimmer = hippo.Animator();
        swimmer->SetSkeletonScale({1, 1});
        if (swimmer->CurrentAnimation() != "Swim_Idle")
            swimmer->PlayLooped("Swim_Idle");
        TweenMoveX(swimmer->GetNode(), swimmer->GetNode()->Position().x - RetreatDistance, RetreatSeconds);
    }
    co_await closing;
    GameOver();
}

} // namespace content::hippopotamus
