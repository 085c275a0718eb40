/*
 * Keeps each hidden hippo's skeleton under a game anchor while the child looks for it, and hands
 * it back to its scene parent for the farewell swim. A tap that finds a hippo goes to Select(),
 * whose flags stop the reaction from being started twice. Win() passes End() a last part that
 * restores the parents and then starts Retreat(), which reports back through the action it was
 * given.
 */
#include "content/savanna/hippopotamus/find_hippos.h"

#include "engine/tween/tweens.h"

namespace content::hippopotamus {

REGISTER_TYPE(FindHippos);

void HiddenHippo::Initialize()
{
    Node* skeleton = _animator->GetNode();
    // Remembered before the move below, because ResetParent() has no other record of it.
    _defaultParent = skeleton->Parent();
    skeleton->SetParent(_hippoContainer, Keep::LocalPose);
    skeleton->SetLocalPosition(Vec3(_animatorOffset, 0));
    skeleton->SetLocalRotation(Quat(1, 0, 0, 0));
    skeleton->SetLocalScale(1);
    _spot->SetEnabled(true);
    _animator->SetSkeletonScaleX(_isFlipped ? -1 : 1);
    _animator->PlayLooped(_divingIdleAnimation);
}

void HiddenHippo::Select()
{
    if (_isSelectionLocked || _isSelected)
        return;
    _isSelected = true;
    _isSelectionLocked = true;
    // Until this reaction completes, the spot still answers taps and the lock keeps
    // WrongReaction() from cutting in.
    _animator->Play(_selectionReaction).Completed.Add(_animator, [this](Playback&) {
        _spot->SetEnabled(false);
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
    _pulse.Play(_hippoContainer, value, seconds);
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
    MiniGame::OnStartScenario();
    BaseInput.IsLock = false;
    TimeHelpInvoker.Reset();
}

void FindHippos::TapOnNothing(const FingerHit& hit)
{
    // A splash does not excuse the tap: water counts as a miss too.
    if (hit.Hit2D.GetNode() == _water)
        _splashesPlayer->PlaySplashParticle(_splashPoolTask.ItemKey(), Vec3(hit.Point(), 0));
    MisTap();
}

void FindHippos::Win()
{
    End({.RunsOn = true, .LastPart = [this](float praise, Action over) {
             for (const HiddenHippo& hippo : _availableHippos)
                 hippo.ResetParent();
             StartRoutine(Retreat(praise, std::move(over)));
         }});
}

Routine FindHippos::Retreat(float praiseSeconds, Action over)
{
    co_await Seconds(praiseSeconds);
    // Started without waiting, so the hippos set off five seconds into the line; over() waits for
    // the line, not for the swim.
    RoutineHandle closing = StartRoutine(Saying(AudioNames::HP_MOM_8));
    co_await Seconds(RetreatAfterSeconds);
    for (const HiddenHippo& hippo : _availableHippos) {
        SkeletonRenderer* swimmer = hippo.Animator();
        // Undoes the mirroring from Initialize(), since all of them swim towards smaller x.
        swimmer->SetSkeletonScale({1, 1});
        if (swimmer->CurrentAnimation() != "Swim_Idle")
            swimmer->PlayLooped("Swim_Idle");
        TweenMoveX(swimmer->GetNode(), swimmer->GetNode()->Position().x - RetreatDistance, RetreatSeconds);
    }
    co_await closing;
    over();
}

} // namespace content::hippopotamus
