#include "templates/sorting/sorting_rules.h"

#include "foundation/collections/pointers.h"

namespace templates {
namespace {

constexpr int DraggedSortableRaise = 50;

} // namespace

void SortableObject::OnTargetReached(const Action& onComplete)
{
    GetNode()->SetActive(false);
    if (onComplete)
        onComplete();
}

void SortingTaskBase::Initialize()
{
    for (SortableObject* object : Objects()) {
        object->Initialize();
        object->SetInteractive(true);
        object->PrepareToSorting();
    }
}

std::optional<toolkit::Silhouette> SortingTaskBase::PlaceSilhouette() const
{
    if (!_sortingArea)
        return std::nullopt;
    return toolkit::Silhouette::OfPlace(*_sortingArea->GetNode(), _sortingArea->Bounds());
}

SortingTaskBase* SortingStepBase::FirstOpenTask()
{
    return foundation::FirstOrNull(Tasks(), std::not_fn(&SortingTaskBase::IsCompleted));
}

SortingTaskBase* SortingStepBase::TaskWith(const SortableObject* object)
{
    return foundation::FirstOrNull(Tasks(), [object](const SortingTaskBase* task) { return task->HasObject(object); });
}

void SortingRules::OnInitializeHelpers()
{
    DefaultHints("Sorting");
}

void SortingRules::OnStartScenario()
{
    BaseInput.IsLock = true;
    ListenTo(&SortingRules::OnFingerDown, &SortingRules::OnDrag, &SortingRules::OnFingerUp);
}

void SortingRules::InitializeSteps()
{
    for (SortingStepBase* step : AllSteps()) {
        GameSteps.push_back(step);
        step->Initialize();
    }
}

SortingTaskBase* SortingRules::GetHelpedSortingTask()
{
    SortingStepBase* step = OnlyCurrentStepIsOpen
                                ? CurrentStep()
                                : foundation::FirstOrNull(AllSteps(), std::not_fn(&SortingStepBase::IsCompleted));
    return step ? step->FirstOpenTask() : nullptr;
}

SortingStepBase* SortingRules::GetSortingStep(SortableObject* object)
{
    if (OnlyCurrentStepIsOpen) {
        SortingStepBase* step = CurrentStep();
        return step && step->TaskWith(object) ? step : nullptr;
    }
    return foundation::FirstOrNull(AllSteps(),
                                   [object](auto* step) { return !step->IsCompleted() && step->TaskWith(object); });
}

void SortingRules::OnFingerDown(const FingerHit& hit)
{
    TimeHelpInvoker.Reset();
    // The front-most thing that answers there: a place drawn over a thing, as a house over an animal that waits
    // before it, does not take the thing's touch.
    SortableObject* object = nullptr;
    for (const Hit& each : Collision::AllAt2D(hit.Point())) {
        if ((object = SortableAt(each)))
            break;
    }
    if (object && !object->IsSorted)
        return StartDrag(object, hit.Point());
    if (object)
        object->Tap();
    MisTap();
}

void SortingRules::StartDrag(SortableObject* object, Vec2 startPoint)
{
    // The last drag may have lost its end to a lock.
    StopDrag();
    DraggedObject = object;
    object->ChangeSortingOrder(DraggedSortableRaise);
    _previousDragPosition = startPoint;
    IsDrag = true;
}

void SortingRules::StopDrag()
{
    IsDrag = false;
    if (const SortableObject* object = std::exchange(DraggedObject, nullptr))
        object->ChangeSortingOrder(-DraggedSortableRaise);
}

void SortingRules::OnDrag(const FingerHit& hit)
{
    if (!IsDrag)
        return;
    TimeHelpInvoker.Reset();
    DraggedObject->GetNode()->Translate(hit.Point() - std::exchange(_previousDragPosition, hit.Point()));
}

void SortingRules::OnFingerUp(const FingerHit& hit)
{
    if (!IsDrag)
        return;
    SortableObject* object = DraggedObject;
    StopDrag();
    SortingStepBase* step = GetSortingStep(object);
    SortingTaskBase* task = step ? step->TaskWith(object) : nullptr;
    if (!task || task->IsCompleted() || !IsPutOn(*object, *task))
        return OnDroppedWrong(object);
    ResetHelpers();
    OnDroppedRight(object, step, task, hit.Point());
}

bool SortingRules::IsPutOn(const SortableObject& object, const SortingTaskBase& task)
{
    // Each place once, whichever tasks share it.
    std::vector<const Collider*> areas;
    std::vector<toolkit::Silhouette> places;
    for (SortingStepBase* step : OnlyCurrentStepIsOpen ? std::vector{CurrentStep()} : AllSteps()) {
        if (!step || step->IsCompleted())
            continue;
        for (const SortingTaskBase* each : step->AllTasks()) {
            const Collider* area = each->SortingArea();
            // A place out of the scene, as the homes of the other set while they are put away, takes nothing.
            if (!area || !area->IsInPlay() || std::ranges::count(areas, area) > 0)
                continue;
            areas.push_back(area);
            places.push_back(*each->PlaceSilhouette());
        }
    }
    const int put = toolkit::PlaceOf(toolkit::Silhouette::OfCarried(*object.DraggableComponent()->GetNode()), places);
    return put >= 0 && areas[static_cast<size_t>(put)] == task.SortingArea();
}

void SortingRules::AcceptObject(SortableObject* object, SortingStepBase* step, Vec2 touchPosition)
{
    object->IsSorted = true;
    object->GetNode()->SetActive(false);
    PlayShortParticlesAtPoint(touchPosition);
    PlayActionSound(ActionSound::RightAction, true);
    if (step->IsCompleted())
        ToNextStep();
}

void SortingRules::RefuseObject(SortableObject* object)
{
    constexpr float shakeSeconds = 0.3f;
    constexpr float shakeStrength = 0.3f;

    toolkit::DraggableObject* draggable = object->DraggableComponent();
    if (draggable->HasLeftStartPosition())
        draggable->ShakeAndReturn(shakeSeconds, shakeStrength);
    else
        object->Tap();
    MisTap();
}

void SortingRules::PulseHelp()
{
    constexpr float strength = 0.4f;
    constexpr float seconds = 0.4f;
    constexpr int vibrato = 4;

    const SortingTaskBase* task = GetHelpedSortingTask();
    if (!task)
        return;
    for (const SortableObject* object : task->Objects()) {
        if (!object->IsSorted)
            object->Pulse(strength, seconds, vibrato);
    }
}

void SortingRules::FingerHelp()
{
    constexpr float seconds = 2;

    const SortingTaskBase* task = GetHelpedSortingTask();
    if (!task)
        return;
    // A thing on its way back from a wrong drop, or into its place, is not where a touch will find it: the finger
    // takes one that lies still, and waits for the next turn if none does.
    const SortableObject* object = foundation::FirstOrNull(
        task->Objects(), [](const SortableObject* thing) { return !thing->IsSorted && thing->IsInteractive(); });
    if (!object)
        return;
    // The finger takes the thing by the middle of its picture, where a touch holds it (a character's feet stand apart
    // around its pivot), and puts that middle on the place, as the drop is judged by the pictures.
    const Node& carried = *object->DraggableComponent()->GetNode();
    const toolkit::Silhouette seen = toolkit::Silhouette::OfCarried(carried);
    const Vec2 middle = seen.IsEmpty() ? Vec2(carried.Position()) : seen.Bounds().Center();
    const Vec2 from = IsOnPicture(carried, middle) ? middle : Vec2(carried.Position());
    CommonData->Finger->ShowStroke({from, Vec2(task->GetTargetPosition()) + from - middle}, seconds);
}

REGISTER_TYPE(SortableObject);

} // namespace templates
