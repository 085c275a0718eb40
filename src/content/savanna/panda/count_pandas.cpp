#include "content/savanna/panda/count_pandas.h"

#include "foundation/feature.h"

namespace content::panda {

REGISTER_TYPE(CountPandas);

void CountablePanda::Initialize()
{
    Node* skeleton = _panda->GetNode();
    skeleton->SetPosition(_hidingPoint->Position());
    skeleton->SetRotation(_hidingPoint->Rotation());
    skeleton->SetLocalScale(_hidingPoint->LocalScale());
    const Vec2 at(skeleton->Position());
    _selectionArea = Rect::Around(at + _selectionAreaOffset, _selectionAreaSize);
    _panda->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    _panda->PlayLooped(_idleAniamtion);
}

void CountablePanda::Select()
{
    if (_isSelected)
        return;
    _isSelected = true;
    _isSelectionLocked = true;
    Node* skeleton = _panda->GetNode();
    TweenScale(skeleton, skeleton->LocalScale() * _selectionMultipier, _selectionDuration).SetEase(Ease::OutBack);
    _panda->Play(_selectionReaction).Completed.Add(_panda, [this](Playback&) { _isSelectionLocked = false; });
    _panda->Queue(_idleAniamtion, {.Loop = true});
}

void CountablePanda::WrongReaction()
{
    if (_isSelectionLocked || _panda->CurrentAnimation() == _wrongReaction)
        return;
    _panda->Play(_wrongReaction);
    _panda->Queue(_idleAniamtion, {.Loop = true});
}

void CountablePanda::Pulse(float value, float seconds)
{
    if (std::exchange(_isScaleLocked, true))
        return;
    Node* skeleton = _panda->GetNode();
    PunchScale(skeleton, skeleton->LocalScale() * value, seconds, {.Vibrato = 4, .Elasticity = 1}).OnComplete([this] {
        _isScaleLocked = false;
    });
}

void CountPandas::OnStartScenario()
{
    ListenTo(&CountPandas::OnFingerDown);
    BaseInput.IsLock = true;
    for (CountablePanda& panda : _availabalePandas)
        panda.Initialize();
    After(StartDelay, [this] {
        CurrentTaskSound = ClipOf(AudioNames::MOM_9);
        PlayTaskSound(true, [this] {
            BaseInput.IsLock = false;
            TimeHelpInvoker.Reset();
        });
    });
}

void CountPandas::OnFrame()
{
    if (ReadTouches())
        TimeHelpInvoker.Update();
}

void CountPandas::OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    const Vec2 point = hit.Point();
    const auto tapped = std::ranges::find_if(
        _availabalePandas, [point](const CountablePanda& panda) { return panda.IsPointInSelectionArea(point); });
    if (tapped == _availabalePandas.end())
        return MisTap();
    if (tapped->IsSelected()) {
        tapped->WrongReaction();
        return MisTap();
    }
    ResetHelpers();
    PlayShortParticlesAtPoint(point);
    PlayActionSound(ActionSound::RightAction);
    tapped->Select();
    PlayCountPhrase(_countAudioClips.at(static_cast<size_t>(_countedPandasCount)), [this] {
        if (!_areAllPandasSelected && _countedPandasCount >= PhraseCount()) {
            _areAllPandasSelected = true;
            Win();
        }
    });
    ++_countedPandasCount;
    if (_countedPandasCount >= PhraseCount())
        BaseInput.IsLock = true;
}

void CountPandas::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    _customFinger->Hide();
    TimeHelpInvoker.Reset();
}

std::vector<CountablePanda*> CountPandas::GetHelpedPandas()
{
    return PendingOf(_availabalePandas, std::not_fn(&CountablePanda::IsSelected));
}

void CountPandas::PulseHelp()
{
    for (CountablePanda* panda : GetHelpedPandas())
        panda->Pulse(PulseValue, PulseSeconds);
}

void CountPandas::FingerHelp()
{
    const std::vector<CountablePanda*> waiting = GetHelpedPandas();
    if (waiting.empty())
        return;
    Finger* finger = _customFinger;
    finger->InitInPoint(foundation::Feature::Some(waiting)->FingerTargetPosition()).OnComplete([this, finger] {
        finger->TapAnimation();
        After(FingerSeconds, [finger] { finger->Hide(); });
    });
}

void CountPandas::GameOver()
{
    _customFinger->Hide();
    MiniGame::GameOver();
}

void CountPandas::Win()
{
    BaseInput.IsLock = true;
    StopListening();
    _customFinger->Hide();
    End({.AfterPraise = AudioNames::MOM_10});
}

} // namespace content::panda
