/*
 * Plays a game of touching, then dragging: each step but the last is answered by one right touch,
 * and the last by a drag. GameSteps is the queue of steps still to play, with the current one in
 * front; ToNextStep pops it and picks what comes next from the number left. BaseInput.IsLock is
 * closed while things move or a question is spoken, and the callbacks at the end of those open it
 * again. _objectsToSort holds the things in play, and InitializeStep drops the sorted ones from
 * it.
 */
#include "content/forest/hedgehog/sort_hard_and_soft_objects.h"

#include "foundation/feature.h"

namespace content::hedgehog {

REGISTER_TYPE(SoftnessSortableObject);
REGISTER_TYPE(SortHardAndSoftObjects);

using foundation::Feature;

namespace {

constexpr float VanishSeconds = 0.5f;
constexpr float FirstQuestionDelay = 1;
constexpr float WrongTouchShakeSeconds = 0.4f;
constexpr float WrongTouchShakeStrength = 0.4f;
constexpr float SplitterFadeSeconds = 0.5f;
constexpr float PraiseSeconds = 2;

float SecondsToGo(Vec3 from, Vec3 to, float speed)
{
    // Depth is ignored: from (0, 0, 5) to (6, 8, 0) at speed 5 the distance is 10 and the result 2
    // seconds. The speed must not be 0.
    return glm::distance(Vec2(from), Vec2(to)) / speed;
}

float SquaredDistance(Vec3 from, Vec3 to)
{
    // Enough for comparing distances, without a square root: (0, 0) to (3, 4) gives 25.
    const Vec2 between = Vec2(to) - Vec2(from);
    return glm::dot(between, between);
}

} // namespace

void SoftnessSortableObject::OnTargetReached(const Action& onComplete)
{
    // The callback is captured by value because it runs only after the shrinking, long after this
    // method has returned.
    TweenScale(GetNode(), 0, VanishSeconds).OnComplete([this, onComplete] {
        GetNode()->SetActive(false);
        if (onComplete)
            onComplete();
    });
}

void SoftnessTouchSortingTask::Initialize()
{
    std::erase_if(TaskObjects(), std::mem_fn(&templates::SortableObject::IsSorted));
    // A task without an area is allowed.
    if (_sortingArea)
        _sortingArea->PrepareSelectionArea();
}

Tween SoftnessGroupArea::ShowIcon(const Sprite* other, float speed)
{
    // Works on a copy, so _availableGroupSprites keeps its full list.
    std::vector<Sprite*> samples = _availableGroupSprites;
    std::erase(samples, other);
    _groupIcon->SetSprite(Feature::Some(samples));
    // The icon is put at the start before the tween is made, and the duration is worked out from
    // the same two points.
    _groupIcon->GetNode()->SetPosition(_startPoint->Position());
    return TweenMove(_groupIcon->GetNode(), _endPoint->Position(),
                     SecondsToGo(_startPoint->Position(), _endPoint->Position(), speed));
}

Node* SoftnessGroupArea::GetClosestObjectPoint(Vec3 position) const
{
    Node* closest = nullptr;
    float best = 0;
    for (Node* point : _targetPoints) {
        const float distance = SquaredDistance(point->Position(), position);
        // `!closest` lets the first point in, as no distance is below the initial 0. The strict
        // comparison keeps the earlier point on a tie: distances 4, 1, 1 give the second. Without
        // points the result is null.
        if (!closest || distance < best)
            std::tie(closest, best) = std::tuple(point, distance);
    }
    return closest;
}

void SoftnessGroupArea::MoveIconAwayFromPosition(Vec3 position, float duration) const
{
    Node* farthest = nullptr;
    float best = 0;
    for (Node* point : _targetPoints) {
        const float distance = SquaredDistance(point->Position(), position);
        // Here a tie goes to the later point: distances 4, 9, 9 give the third. RightDecision
        // passes the position of a chosen place, whose own distance is 0, so any place lying
        // elsewhere beats it.
        if (!farthest || distance >= best)
            std::tie(farthest, best) = std::tuple(point, distance);
    }
    if (farthest)
        TweenMove(_groupIcon->GetNode(), farthest->Position(), duration);
}

void SortHardAndSoftObjects::CheckFields() const
{
    SortingMiniGame::CheckFields();
    // With a single step, ToNextStep would go straight from 1 to 0 and skip StartDragSorting.
    if (SortingSteps.size() < 2)
        throw std::invalid_argument("the things are touched in at least one step and dragged in the last");
}

void SortHardAndSoftObjects::InitializeSteps()
{
    // Set up one by one as they come.
    for (SoftnessSortingStep& step : SortingSteps)
        GameSteps.push_back(&step);
}

void SortHardAndSoftObjects::OnStartScenario()
{
    // Touches are ignored until the first question has been spoken. The base OnStartScenario isn't
    // called here but in StartDragSorting.
    BaseInput.IsLock = true;
    ListenTo(&SortHardAndSoftObjects::SortObjectByTap);
    ShuffleObjects(0, {});
    Delay(this, FirstQuestionDelay, [this] { InitializeStep(); });
}

void SortHardAndSoftObjects::InitializeStep()
{
    std::erase_if(_objectsToSort, std::mem_fn(&templates::SortableObject::IsSorted));
    for (SoftnessSortableObject* object : _objectsToSort)
        object->PrepareToSorting();
    CurrentStep()->Initialize();
    ResetHelpers();
    CurrentTaskSound = ClipOf(CurrentStep()->TaskSpeech());
    PlayTaskSound(true, [this] {
        // The help timer starts afresh once the question is over, and only then are touches
        // accepted.
        TimeHelpInvoker.Reset();
        BaseInput.IsLock = false;
    });
}

void SortHardAndSoftObjects::ShuffleObjects(float speed, Action onComplete)
{
    // Places are noted before the shuffle, then dealt out by index. If A, B, C become C, A, B,
    // then C goes to A's old place, A to B's and B to C's. Position and drawing order travel
    // together, and a thing may get its own place back.
    std::vector<std::pair<Vec3, int>> places;
    for (const SoftnessSortableObject* object : _objectsToSort)
        places.emplace_back(object->GetNode()->Position(), object->SortingOrder());
    Feature::Shuffle(_objectsToSort);
    // Handled apart, as SecondsToGo divides by the speed.
    if (speed <= 0) {
        for (size_t i = 0; i < _objectsToSort.size(); ++i) {
            _objectsToSort[i]->GetNode()->SetPosition(places[i].first);
            _objectsToSort[i]->SetSortingOrder(places[i].second);
            _objectsToSort[i]->PrepareToSorting();
        }
        if (onComplete)
            onComplete();
        return;
    }
    Sequence moves(this);
    for (size_t i = 0; i < _objectsToSort.size(); ++i) {
        SoftnessSortableObject* object = _objectsToSort[i];
        object->SetSortingOrder(places[i].second);
        const Vec3 from = object->GetNode()->Position();
        // All moves start at 0 and run side by side, so `onComplete` waits for the longest:
        // distances of 12 and 24 at speed 12 take 1 and 2 seconds, and it runs after 2.
        moves.Insert(0, TweenMove(object->GetNode(), places[i].first, SecondsToGo(from, places[i].first, speed))
                            .OnComplete([object] { object->PrepareToSorting(); }));
    }
    moves.OnComplete(std::move(onComplete));
}

void SortHardAndSoftObjects::SortObjectByTap(const FingerHit& hit)
{
    if (BaseInput.IsLock)
        return;
    TimeHelpInvoker.Reset();
    SoftnessSortableObject* object = hit.Hit2D.Attached<SoftnessSortableObject>();
    if (!object)
        return MisTap();
    // Locked only once a thing was hit. After a right touch InitializeStep unlocks when the next
    // question has been spoken; after a wrong one, the end of the shuffle does.
    BaseInput.IsLock = true;
    SoftnessSortingStep* step = CurrentStep();
    if (step->TaskWith(object)) {
        ResetHelpers();
        object->SetInteractive(false);
        // Marked before it vanishes, so the next InitializeStep leaves it out.
        object->IsSorted = true;
        PlayShortParticlesAtPoint(hit.Point());
        PlayActionSound(ActionSound::RightAction);
        object->OnTargetReached([this] { ToNextStep(); });
        return;
    }
    object->ShakeScale(WrongTouchShakeSeconds, WrongTouchShakeStrength,
                       [this] { ShuffleObjects(_shuffleSpeed, [this] { BaseInput.IsLock = false; }); });
    MisTap();
}

void SortHardAndSoftObjects::ToNextStep()
{
    // With three steps, the first pop leaves 2 and asks the next question, the second leaves 1 and
    // starts the dragging, and the third leaves 0 and finishes.
    GameSteps.pop_front();
    if (GameSteps.size() == 1)
        StartDragSorting();
    else if (!GameSteps.empty())
        InitializeStep();
    else
        Finish();
}

void SortHardAndSoftObjects::StartDragSorting()
{
    SortingMiniGame::OnStartScenario();
    SoftnessTouchSortingTask* task = GetHelpedSortingTask();
    if (!task)
        return Finish();
    SoftnessSortableObject* object = task->GetUnsortedTaskObjects().front();
    Node* node = object->GetNode();
    const Vec3 start = _startDragSortingPoint->Position();
    Sequence show(this);
    // The parts play in turn: the thing comes to its starting place, the icons slide in together,
    // the splitters fade in together, and then the question is asked.
    show.Append(TweenMove(node, start, SecondsToGo(node->Position(), start, _shuffleSpeed)));
    Sequence icons(this);
    for (SoftnessGroupArea& area : _sortingAreas)
        icons.Insert(0, area.ShowIcon(object->ObjectSprite(), _shuffleSpeed));
    show.Append(icons);
    Sequence splitters(this);
    for (SpriteRenderer* splitter : _screenSplitters)
        splitters.Insert(0, TweenFade(splitter, 1, SplitterFadeSeconds));
    show.Append(splitters);
    show.OnComplete([this] { InitializeStep(); });
}

void SortHardAndSoftObjects::FingerHelp()
{
    // The current step is still in the queue, so fewer than 2 means the dragged one, which uses
    // the base help. Earlier steps just point at the first unsorted thing.
    if (GameSteps.size() < 2)
        return SortingMiniGame::FingerHelp();
    const SoftnessTouchSortingTask* task = GetHelpedSortingTask();
    if (!task)
        return;
    const std::vector<SoftnessSortableObject*> unsorted = task->GetUnsortedTaskObjects();
    if (!unsorted.empty())
        ShowFingerAtPoint(unsorted.front()->GetNode()->Position());
}

void SortHardAndSoftObjects::RightDecision(SoftnessSortableObject* object, SoftnessSortingStep* /*step*/,
                                           SoftnessTouchSortingTask* /*task*/, Vec2 /*touch*/)
{
    BaseInput.IsLock = true;
    object->SetInteractive(false);
    const Vec3 position = object->GetNode()->Position();
    // An area's position is that of its icon, so the nearest area must be chosen before the icon
    // is moved away below.
    const auto group = std::ranges::min_element(_sortingAreas, std::less{}, [position](const SoftnessGroupArea& area) {
        return SquaredDistance(area.Position(), position);
    });
    Node* target = group->GetClosestObjectPoint(position);
    const float seconds = SecondsToGo(position, target->Position(), _shuffleSpeed);
    // The icon gets the same duration as the thing, so it has cleared the place by the time the
    // thing arrives.
    group->MoveIconAwayFromPosition(target->Position(), seconds);
    TweenMove(object->GetNode(), target->Position(), seconds).OnComplete([this, object] {
        object->IsSorted = true;
        PlayShortParticlesAtPoint(object->GetNode()->Position());
        PlayActionSound(ActionSound::RightAction);
        ToNextStep();
    });
}

void SortHardAndSoftObjects::Finish()
{
    EndPlay();
    PlayPraise();
    PlayWinParticles();
    // GameOver waits so that the praise and the particles can be seen and heard first.
    Delay(this, PraiseSeconds, [this] { GameOver(); });
}

} // namespace content::hedgehog
