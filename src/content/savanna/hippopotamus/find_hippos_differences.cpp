/*
 * Runs a spot-the-difference game around GameSteps, the list of differences still to be found. A
 * tap goes through BaseInput_OnFingerDown() to RightClick(), which takes the step off the list,
 * and Win() follows when a selection finishes with the list empty. The shine, pulse and finger
 * hints read the front step of the same list, so they move on by themselves once a step is erased.
 * Input stays locked until Tutorial() has said the task, and is locked again when the last step
 * goes.
 */
#include "content/savanna/hippopotamus/find_hippos_differences.h"

#include "engine/tween/tweens.h"

namespace content::hippopotamus {

REGISTER_TYPE(HippoDifferenceObject);
REGISTER_TYPE(FindHipposDifferences);

void HippoDifferenceObject::OnFirstFrame()
{
    RingedDifferenceObject::OnFirstFrame();
    for (toolkit::PulsableSpineBone& bone : _objectBones)
        bone.Initialize();
}

void HippoDifferenceObject::Pulse()
{
    for (toolkit::PulsableSpineBone& bone : _objectBones)
        bone.Pulse();
}

void HippoDifferenceObject::Hide() const
{
    constexpr float fadeSeconds = 1;
    Tween last;
    // The dots fade for the same time, so the last tween's completion stands for the whole ring.
    for (SpriteRenderer* dot : Outline())
        last = TweenFade(dot, 0, fadeSeconds);
    Node* node = GetNode();
    last.OnComplete([node] { node->SetActive(false); });
}

void FindHipposDifferences::OnInitializeHelpers()
{
    NameHint("Shine", [this] { Shine(); });
}

void FindHipposDifferences::OnStartScenario()
{
    BaseInput.IsLock = true;
    // The override of OnInitialize() sets one flag and leaves out the base version, which runs
    // here instead, at the start of the scenario.
    FindDifferencesGame::OnInitialize();
    for (HippoDifferenceObject* object : FindObject)
        object->SetInteractive(true);
    // Hippos and points pair up by index, and the shorter list ends the loop: with two hippos and
    // one point, the second hippo is neither placed nor set to its idle.
    for (size_t i = 0; i < _hippos.size() && i < _hipposPoints.size(); ++i) {
        Node* hippo = _hippos[i]->GetNode();
        hippo->SetPosition(_hipposPoints[i]->Position());
        hippo->SetLocalScale(_hipposPoints[i]->LocalScale());
        _hippos[i]->PlayLooped(_idleAnimationName);
    }
    StartRoutine(Tutorial());
}

Routine FindHipposDifferences::Tutorial()
{
    co_await Seconds(1);
    for (const AudioNames line : _taskSoundsNames)
        co_await Saying(line);
    CurrentTaskSound = ClipOf(_taskHelperName);
    // Input is still locked here, so no tap has erased a step and the size is the full count. With
    // a single difference the counter stays hidden.
    Moves.Needed = static_cast<int>(GameSteps.size());
    if (Moves.Needed > 1)
        Moves.Show();
    TimeHelpInvoker.Reset();
    BaseInput.IsLock = false;
}

void FindHipposDifferences::BaseInput_OnFingerDown(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    if (const Node* tapped = hit.Hit2D.GetNode()) {
        auto* object = tapped->Attached<HippoDifferenceObject>();
        // Only a difference still to be found counts: one of another picture pair has no step here.
        if (object && FindStep(object)) {
            ResetHelpers();
            PlayShortParticlesAtPoint(hit.Point());
            return RightClick(object);
        }
        // A tap on a hippo gets the head shake and then still falls through to MisTap().
        if (std::ranges::any_of(_hippos,
                                [tapped](const SkeletonRenderer* hippo) { return hippo->GetNode() == tapped; }))
            PlayHipposAnimation(_wrongChoiseAnimationName, _idleAnimationName);
    }
    MisTap();
}

void FindHipposDifferences::RightClick(HippoDifferenceObject* object)
{
    Step* step = FindStep(object);
    if (!step)
        return MisTap();
    PlayHipposAnimation(_rightChoiseAnimationName, _idleAnimationName);
    PlayActionSound(ActionSound::RightAction);
    Moves.Count();
    // This drops the pointer from the list, not the step itself, whose ObjectGroup is read below.
    std::erase(GameSteps, step);
    if (GameSteps.empty())
        BaseInput.IsLock = true;
    // Each object of the group reports back, so a pair runs this callback twice; HasEnded() keeps
    // the second from winning again.
    for (HippoDifferenceObject* found : step->ObjectGroup)
        found->Select([this] {
            if (GameSteps.empty() && !HasEnded())
                Win();
        });
}

void FindHipposDifferences::PlayHipposAnimation(const std::string& name, const std::string& transition)
{
    for (SkeletonRenderer* hippo : _hippos) {
        // Repeated taps leave a reaction that is already playing alone instead of restarting it.
        if (hippo->CurrentAnimation() == name)
            continue;
        // Without a transition the animation itself loops, as the smile does in Win().
        if (transition.empty()) {
            hippo->PlayLooped(name);
        } else {
            hippo->Play(name);
            hippo->Queue(transition, {.Loop = true});
        }
    }
}

void FindHipposDifferences::ResetHelpers()
{
    ResetShine();
    MisTapHelpInvoker.Reset();
    HideFinger();
    TimeHelpInvoker.Reset();
}

void FindHipposDifferences::ResetShine()
{
    // Completed rather than dropped, because the masks are switched off in the tween's completion
    // callback.
    if (_shineTween.IsPlaying())
        _shineTween.Complete();
}

void FindHipposDifferences::Shine()
{
    if (GameSteps.empty() || !_shineObject)
        return;
    // Has to come before the masks go on: the callback of an earlier shine could otherwise switch
    // off the ones just enabled.
    ResetShine();
    // A copy, since the step may be found and leave the list while the shine is still travelling.
    const std::vector<HippoDifferenceObject*> objects = GameSteps.front()->ObjectGroup;
    for (const HippoDifferenceObject* object : objects)
        object->EnableMasks(true);
    const Vec3 middle = GetNode()->Position();
    // With the middle at x = 10, the shine runs from -5 to 25 in three seconds; its own z is kept,
    // so its depth does not change.
    _shineObject->SetPosition(Vec3(middle.x - ShineTravel, middle.y, _shineObject->Position().z));
    _shineTween = TweenMoveX(_shineObject, middle.x + ShineTravel, ShineSeconds).OnComplete([objects] {
        for (const HippoDifferenceObject* object : objects)
            object->EnableMasks(false);
    });
}

void FindHipposDifferences::PulseHelp()
{
    if (!GameSteps.empty())
        for (HippoDifferenceObject* object : GameSteps.front()->ObjectGroup)
            object->Pulse();
}

void FindHipposDifferences::FingerHelp()
{
    if (GameSteps.empty())
        return;
    // On the picture that has the thing, as the voice asks for it ("Tap the flower!"), not on the one that lacks it.
    std::vector<HippoDifferenceObject*> objects = GameSteps.front()->ObjectGroup;
    // Filters only if something will remain, so a group in which no side shows the thing keeps its
    // objects for the random pick.
    if (std::ranges::any_of(objects, &HippoDifferenceObject::ShowsThing))
        std::erase_if(objects, [](const HippoDifferenceObject* object) { return !object->ShowsThing(); });
    const HippoDifferenceObject* object = objects[Random::Range(0, static_cast<int>(objects.size()))];
    ShowFingerOn(object->TapArea());
}

void FindHipposDifferences::GameOver()
{
    // Its pictures stay in the scene, and must not take the taps that are meant for the next game's.
    for (const SkeletonRenderer* hippo : _hippos)
        if (auto* collider = hippo->Attached<Collider2D>())
            collider->SetEnabled(false);
    FindDifferencesGame::GameOver();
}

void FindHipposDifferences::Win()
{
    // Ends a running shine first, so that no masks stay on behind the ending.
    ResetShine();
    if (_playParticlesOnEnd)
        PlayHipposAnimation(_smileAnimationName);
    End({.Confetti = _playParticlesOnEnd, .RunsOn = true, .LastPart = [this](float praise, Action over) {
             StartRoutine(SayingThen(praise, _taskCompleteSoundName, std::move(over)));
         }});
}

} // namespace content::hippopotamus
