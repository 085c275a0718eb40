/*
 * Moves the parts of a picture from their places in the scene to a panel and flies each one back
 * once it is sorted. Setup records a part's scene pose before re-parenting it; landing restores
 * that record, so the two halves depend on each other. Play opens with a routine that speaks,
 * slides the panel in and then readies the step. A right decision starts the flight, and its
 * landing callback decides whether the game advances, which finally leads to the win.
 */
#include "content/holidays/christmas/create_christmas_location.h"

namespace content::christmas {

REGISTER_TYPE(ChristmasLocationObject);
REGISTER_TYPE(CreateChristmasLocation);

using enum AudioNames;

// The reverse of OnTargetReached. A node in both lists ends up active here and inactive there,
// because the second loop has the last word.
void ChristmasLocationObject::Initialize()
{
    for (Node* node : _objectsToEnable)
        node->SetActive(false);
    for (Node* node : _objectsToDisable)
        node->SetActive(true);
}

void ChristmasLocationObject::SaveLocationSettings()
{
    Node* node = GetNode();
    _locationParent = node->Parent();
    _locationPosition = node->Position();
    _locationScale = node->LocalScale();
    _locationRotation = node->Rotation();
    _locationLayer = _mainRenderer->GetSortingLayer();
    _locationOrder = _mainRenderer->SortingOrder();
}

void ChristmasLocationObject::SetLocationSettings()
{
    Node* node = GetNode();
    // The parent comes back first: the saved scale is local, so it only fits under the parent it
    // was read from.
    node->SetParent(_locationParent);
    node->SetPosition(_locationPosition);
    node->SetRotation(_locationRotation);
    node->SetLocalScale(_locationScale);
    SetSortingLayer(_locationLayer);
    SetSortingOrder(_locationOrder);
}

void ChristmasLocationObject::OnTargetReached(const Action& onComplete)
{
    for (Node* node : _objectsToEnable)
        node->SetActive(true);
    for (Node* node : _objectsToDisable)
        node->SetActive(false);
    IsSorted = true;
    SetInteractive(false);
    // The flight ends at the task's target pose; this swaps in the recorded scene pose, so any
    // difference between the two shows as a jump on landing.
    SetLocationSettings();
    _objectSlot->SetActive(false);
    if (onComplete)
        onComplete();
}

void ObjectLocationTask::Initialize()
{
    for (ChristmasLocationObject* part : TaskObjects()) {
        // Must precede SetParent, or the panel's pose would be recorded as the part's place in the
        // scene.
        part->SaveLocationSettings();
        Node* node = part->GetNode();
        node->SetParent(_panelSettings.Transform(), Keep::LocalPose);
        node->SetLocalPosition(Vec3(0));
        node->SetLocalRotation(Quat(1, 0, 0, 0));
        node->SetLocalScale(1);
        part->SetSortingLayer(_panelSettings.SortingLayer());
        part->SetSortingOrder(_panelSettings.SortingOrder());
        part->Initialize();
    }
    if (SortingArea())
        SortingArea()->GetNode()->SetActive(true);
}

void CreateChristmasLocation::OnStartScenario()
{
    SortingMiniGame::OnStartScenario();
    CurrentTaskSound = ClipOf(MOM_28);
    // The game is passed as a parameter, not captured: the coroutine keeps its parameters, while
    // captures would die with the temporary lambda.
    StartRoutine([](CreateChristmasLocation* game) -> Routine {
        co_await Seconds(1);
        co_await game->Saying(MOM_27);
        game->SetPanelVisible(true);
        co_await game->Saying(MOM_28);
        game->InitializeStep();
    }(this));
}

void CreateChristmasLocation::SetPanelVisible(bool visible, Action onComplete)
{
    const Node* from = visible ? _panelHiddenPoint : _panelShownPoint;
    const Node* to = visible ? _panelShownPoint : _panelHiddenPoint;
    _panelWithLocationParts->SetPosition(from->Position());
    // Duration follows distance: 10 units at speed 5 take 2 seconds.
    const float seconds = glm::distance(from->Position(), to->Position()) / _panelSpeed;
    TweenMove(_panelWithLocationParts, to->Position(), seconds)
        .SetEase(Ease::OutBack)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete)
                onComplete();
        });
}

void CreateChristmasLocation::InitializeStep()
{
    CurrentStep()->PrepareToSorting();
    BaseInput.IsLock = false;
}

void CreateChristmasLocation::RightDecision(ChristmasLocationObject* part, LocationCreationStep* step,
                                            ObjectLocationTask* task, Vec2)
{
    part->SetInteractive(false);
    part->IsSorted = true;
    const toolkit::RendererObjectPoint& target = task->TargetSettings();
    Node* node = part->GetNode();
    const Vec3 to = target.Position();
    // One duration drives all three tweens, so move, scale and turn finish together: 30 units at
    // speed 15 take 2 seconds.
    const float seconds = glm::distance(node->Position(), to) / _movingSpeed;
    Sequence(this)
        .Join(TweenMove(node, to, seconds).SetEase(Ease::Linear))
        .Join(TweenScale(node, target.Scale(), seconds).SetEase(Ease::Linear))
        .Join(TweenRotate(node, target.Transform()->Angle(), seconds).SetEase(Ease::Linear))
        .OnComplete([this, part, step, task, to] {
            part->OnTargetReached([this, step, task, to] {
                PlayShortParticlesAtPoint(to);
                PlayActionSound(ActionSound::RightAction);
                // Two parts that finish a step together both land here: only the first moves the game on.
                if (HasEnded() || step != CurrentStep() || !task->IsCompleted() || !step->IsCompleted())
                    return;
                ToNextStep();
            });
        });
}

void CreateChristmasLocation::Win()
{
    BaseInput.IsLock = true;
    IsInputLocked = true;
    // Nothing waits for this slide; End is called straight after it starts.
    SetPanelVisible(false);
    End({.Seconds = EndAfter});
}

} // namespace content::christmas
