/*
 * Runs a counting game in which each panda is set on its hiding place and input stays shut until
 * the mother has said the task. The TapEachGame base gets the pandas through Things and the number
 * clips through NumberOf. Select and WrongReaction share a lock, so a later tap cannot cut short
 * the wave that answers the count.
 */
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
    _panda->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    _panda->PlayLooped(_idleAniamtion);
}

void CountablePanda::Select()
{
    // A second run would enlarge the panda again, from 1.1 times its size to 1.21.
    if (_isSelected)
        return;
    _isSelected = true;
    // Holds WrongReaction off until the reaction played below completes.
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
    _pulse.Play(_panda->GetNode(), value, seconds);
}

void CountPandas::CheckFields() const
{
    MiniGame::CheckFields();
    // NumberOf reads the clip at counted - 1, so the sixth panda needs index 5. Unequal lists
    // throw here instead of in the middle of play.
    if (_countAudioClips.size() != _availabalePandas.size())
        throw std::invalid_argument(fmt::format("there are {} numbers to say and {} pandas to count",
                                                _countAudioClips.size(), _availabalePandas.size()));
}

void CountPandas::OnStartScenario()
{
    MiniGame::OnStartScenario();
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

void CountPandas::ResetHelpers()
{
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void CountPandas::FingerHelp()
{
    const std::vector<CountablePanda*> waiting = StillToTap();
    // Some needs at least one panda to choose from.
    if (waiting.empty())
        return;
    Finger* finger = HintFinger();
    if (!finger)
        return;
    finger->InitInPoint(foundation::Feature::Some(waiting)->FingerTargetPosition()).OnComplete([this, finger] {
        finger->TapAnimation();
        After(FingerSeconds, [finger] { finger->Hide(); });
    });
}

void CountPandas::Win()
{
    HideFinger();
    End({.AfterPraise = AudioNames::MOM_10});
}

} // namespace content::panda
